#pragma once

#include <string>
#include <vector>

#include "model/GolfReturn.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

// The course-data check popup (scene "PopFileCheck", added on top of the current scene): OK
// compares the play tree with the base tree on removable storage, one file a frame, by size
// and byte by byte, and reports the first difference, or OK with the time taken.
class PopFileCheck : public Component {
  public:
    static constexpr const char* kSceneName = "PopFileCheck";

    bool m_Loop = false;        // a check is running
    float m_LoopTimes = 0.0f;   // s, summed frame steps of this check
    float m_LoopTimes2 = 0.0f;  // s, summed real time of every check while open
    Handle<Text> m_MsgCap1;     // progress
    Handle<Text> m_MsgCap2;     // result
    Handle<GameObject> m_ButOk;
    Handle<GameObject> m_ButExit;
    int m_FileCount = 0;                           // record being checked
    std::vector<_GolfLib::GolfReturn> m_FileList;  // name, base path, play path
    float m_TimePrev = 0.0f;                       // s, real time at the previous frame
    float m_TimeNext = 0.0f;                       // s, real time at this frame
    float m_TimeMove = 0.0f;                       // s, their difference

    void Start() override;
    void Update() override;

    void ButtonClick_Ok();
    void ButtonClick_Exit();

    // Builds the record list, or ends the check at once when the trees do not match.
    void FileCheck_Start();
    // Checks the record at m_FileCount.
    void FileCheck_Update();
    // Lowers m_Loop and shows the text as the result.
    void FileCheck_End(const std::string& text);
};
