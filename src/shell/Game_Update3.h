#pragma once

#include <string>
#include <vector>

#include "model/GolfReturn.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

// The second scene of the update chain: reads the installed course-data version, rebuilds the
// built-in course list and loads "Game_Update4", all in its first frame. It can also copy a
// list of files with length checks and report a file error in its message box (states 0 to
// 3), which this edition's chain never fills.
class Game_Update3 : public Component {
  public:
    static constexpr float kWaitTime = 1.0f;    // s, states 0 and 3
    static constexpr float kCheckTime = 0.25f;  // s between length checks
    static constexpr float kRetryTime = 5.0f;   // s per retry period
    static constexpr const char* kNextScene = "Game_Update4";

    int m_State = 0;                       // 0 .. 5, or -1 while the message box waits
    float m_StateTimes = 0.0f;             // s, waits of states 0 and 3
    Handle<GameObject> m_Company_BackImg;  // scene image
    bool m_CourseFile_Error = false;       // never raised in this edition
    int m_CourseFile_Count = 0;            // pair being copied
    std::vector<_GolfLib::GolfReturn> m_CourseFile_List;  // copy pairs; nothing fills it
    float m_CourseFile_CheckTimes = 0.0f;                 // s, length-check timer
    int m_CourseFile_LoopCount = 0;                       // retry periods of the current pair
    float m_CourseFile_LoopTimes = 0.0f;                  // s, retry timer
    Handle<GameObject> m_MsgBox_Mesh;                     // message box
    Handle<Text> m_MsgBox_CapText;
    Handle<Text> m_MsgBox_ButText;

    void Start() override;
    void Update() override;
    void OnGUI() override;

    void MsgBox_Init();
    // Shows the box with a message.
    void MsgBox_Set(const std::string& message);
    // The box's button: hides it and goes on to state 3.
    void MsgBox_ButClick();

    void State_Update00();
    void State_Update01();
    void State_Update02();
    void State_Update03();
    void State_Update04();
    void State_Update05() {}

    // The play tree's data version into GolfCourseMgr::m_Version.
    static void Course_FileLoadVersion();
    // The built-in course list into GolfCourseMgr.
    static void Course_FileLoadInfo();

    void LoadLevel_Next();
    void Company_Init() {}
    void CourseFile_Init() {}

  private:
    void CopyPair(int index) const;
};
