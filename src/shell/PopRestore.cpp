/*
 * Drives a three-panel popup that copies the backup course tree over the play tree. Yes builds a
 * list of file pairs, starts the first copy and enters the copying state; Update then works
 * through the list until each pair has matched in length or one has used up its retry. m_StateNum
 * decides both which panel shows and whether Update does any work, while the file index, two
 * timers and the retry count describe the current pair. Play folders have to exist before the list
 * is built, because the search skips a folder missing on either side.
 */
#include "shell/PopRestore.h"

#include "model/GolfDocment.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rect.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/os/FileSystem.h"
#include "platform/widgets/GUI.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"
#include "shell/CourseDataFiles.h"
#include "shell/ShellLangString.h"

using _GolfLib::_COMPILE_VERSION;
using _GolfLib::GolfDocment;
using _GolfLib::GolfReturn;

namespace {

// "a/b/c.dat" gives "c.dat"; a path without a slash comes back whole.
std::string FileNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void PopRestore::Start() {
    GolfDocment::gViewDlg.m_Pop_Restore = true;
    const int lang = GolfDocment::gPlay.GetLangMode();
    Text::SetText(m_State1_MsgCap, ShellLangString::Restore_Question(lang));
    Text::SetText(m_State1_ButCap[0], ShellLangString::Restore_Yes(lang));
    Text::SetText(m_State1_ButCap[1], ShellLangString::Restore_No(lang));
    Text::SetText(m_State2_MsgCap, "0 %");
    Text::SetText(m_State3_MsgCap, " ");
    Text::SetText(m_State3_ButCap, _GolfLib::GolfLangString::But_OkCancel(lang, true));
    StateChange(kStateQuestion);
}

void PopRestore::Update() {
    if (m_StateNum == kStateCopying) {
        State2_Update();
    }
}

// The flag drops here and not in Close, so it follows the object's destruction whatever the cause.
void PopRestore::OnDestroy() {
    GolfDocment::gViewDlg.m_Pop_Restore = false;
}

void PopRestore::OnGUI() {
    if (GolfDocment::gCompile.m_Compile_Version == _COMPILE_VERSION::FORMAL ||
        m_StateNum != kStateCopying) {
        return;
    }
    // The index is tested before use and falls back to an empty name, so drawing never reads past
    // the list.
    const std::string source =
        m_State2_FileCount < static_cast<int>(m_State2_FileList.size())
            ? m_State2_FileList[static_cast<std::size_t>(m_State2_FileCount)].m_Str1.value_or("")
            : std::string();
    const std::string lines[4] = {
        "[ 복구 정보 ]",
        "번호 / 총수 : " + std::to_string(m_State2_FileCount) + " / " +
            std::to_string(m_State2_FileList.size()),
        "파일 : " + FileNameOf(source),
        "재시도 : " + std::to_string(m_State2_LoopCount) +
            "   시간 : " + FormatNumber(m_State2_LoopTimes, "0.00"),
    };
    for (int i = 0; i < 4; ++i) {
        const float y = 10.0f + 30.0f * static_cast<float>(i);
        GUI::Box(Rect(400.0f, y, 400.0f, 28.0f), "");
        GUI::Label(Rect(410.0f, y, 390.0f, 28.0f), lines[i]);
    }
}

// Starts a restore. The error flag is cleared first because the search only ever raises it. One
// error found by the search refuses the whole restore before a single file is copied, so the play
// tree gains at most empty folders.
void PopRestore::ButClick_Yes() {
    SoundManager::PlayButton(0);
    m_State2_FileError = false;
    State2_CreateDirectory();
    State2_SearchFileList();
    if (m_State2_FileList.empty() || m_State2_FileError) {
        State3_MsgType(false);
        return;
    }
    m_State2_FileCount = 0;
    m_State2_FileTimes = 0.0f;
    m_State2_LoopTimes = 0.0f;
    m_State2_LoopCount = 0;
    // The first copy is issued here; State2_Update issues a copy only when it moves to the next
    // pair or retries.
    CopyPair(0);
    StateChange(kStateCopying);
}

void PopRestore::ButClick_No() {
    SoundManager::PlayButton(0);
    Close();
}

void PopRestore::ButClick_Close() {
    SoundManager::PlayButton(0);
    Close();
}

void PopRestore::Close() {
    Object::Destroy(gameObject());
    SceneManager::UnloadScene(kSceneName);
}

// The new state is stored before the panels switch, and a panel whose handle is empty is skipped,
// so the state changes even with a panel missing.
void PopRestore::StateChange(int state) {
    m_StateNum = state;
    for (int i = 0; i < static_cast<int>(m_StateMesh.size()); ++i) {
        if (GameObject* panel = m_StateMesh[static_cast<std::size_t>(i)].get()) {
            panel->SetActive(i == state);
        }
    }
}

void PopRestore::State2_Init() {
    Text::SetText(m_State2_MsgCap, "0 %");
}

// Makes the play root, the course folder and one subfolder for each listed course index. An index
// without a folder name is passed over; otherwise the path would name the course folder itself.
void PopRestore::State2_CreateDirectory() {
    const std::string& play = GolfDocment::m_Directory_CousePlay;
    FileSystem::CreateDirectories(GolfDocment::m_Directory_MainPlay);
    FileSystem::CreateDirectories(play);
    for (int index : GolfDocment::m_Directory_CouseList) {
        const std::string folder = CourseDataFiles::FolderName(index);
        if (!folder.empty()) {
            FileSystem::CreateDirectories(play + "/" + folder);
        }
    }
    FileSystem::CreateDirectories(play + "/Loading");
}

// Rebuilds the pair list from the backup tree. A missing root, a missing version file or an empty
// backup file raises m_State2_FileError, whereas a course folder absent on either side is skipped
// without an error.
void PopRestore::State2_SearchFileList() {
    m_State2_FileList.clear();
    const std::string& back = GolfDocment::m_Directory_CouseBack;
    const std::string& play = GolfDocment::m_Directory_CousePlay;
    if (!FileSystem::IsDirectory(back) || !FileSystem::IsDirectory(play)) {
        m_State2_FileError = true;
        return;
    }
    const auto pair = [](const std::string& from, const std::string& to) {
        GolfReturn p;
        p.m_Str1 = from;
        p.m_Str2 = to;
        return p;
    };
    const std::string backVersion = CourseDataFiles::VersionPath(back);
    if (FileSystem::IsFile(backVersion)) {
        m_State2_FileList.push_back(pair(backVersion, CourseDataFiles::VersionPath(play)));
    } else {
        m_State2_FileError = true;
    }
    for (int index : GolfDocment::m_Directory_CouseList) {
        const std::string folder = CourseDataFiles::FolderName(index);
        const std::string from = back + "/" + folder;
        const std::string to = play + "/" + folder;
        if (folder.empty() || !FileSystem::IsDirectory(from) || !FileSystem::IsDirectory(to)) {
            continue;
        }
        for (const std::string& name : FileSystem::ListFiles(from)) {
            // A backup file of size 0 is left out of the list and still fails the restore through
            // the flag.
            if (CourseDataFiles::FileSize(from + "/" + name) == 0) {
                m_State2_FileError = true;
                continue;
            }
            m_State2_FileList.push_back(pair(from + "/" + name, to + "/" + name));
        }
    }
}

// Runs one frame of the copying state on two timers: one paces the length checks, the other limits
// how long a pair may stay unmatched. The range test guards the list index and, with an empty
// list, also the division by total below.
void PopRestore::State2_Update() {
    const int total = static_cast<int>(m_State2_FileList.size());
    if (m_State2_FileCount < 0 || m_State2_FileCount >= total) {
        return;
    }
    const float dt = Time::deltaTime();
    m_State2_FileTimes += dt;
    if (m_State2_FileTimes > kCheckTime) {
        m_State2_FileTimes = 0.0f;
        const auto& pair = m_State2_FileList[static_cast<std::size_t>(m_State2_FileCount)];
        // Matching lengths are the only proof of a finished copy; contents are not compared here.
        if (CourseDataFiles::SameLength(pair.m_Str1.value_or(""), pair.m_Str2.value_or(""))) {
            ++m_State2_FileCount;
            if (m_State2_FileCount >= total) {
                State3_MsgType(true);
                // The version in memory is read again from the play tree once the last pair has
                // matched, so it reflects the restored files.
                GolfDocment::gCourse.m_Version =
                    CourseDataFiles::ReadVersion(GolfDocment::m_Directory_CousePlay);
                return;
            }
            m_State2_LoopCount = 0;
            m_State2_LoopTimes = 0.0f;
            CopyPair(m_State2_FileCount);
        }
    }
    // The timeout comes after the length check, so a pair that matches in this frame is not failed
    // by it. A pair that never matches is copied at 0 s, copied again just after 5 s (count 1) and
    // fails the restore just after 10 s (count 2).
    m_State2_LoopTimes += dt;
    if (m_State2_LoopTimes > kRetryTime) {
        m_State2_LoopTimes = 0.0f;
        ++m_State2_LoopCount;
        if (m_State2_LoopCount == 1) {
            CopyPair(m_State2_FileCount);
        } else {
            State3_MsgType(false);
            return;
        }
    }
    // Counts the current pair as done: with 4 pairs the first shows 25.0 % while it is still being
    // copied, and the last shows 100.0 %.
    const float fraction = static_cast<float>(m_State2_FileCount + 1) / static_cast<float>(total);
    if (Image* gauge = m_State2_Img.get()) {
        gauge->setFillAmount(fraction);
    }
    Text::SetText(m_State2_MsgCap, FormatNumber(fraction * 100.0f, "0.0") + " %");
}

void PopRestore::State3_MsgType(bool success) {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->Effect_Event(success ? 1 : 0);
    }
    const int lang = GolfDocment::gPlay.GetLangMode();
    Text::SetText(m_State3_MsgCap, success ? ShellLangString::Restore_Success(lang)
                                           : ShellLangString::Restore_Failure(lang));
    StateChange(kStateResult);
}

// Returns no outcome; State2_Update judges the copy later by comparing lengths. The index must lie
// inside the list, since it is not tested here.
void PopRestore::CopyPair(int index) const {
    CourseDataFiles::CopyInto(GolfDocment::m_Directory_CousePlay,
                              m_State2_FileList[static_cast<std::size_t>(index)]);
}
