/*
 * Makes saves fail on purpose and checks that the player gets a notice while the old file stays
 * intact. A test calls Break, triggers one or more saves, and calls Mend before it checks the
 * results. Two kinds of failure are used: a data folder that takes no new files, and a full disk
 * simulated inside AtomicFile. The global GolfDocment holds the settings being saved, and
 * PlatformLog's tail gives the number of failures logged.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "gateball/GameSelect01.h"
#include "gateball/MenuFixture.h"
#include "model/GolfViewMode.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/PlatformLog.h"
#include "sensor/Main_Senser.h"
#include "services/GolfLangString.h"
#include "shell/SaveNotice.h"
#include "shell/ShellScenes.h"
#include "ui/OptionMain2.h"

namespace {

using _GolfLib::_LANG_MODE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

// Makes a folder refuse new files: immutable for a superuser, without write permission
// otherwise. False when neither holds here.
bool SetReadOnly(const std::string& folder, bool on) {
    // Permission bits do not stop a superuser from writing, so chmod is enough only for other
    // users.
    if (::geteuid() != 0) {
        return ::chmod(folder.c_str(), on ? 0555 : 0755) == 0;
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    bool ok = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        // Only the immutable bit changes; the flags read before are written back as they were.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (fd >= 0) {
        ::close(fd);
    }
    // File systems without these flags reject the ioctl, and the caller's ASSERT then stops the
    // test instead of letting the save succeed.
    return ok;
}

// The game's persistent root (with the save notice) and the main menu, over a data folder that
// then refuses every save.
class SaveNoticeTest : public MenuFixture {
  protected:
    enum class Fault { ReadOnly, Full };

    void SetUp() override {
        MenuFixture::SetUp();
        Main_Senser::s_ThreadStart = false;
        GolfDocment::gOption.FileLoad();
        // The root must outlive the scene load below, which would otherwise destroy the notice
        // with the old scene.
        Object::DontDestroyOnLoad(BuildMainProcessor());
        GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::SELECT;
        ASSERT_TRUE(h_.LoadScene(GameSelect01::kSceneName));
        h_.Step();
        EXPECT_FALSE(h_.IsShown("SaveNotice/Box"));
    }
    void TearDown() override {
        // The folder is unlocked even when a failed ASSERT left the test before Mend; an immutable
        // folder could not be emptied afterwards.
        SetReadOnly(Data(""), false);
        MenuFixture::TearDown();
    }

    bool Break(Fault fault) {
        if (fault == Fault::Full) {
            AtomicFile::SetDiskFull(true);
            return true;
        }
        return SetReadOnly(Data(""), true);
    }
    // Undoes both faults whichever one was set, so the caller need not remember it.
    void Mend() {
        AtomicFile::SetDiskFull(false);
        SetReadOnly(Data(""), false);
    }

    // Counts from the last ClearTail, so a test clears the tail right before the save it wants to
    // count.
    int SaveLogLines() const {
        int n = 0;
        for (const std::string& line : PlatformLog::Tail()) {
            n += line.find("could not be written") != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

// A setting changed on the settings screen whose save fails: the change holds in memory, the
// old file stays, one log line, and the notice shows in the player's language over the screen
// for 4 s of real time.
TEST_F(SaveNoticeTest, AFailedSettingsSaveShowsTheNoticeOnTheSettingsScreen) {
    for (const Fault fault : {Fault::ReadOnly, Fault::Full}) {
        for (const _LANG_MODE lang : {_LANG_MODE::ENGLISH, _LANG_MODE::TAIWAN}) {
            // The tens give the fault, 0 for read-only and 1 for full, and the units give the
            // language.
            SCOPED_TRACE(static_cast<int>(fault) * 10 + static_cast<int>(lang));
            GolfDocment::gPlay.m_LangMode = lang;
            // Only the first round opens the settings screen; the later ones find it still loaded.
            if (!SceneManager::IsLoaded(OptionMain2::kSceneName)) {
                ASSERT_TRUE(h_.TapWidget("GameSelect01/BackImg/Option"));
                h_.Step(2);
                ASSERT_TRUE(SceneManager::IsLoaded(OptionMain2::kSceneName));
            }
            // The file and the flag are taken before the tap, since each round starts from what
            // the last one left.
            const std::string before = Read(Data("Option.txt"));
            const bool help = GolfDocment::gOption.m_HelpText1;
            ASSERT_TRUE(Break(fault));
            PlatformLog::ClearTail();
            ASSERT_TRUE(h_.TapWidget("OptionMain2/Panel/View0/HelpText/Next"));
            h_.Step();
            // The fault ends before the checks, so a failed expectation cannot leave the folder
            // locked.
            Mend();
            EXPECT_EQ(GolfDocment::gOption.m_HelpText1, !help);
            EXPECT_EQ(Read(Data("Option.txt")), before);
            EXPECT_EQ(SaveLogLines(), 1);
            EXPECT_TRUE(h_.IsShown("SaveNotice/Box"));
            EXPECT_EQ(h_.TextOf("SaveNotice/Box/Text"),
                      GolfLangString::MsgBox_SaveFailed(static_cast<int>(lang)));
            EXPECT_TRUE(SceneManager::IsLoaded(OptionMain2::kSceneName));
            // The notice came up in the Step after the tap. At 60 frames a second, 4 s are 240
            // frames: after 239 it must still show, and two more must hide it.
            h_.Step(static_cast<int>(SaveNotice::kShowTime * 60.0f) - 1);
            EXPECT_TRUE(h_.IsShown("SaveNotice/Box"));
            h_.Step(2);
            EXPECT_FALSE(h_.IsShown("SaveNotice/Box"));
        }
    }
}

// The language and sensor-registry saves note their failures the same way.
TEST_F(SaveNoticeTest, FailedLanguageAndRegistrySavesShowTheNoticeToo) {
    GolfDocment::gPlay.m_LangMode = _LANG_MODE::JAPAN;
    for (const Fault fault : {Fault::ReadOnly, Fault::Full}) {
        // Two saves fail under one fault, giving two log lines but a single notice.
        ASSERT_TRUE(Break(fault));
        PlatformLog::ClearTail();
        EXPECT_FALSE(GolfDocment::gPlay.LangMode_FileSave());
        EXPECT_FALSE(GolfDocment::m_SenInfo.BlueTooth_FileSave());
        Mend();
        EXPECT_EQ(SaveLogLines(), 2);
        // The notice appears on the next frame, not inside the failing save.
        h_.Step();
        EXPECT_TRUE(h_.IsShown("SaveNotice/Box"));
        EXPECT_EQ(h_.TextOf("SaveNotice/Box/Text"), GolfLangString::MsgBox_SaveFailed(2));
        // 240 + 1 frames, the same total after which the settings test finds the notice gone.
        h_.Step(static_cast<int>(SaveNotice::kShowTime * 60.0f) + 1);
        EXPECT_FALSE(h_.IsShown("SaveNotice/Box"));
    }
}

}  // namespace
