#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/GolfReturn.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Image;
class Text;

// The course-data restore popup (scene "PopRestore", added on top of the current scene): asks,
// then copies the backup tree back over the play tree file by file with a progress gauge and
// length checks, and shows the result. Its flag m_Pop_Restore is raised while it is open.
class PopRestore : public Component {
  public:
    static constexpr const char* kSceneName = "PopRestore";
    static constexpr float kCheckTime = 0.25f;  // s between length checks
    static constexpr float kRetryTime = 5.0f;   // s per retry period
    static constexpr int kStateQuestion = 0;
    static constexpr int kStateCopying = 1;
    static constexpr int kStateResult = 2;

    int m_StateNum = kStateQuestion;
    std::array<Handle<GameObject>, 3> m_StateMesh;  // panel of each state
    Handle<Text> m_State1_MsgCap;                   // the question
    std::array<Handle<Text>, 2> m_State1_ButCap;    // yes, no
    Handle<Image> m_State2_Img;                     // progress gauge, filled by fraction
    Handle<Text> m_State2_MsgCap;                   // percentage
    bool m_State2_FileError = false;
    int m_State2_FileCount = 0;                           // pair being copied
    float m_State2_FileTimes = 0.0f;                      // s, length-check timer
    std::vector<_GolfLib::GolfReturn> m_State2_FileList;  // backup to play
    int m_State2_LoopCount = 0;                           // retries of the current pair
    float m_State2_LoopTimes = 0.0f;                      // s, retry timer
    Handle<Text> m_State3_MsgCap;                         // result
    Handle<Text> m_State3_ButCap;                         // result button

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnGUI() override;

    void ButClick_Yes();
    void ButClick_No();
    void ButClick_Close();

    // Shows the panel of a state and hides the other two.
    void StateChange(int state);
    void State2_Init();
    void State2_CreateDirectory();
    void State2_SearchFileList();
    void State2_Update();
    // Plays the result sound, sets the result text and shows the result panel.
    void State3_MsgType(bool success);
    void Course_FileLoadInfo() {}

  private:
    void Close();
    void CopyPair(int index) const;
};
