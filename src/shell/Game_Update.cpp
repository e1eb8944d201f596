/*
 * Drives a package check and then a two-way course data copy through one state number, m_State.
 * Start prepares both jobs together, so the copy lists already exist when the package check lets
 * the copy begin. Each Update steps Version_Update first and Course_Update second, and asks for
 * the next scene once the copy state is done. The activity's answers come in through OnMessage,
 * which stores the version texts for Version_Update to compare. The two file lists run in
 * parallel: one index, m_Course_FileCount, names the same source file in both.
 */
#include "shell/Game_Update.h"

#include <array>
#include <string_view>

#include "model/GolfDocment.h"
#include "platform/core/VersionCompare.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/os/AppPaths.h"
#include "platform/os/FileSystem.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/PlatformLog.h"
#include "platform/os/Screen.h"
#include "platform/widgets/Text.h"
#include "shell/ActivityBridge.h"
#include "shell/CourseDataFiles.h"
#include "shell/ShellLangString.h"

using _GolfLib::_COMPILE_COMPANY;
using _GolfLib::_GAME_MODE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;
using _GolfLib::GolfReturn;

namespace {

// Removable storage probed for an update package, in this order.
constexpr std::array<std::string_view, 5> kPackageFolders = {
    "/storage/sdcard1/",  "/storage/usbdisk1/", "/storage/usbdisk2/",
    "/storage/usbdisk3/", "/storage/usbdisk4/",
};

// Puts the source in m_Str1 and the destination in m_Str2, the order that
// CourseDataFiles::CopyInto and the length checks rely on.
GolfReturn Pair(const std::string& from, const std::string& to) {
    GolfReturn pair;
    pair.m_Str1 = from;
    pair.m_Str2 = to;
    return pair;
}

}  // namespace

// Course_CheckVersion must run before Course_SetupFileList, which builds its lists only when
// m_Course_FileCopy is set. Neither touches m_State, so the state chosen by Version_Init stands.
void Game_Update::Start() {
    AndroidJava_Init();
    Version_Init();
    Course_CheckVersion();
    Course_SetupFileList();
}

// The order lets one frame go all the way through: Version_Update may set kState_CopyBegin,
// Course_Update then finds nothing to copy and sets kState_CopyDone, and the scene load follows at
// once.
void Game_Update::Update() {
    Version_Update();
    Course_Update();
    if (m_State == kState_CopyDone) {
        // Leaving kState_CopyDone before the load keeps a later Update from asking for the scene
        // again.
        m_State = kState_NextScene;
        SceneManager::LoadScene(kNextScene);
    }
}

// The two version messages just store their text, and the decision waits for the next
// Version_Update. Update_Refused changes the state at once. Other names are ignored.
void Game_Update::OnMessage(const std::string& name, const std::string& argument) {
    if (name == "Version_NameStr1") {
        Version_NameStr1(argument);
    } else if (name == "Version_NameStr2") {
        Version_NameStr2(argument);
    } else if (name == "Update_Refused") {
        Update_Refused(argument);
    }
}

void Game_Update::AndroidJava_Init() {
    if (PlatformInfo::Kind() == PlatformKind::DevelopmentHost) {
        return;
    }
    m_AndroidJavaObject = ActivityBridge::CurrentActivity();
    // The engine's player class has no use of its own here; it stands for the activity.
    m_AndroidJavaClass = m_AndroidJavaObject;
    GolfDocment::m_AndroidJavaObject = m_AndroidJavaObject;
    GolfDocment::m_AndroidJavaClass = m_AndroidJavaClass;
}

std::string Game_Update::PackageName() {
    return GolfDocment::gCompile.m_Compile_Company == _COMPILE_COMPANY::TAVIK ? "Quenzel.apk"
                                                                              : "Tovarix.apk";
}

// Leaves m_State at either kState_VersionWait or kState_CopyBegin, so the chain has a way forward
// whether or not a package exists. The development host skips the search.
void Game_Update::Version_Init() {
    if (PlatformInfo::Kind() == PlatformKind::DevelopmentHost) {
        m_State = kState_CopyBegin;
        return;
    }
    const std::string name = PackageName();
    m_Version_File = false;
    m_Version_FileName.clear();
    for (std::string_view folder : kPackageFolders) {
        // The resolved path is both tested and kept, so the activity is later given the same path
        // that was found here. The first hit ends the search: a package on sdcard1 hides one on
        // usbdisk1.
        const std::string path = AppPaths::ResolveStorage(std::string(folder) + name);
        if (FileSystem::IsFile(path)) {
            m_Version_File = true;
            m_Version_FileName = path;
            break;
        }
    }
    if (!m_Version_File) {
        m_State = kState_CopyBegin;
        return;
    }
    // Waits only when the call went through. After a failed call, waiting would just hold the
    // chain until the time-out.
    if (ActivityBridge::CallActivity("VersionCode", m_Version_FileName)) {
        m_State = kState_VersionWait;
    } else {
        m_State = kState_CopyBegin;
    }
}

void Game_Update::Version_Update() {
    if (m_State != kState_VersionWait) {
        return;
    }
    m_Version_TimeCount += Time::deltaTime();
    // The two answers may come in either order and in different frames, so nothing is compared
    // until both are set. A result below 0 means the running app is older than the package; equal
    // versions give 0 and go on to the course copy, so the same version is not installed again.
    if (m_Version_NameStr1 && m_Version_NameStr2) {
        if (VersionCompare::Compare(*m_Version_NameStr1, *m_Version_NameStr2) < 0) {
            // Version_Update returns early in this state, so its time-out no longer counts here.
            // Update_Refused is what brings the chain back to the course copy.
            m_State = kState_Install;
            ActivityBridge::CallActivity("InstalledUpdate", m_Version_FileName);
        } else {
            m_State = kState_CopyBegin;
        }
    }
    // The time-out wins even over an answer that came in this very frame.
    if (m_Version_TimeCount > kVersionTimeOut) {
        m_State = kState_CopyBegin;
    }
}

// The state test matters for a late message: without it, a refusal that arrives while files are
// being copied would throw the state back to kState_CopyBegin.
void Game_Update::Update_Refused(const std::string& reason) {
    if (m_State == kState_VersionWait || m_State == kState_Install) {
        PlatformLog::Write("update chain: no app update (" + reason + "); course data next");
        m_State = kState_CopyBegin;
    }
}

// Decides whether a copy is needed from the version marks alone, without looking at the course
// files. With no base mark, or an empty one, there is nothing to compare and the copy is switched
// off.
void Game_Update::Course_CheckVersion() {
    const std::string base = CourseDataFiles::VersionPath(GolfDocment::m_Directory_CouseBase);
    const std::string play = CourseDataFiles::VersionPath(GolfDocment::m_Directory_CousePlay);
    const std::string back = CourseDataFiles::VersionPath(GolfDocment::m_Directory_CouseBack);
    const auto b = CourseDataFiles::FileSize(base);
    if (b == 0) {
        m_Course_FileCopy = false;
        return;
    }
    // A tree without a version mark is older than any base: its copy never finished.
    const std::string baseVersion = CourseDataFiles::FirstLine(base);
    // Takes the path of a tree's version file, not the folder. A result above 0 means the base is
    // newer; a missing or empty mark counts as 1 without being read.
    const auto newer = [&](const std::string& tree) {
        return CourseDataFiles::FileSize(tree) == 0
                   ? 1
                   : VersionCompare::Compare(baseVersion, CourseDataFiles::FirstLine(tree));
    };
    // With base and play at 1.3 and the backup at 1.2, overPlay is 0 and the backup's result is
    // above 0, so the copy runs. With play at 1.4, overPlay is below 0 and the backup is not even
    // asked.
    const int overPlay = newer(play);
    // The backup tree is checked too, so an update cut short between the play tree's mark and
    // the backup's is finished; an older base never overwrites a newer play tree.
    m_Course_FileCopy = overPlay > 0 || (overPlay == 0 && newer(back) > 0);
}

// Clears both lists first, so a second call, as from Course_Init, does not double the entries. An
// early return leaves them empty, which Course_Update treats as a finished copy.
void Game_Update::Course_SetupFileList() {
    m_Course_FileList1.clear();
    m_Course_FileList2.clear();
    if (!m_Course_FileCopy) {
        return;
    }
    const std::string& base = GolfDocment::m_Directory_CouseBase;
    const std::string& play = GolfDocment::m_Directory_CousePlay;
    const std::string& back = GolfDocment::m_Directory_CouseBack;
    if (!FileSystem::IsDirectory(base) || !FileSystem::IsDirectory(play) ||
        !FileSystem::IsDirectory(back)) {
        return;
    }
    for (int index : GolfDocment::m_Directory_CouseList) {
        const std::string folder = CourseDataFiles::FolderName(index);
        // Without this skip an empty name would make the paths below point at the tree roots, and
        // the base's version file would be listed ahead of the course files.
        if (folder.empty()) {
            continue;
        }
        const std::string from = base + "/" + folder;
        const std::string toPlay = play + "/" + folder;
        const std::string toBack = back + "/" + folder;
        // No folder is created here: a course is taken only when its folder exists in all three
        // trees.
        if (!FileSystem::IsDirectory(from) || !FileSystem::IsDirectory(toPlay) ||
            !FileSystem::IsDirectory(toBack)) {
            continue;
        }
        for (const std::string& name : FileSystem::ListFiles(from)) {
            const std::string source = from + "/" + name;
            // Missing and empty sources are left out. Both entries are added together, which keeps
            // index i on the same source in the two lists.
            if (CourseDataFiles::FileSize(source) > 0) {
                m_Course_FileList1.push_back(Pair(source, toPlay + "/" + name));
                m_Course_FileList2.push_back(Pair(source, toBack + "/" + name));
            }
        }
    }
    // The version marks go last: a tree claims the new version only once every file of it is
    // in place and checked, so an update cut short anywhere is redone at the next start.
    const std::string baseVersion = CourseDataFiles::VersionPath(base);
    if (CourseDataFiles::FileSize(baseVersion) > 0) {
        m_Course_FileList1.push_back(Pair(baseVersion, CourseDataFiles::VersionPath(play)));
        m_Course_FileList2.push_back(Pair(baseVersion, CourseDataFiles::VersionPath(back)));
    }
}

// Works as a poll, called once a frame: it starts the first pair, checks lengths on one timer and
// counts retry periods on another. A pair is finished when both its play copy and its backup copy
// match the source length.
void Game_Update::Course_Update() {
    const int total = static_cast<int>(m_Course_FileList1.size());
    if (m_State == kState_CopyBegin) {
        // Empty lists finish here, and Update sees kState_CopyDone in the same frame.
        if (total == 0) {
            m_State = kState_CopyDone;
            return;
        }
        m_Course_FileTimes = 0.0f;
        m_State = kState_Copying;
        StartPair(0);
        return;
    }
    // A failed copy does not stop the chain. After the message has been shown for
    // kCopyFailShowTime, it goes on to the next scene like a finished copy.
    if (m_State == kState_CopyFailed) {
        m_Course_FailTimes += Time::deltaTime();
        if (m_Course_FailTimes > kCopyFailShowTime) {
            m_State = kState_CopyDone;
        }
        return;
    }
    // This guard also makes the indexing below valid: from here on, m_Course_FileCount lies within
    // both lists.
    if (m_State != kState_Copying || m_Course_FileCount < 0 || m_Course_FileCount >= total ||
        m_Course_FileList2.size() != m_Course_FileList1.size()) {
        return;
    }
    const float dt = Time::deltaTime();
    m_Course_FileTimes += dt;
    // Each check finishes at most one pair, and checks lie more than 0.2 s apart, so a list of 100
    // pairs takes over 20 s however fast the files copy.
    if (m_Course_FileTimes > kCopyCheckTime) {
        m_Course_FileTimes = 0.0f;
        const auto i = static_cast<std::size_t>(m_Course_FileCount);
        const GolfReturn& toPlay = m_Course_FileList1[i];
        const GolfReturn& toBack = m_Course_FileList2[i];
        if (CourseDataFiles::SameLength(toPlay.m_Str1.value_or(""), toPlay.m_Str2.value_or("")) &&
            CourseDataFiles::SameLength(toBack.m_Str1.value_or(""), toBack.m_Str2.value_or(""))) {
            ++m_Course_FileCount;
            if (m_Course_FileCount >= total) {
                m_State = kState_CopyDone;
            } else {
                StartPair(m_Course_FileCount);
            }
            // Returning here keeps this frame's step out of the retry timer that StartPair has
            // just set to zero.
            return;
        }
    }
    m_Course_LoopTimes += dt;
    // The first period over 5 s makes the count 1, below kCopyTries, and both copies are made
    // again. The second makes it 2 and the copy fails, so a pair gets a little over 10 s in all.
    if (m_Course_LoopTimes > kCopyRetryTime) {
        m_Course_LoopTimes = 0.0f;
        ++m_Course_LoopCount;
        if (m_Course_LoopCount < kCopyTries) {
            const auto i = static_cast<std::size_t>(m_Course_FileCount);
            CourseDataFiles::CopyInto(GolfDocment::m_Directory_CousePlay, m_Course_FileList1[i]);
            CourseDataFiles::CopyInto(GolfDocment::m_Directory_CouseBack, m_Course_FileList2[i]);
        } else {
            ShowFailure();
        }
    }
}

// Zeroes the retry count and timer so that each pair gets its full set of periods. The results of
// CopyInto are not used; the length check in Course_Update decides whether the pair arrived.
void Game_Update::StartPair(int index) {
    const auto i = static_cast<std::size_t>(index);
    if (index < 0 || i >= m_Course_FileList1.size() || i >= m_Course_FileList2.size()) {
        return;
    }
    m_Course_LoopCount = 0;
    m_Course_LoopTimes = 0.0f;
    // The index counts from 0, so it shows the pairs already finished: the first of 12 reads "0 /
    // 12".
    Text::SetText(m_CopyFile_Count,
                  std::to_string(index) + " / " + std::to_string(m_Course_FileList1.size()));
    Text::SetText(m_CopyFile_Name, m_Course_FileList1[i].m_Str1.value_or(""));
    CourseDataFiles::CopyInto(GolfDocment::m_Directory_CousePlay, m_Course_FileList1[i]);
    CourseDataFiles::CopyInto(GolfDocment::m_Directory_CouseBack, m_Course_FileList2[i]);
}

// Needs m_Course_FileCount to be a valid index, which the guard in Course_Update has already made
// sure of. The failure timer is reset so the message stays up for its full time.
void Game_Update::ShowFailure() {
    const GolfReturn& pair = m_Course_FileList1[static_cast<std::size_t>(m_Course_FileCount)];
    PlatformLog::Write("update chain: course data copy failed at '" + pair.m_Str1.value_or("") +
                       "'");
    Text::SetText(m_CopyFile_Name, ShellLangString::FileError(GolfDocment::gPlay.GetLangMode()));
    // The version marks come last and were not written, so the next start copies again.
    m_Course_FailTimes = 0.0f;
    m_State = kState_CopyFailed;
}

// Repeats the last two steps of Start in the same order. It leaves m_State alone, so it does not
// start a copy by itself.
void Game_Update::Course_Init() {
    Course_CheckVersion();
    Course_SetupFileList();
}

void Game_Update::LoadLevel_Next() {
    SceneManager::LoadScene(kNextScene);
}

// Replaces the whole course list with one course, index 4000, holding holes 1 and 2.
// LoadLevelNext_GameSelect01 selects a course by that same index.
void Game_Update::LoadLevelNext_Update3() {
    auto& list = GolfDocment::gCourse.m_CourseData_List;
    list.clear();
    _GolfLib::GolfCourse course;
    course.SetIndex(4000);
    for (int number : {1, 2}) {
        _GolfLib::GolfHole hole;
        hole.m_Hole_Num = number;
        course.HoleList_Add(hole);
    }
    list.push_back(std::move(course));
}

// ScreenTypeCheck runs before m_Screen_Next is read for the resolution. The modes set afterwards
// are the ones Game_Update4 also sets before the main menu.
void Game_Update::LoadLevelNext_Update4() {
    GolfDocment::gPlay.ScreenTypeCheck();
    Screen::SetResolution(GolfDocment::gPlay.m_Screen_Next.m_Width,
                          GolfDocment::gPlay.m_Screen_Next.m_Height, Screen::FullScreen());
    GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::SELECT;
    GolfDocment::gPlay.m_GameMode = _GAME_MODE::NO;
}

void Game_Update::LoadLevelNext_GameSelect01() {
    GolfDocment::gCourse.HolePlay_SetCount(0);
    GolfDocment::gUser.ClearAll();
    GolfDocment::m_SenInfo.m_MainSenser_LoopUse = true;
    GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::PLAY;
    GolfDocment::gPlay.m_GameMode = _GAME_MODE::PUTTING_PRACTICE;
    GolfDocment::gCourse.Course_SetSelect(4000);
    GolfDocment::gCourse.Hole_SetSelect(0);
}

void Game_Update::LoadLevelNext_PopLoading() {
    GolfDocment::gViewDlg.m_Pop_Loading = false;
    GolfDocment::gViewDlg.m_Pop_Loading2 = true;
}
