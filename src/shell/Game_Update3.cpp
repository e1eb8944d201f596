/*
 * Runs a small state machine, one state per frame, whose short path loads the course data and
 * moves on. The long path goes from a wait (0) through list setup (1) and checked copying (2) to
 * another wait (3), and joins the short path at state 4. State -1 parks the machine behind the
 * message box until MsgBox_ButClick sends it to 3. The copy states share m_CourseFile_Count as the
 * index of the current pair.
 */
#include "shell/Game_Update3.h"

#include "model/GolfDocment.h"
#include "platform/core/Rect.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/os/FileSystem.h"
#include "platform/widgets/GUI.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "shell/CourseDataFiles.h"
#include "shell/ShellLangString.h"

using _GolfLib::_COMPILE_VERSION;
using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

// The state is set last, so the machine starts at 4 whatever MsgBox_Init did to it.
void Game_Update3::Start() {
    MsgBox_Init();
    m_State = 4;
}

void Game_Update3::Update() {
    switch (m_State) {
        case 0:
            State_Update00();
            break;
        case 1:
            State_Update01();
            break;
        case 2:
            State_Update02();
            break;
        case 3:
            State_Update03();
            break;
        case 4:
            State_Update04();
            break;
        // States 5 and -1 land here and do nothing: 5 has already asked for the next scene, and -1
        // waits for the button.
        default:
            break;
    }
}

// The repair counter is drawn in editions other than FORMAL. The index of the current pair equals
// the number of pairs finished, so it serves as the progress figure.
void Game_Update3::OnGUI() {
    if (GolfDocment::gCompile.m_Compile_Version == _COMPILE_VERSION::FORMAL) {
        return;
    }
    GUI::Box(Rect(400.0f, 10.0f, 400.0f, 28.0f), "");
    GUI::Label(Rect(410.0f, 10.0f, 390.0f, 28.0f), "[ 자동 복구 정보 ]");
    GUI::Box(Rect(400.0f, 40.0f, 400.0f, 28.0f), "");
    GUI::Label(Rect(410.0f, 40.0f, 390.0f, 28.0f),
               "복구 수 : " + std::to_string(m_CourseFile_Count) + " / " +
                   std::to_string(m_CourseFile_List.size()));
}

void Game_Update3::MsgBox_Init() {
    if (Text* button = m_MsgBox_ButText.get()) {
        button->setText(GolfLangString::But_OkCancel(GolfDocment::gPlay.GetLangMode(), true));
    }
    if (GameObject* box = m_MsgBox_Mesh.get()) {
        box->SetActive(false);
    }
    if (m_CourseFile_Error) {
        MsgBox_Set(ShellLangString::FileError(GolfDocment::gPlay.GetLangMode()));
        m_State = -1;
    }
}

void Game_Update3::MsgBox_Set(const std::string& message) {
    if (Text* caption = m_MsgBox_CapText.get()) {
        caption->setText(message);
    }
    if (GameObject* box = m_MsgBox_Mesh.get()) {
        box->SetActive(true);
    }
}

// The timer is zeroed because state 3 counts on it; a leftover value would shorten the wait after
// the box closes.
void Game_Update3::MsgBox_ButClick() {
    if (GameObject* box = m_MsgBox_Mesh.get()) {
        box->SetActive(false);
    }
    m_StateTimes = 0.0f;
    m_State = 3;
}

void Game_Update3::State_Update00() {
    m_StateTimes += Time::deltaTime();
    if (m_StateTimes > kWaitTime) {
        m_StateTimes = 0.0f;
        m_State = 1;
    }
}

// An empty list must go straight to state 3, because state 2 returns at its range check and would
// never leave.
void Game_Update3::State_Update01() {
    if (m_CourseFile_List.empty()) {
        m_StateTimes = 0.0f;
        m_State = 3;
        return;
    }
    m_CourseFile_Count = 0;
    m_CourseFile_CheckTimes = 0.0f;
    m_CourseFile_LoopCount = 0;
    m_CourseFile_LoopTimes = 0.0f;
    m_State = 2;
    CopyPair(0);
}

// Polls the current pair: lengths are compared at most once per kCheckTime, and a separate timer
// counts the retry periods. Both timers run on the same frame step.
void Game_Update3::State_Update02() {
    if (m_CourseFile_Count < 0 ||
        m_CourseFile_Count >= static_cast<int>(m_CourseFile_List.size())) {
        return;
    }
    const float dt = Time::deltaTime();
    m_CourseFile_CheckTimes += dt;
    if (m_CourseFile_CheckTimes > kCheckTime) {
        m_CourseFile_CheckTimes = 0.0f;
        const auto& pair = m_CourseFile_List[static_cast<std::size_t>(m_CourseFile_Count)];
        if (CourseDataFiles::SameLength(pair.m_Str1.value_or(""), pair.m_Str2.value_or(""))) {
            ++m_CourseFile_Count;
            if (m_CourseFile_Count >= static_cast<int>(m_CourseFile_List.size())) {
                m_StateTimes = 0.0f;
                m_State = 3;
                // Returning here matters: the index is now one past the end, and the retry code
                // below would pass it to CopyPair.
                return;
            }
            m_CourseFile_LoopCount = 0;
            m_CourseFile_LoopTimes = 0.0f;
            CopyPair(m_CourseFile_Count);
        }
    }
    // After a new pair has started above, its fresh timer already takes in this frame's step.
    m_CourseFile_LoopTimes += dt;
    if (m_CourseFile_LoopTimes > kRetryTime) {
        m_CourseFile_LoopTimes = 0.0f;
        ++m_CourseFile_LoopCount;
        // The first period over 5 s copies the pair once more; the second shows the file error and
        // parks the machine at -1, a little over 10 s after the pair began.
        if (m_CourseFile_LoopCount == 1) {
            CopyPair(m_CourseFile_Count);
        } else {
            MsgBox_Set(ShellLangString::FileError(GolfDocment::gPlay.GetLangMode()));
            m_State = -1;
        }
    }
}

void Game_Update3::State_Update03() {
    m_StateTimes += Time::deltaTime();
    if (m_StateTimes > kWaitTime) {
        m_StateTimes = 0.0f;
        m_State = 4;
    }
}

// The version and the course list are stored before the load is asked for, so the next scene can
// count on them. State 5 then keeps the load from being repeated.
void Game_Update3::State_Update04() {
    Course_FileLoadVersion();
    Course_FileLoadInfo();
    SceneManager::LoadScene(kNextScene);
    m_State = 5;
}

void Game_Update3::Course_FileLoadVersion() {
    GolfDocment::gCourse.m_Version =
        CourseDataFiles::ReadVersion(GolfDocment::m_Directory_CousePlay);
}

void Game_Update3::Course_FileLoadInfo() {
    GolfDocment::gCourse.CourseData_MakeBuiltIn();
}

void Game_Update3::LoadLevel_Next() {
    SceneManager::LoadScene(kNextScene);
}

// Needs an index inside the list, which both callers check first. CopyInto returns false for a
// refused destination as well as for a failed copy, so the backup tree is tried in either case and
// applies its own check to the destination.
void Game_Update3::CopyPair(int index) const {
    const auto& pair = m_CourseFile_List[static_cast<std::size_t>(index)];
    // The pairs may go to either tree of the app, never elsewhere.
    if (!CourseDataFiles::CopyInto(GolfDocment::m_Directory_CousePlay, pair)) {
        CourseDataFiles::CopyInto(GolfDocment::m_Directory_CouseBack, pair);
    }
}
