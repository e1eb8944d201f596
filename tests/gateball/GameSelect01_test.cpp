#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "MenuFixture.h"
#include "gateball/GameSelect01.h"
#include "gateball_ai/GateBallAI.h"
#include "model/GolfViewMode.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/PlatformLog.h"
#include "sensor/SensorLinkFixture.h"

namespace {

using _GolfLib::_GAME_MODE;
using _GolfLib::_LANG_MODE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GateBallAI;
using _GolfLib::GolfDocment;
namespace fs = std::filesystem;

class GameSelect01Test : public MenuFixture {
  protected:
    GameSelect01* Open() {
        EXPECT_TRUE(h_.LoadScene(GameSelect01::kSceneName));
        h_.Step();
        h_.ClearSounds();
        return Find<GameSelect01>(GameSelect01::kSceneName);
    }
    std::string Caption(int mode) const {
        static constexpr const char* kNames[] = {"Practice", "Court", "Computer"};
        return h_.TextOf(std::string("GameSelect01/BackImg/") + kNames[mode] + "/Text")
            .value_or("<none>");
    }
};

// Makes a file that this process cannot delete: immutable for a superuser, inside a read-only
// folder otherwise. False when neither holds here.
bool MakeUndeletable(const fs::path& file) {
    if (::geteuid() != 0) {
        return ::chmod(file.parent_path().c_str(), 0555) == 0;
    }
    const int fd = ::open(file.c_str(), O_RDONLY);
    int flags = 0;
    const bool ok = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                    (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    if (fd >= 0) {
        ::close(fd);
    }
    return ok;
}

void MakeDeletable(const fs::path& file) {
    ::chmod(file.parent_path().c_str(), 0755);
    const int fd = ::open(file.c_str(), O_RDONLY);
    int flags = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    if (fd >= 0) {
        ::close(fd);
    }
}

// Entering the menu empties the files of "Loading" and "PackageExport" and leaves their
// subfolders, resets the slots, the holes played and the replay window, and lets the sensor
// loop run.
TEST_F(GameSelect01Test, EntryClearsTheScratchFoldersAndThePerMatchState) {
    Write(Play("Loading/a.bin"), "a");
    Write(Play("Loading/b.txt"), "b");
    Write(Play("PackageExport/top.bin"), "t");
    Write(Play("PackageExport/Sub/keep.bin"), "k");
    GolfDocment::gCourse.HolePlay_SetCount(3);
    GolfDocment::gUser.UserData_GetSlot(4)->Enable_SetPlay(true);
    GolfDocment::gWebVideo.m_RePlay_Active = true;
    GolfDocment::m_SenInfo.m_MainSenser_LoopUse = false;
    Open();
    EXPECT_TRUE(fs::is_empty(Play("Loading")));
    EXPECT_FALSE(fs::exists(Play("PackageExport/top.bin")));
    EXPECT_EQ(Read(Play("PackageExport/Sub/keep.bin")), "k");
    EXPECT_EQ(GolfDocment::gCourse.HolePlay_GetCount(), 0);
    EXPECT_FALSE(GolfDocment::gUser.UserData_GetSlot(4)->Enable_GetPlay());
    EXPECT_FALSE(GolfDocment::gWebVideo.m_RePlay_Active);
    EXPECT_TRUE(GolfDocment::m_SenInfo.m_MainSenser_LoopUse);
    EXPECT_EQ(h_.TextOf("GameSelect01/BackImg/Version1"),
              "Ver " + std::string(PlatformInfo::AppVersion()));
    EXPECT_EQ(h_.TextOf("GameSelect01/BackImg/Version2"), "");
    EXPECT_EQ(Caption(1), "GATEBALL COURT");
    EXPECT_TRUE(h_.IsShown("GameSelect01/BackImg/Bluetooth/Img1"));
    EXPECT_FALSE(h_.IsShown("GameSelect01/BackImg/Bluetooth/Img2"));
    EXPECT_FALSE(h_.IsShown("GameSelect01/BackImg/BluetoothMark"));
}

TEST_F(GameSelect01Test, MissingScratchFoldersAreCreated) {
    ASSERT_FALSE(fs::exists(Play()));
    Open();
    EXPECT_TRUE(fs::is_directory(Play("Loading")));
    EXPECT_TRUE(fs::is_directory(Play("PackageExport")));
}

// A file that will not go is logged and left; the other folder is still emptied and the rest
// of the entry still runs.
TEST_F(GameSelect01Test, AnUndeletableFileIsSkipped) {
    Write(Play("Loading/stuck.bin"), "s");
    Write(Play("PackageExport/gone.bin"), "g");
    if (!MakeUndeletable(Play("Loading/stuck.bin"))) {
        GTEST_SKIP() << "no way to make an undeletable file here";
    }
    Open();
    const bool stuck = fs::exists(Play("Loading/stuck.bin"));
    MakeDeletable(Play("Loading/stuck.bin"));
    EXPECT_TRUE(stuck);
    EXPECT_FALSE(fs::exists(Play("PackageExport/gone.bin")));
    EXPECT_TRUE(GolfDocment::m_SenInfo.m_MainSenser_LoopUse);
    EXPECT_EQ(Caption(0), "Practice");
    bool logged = false;
    for (const std::string& line : PlatformLog::Tail()) {
        logged = logged || line.find("stuck.bin") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

// Without a play tree (a run that skipped the start-up scene) nothing is touched.
TEST_F(GameSelect01Test, NoPlayTreeTouchesNothing) {
    GolfDocment::m_Directory_CousePlay.clear();
    Open();
    EXPECT_FALSE(fs::exists(Play()));
}

// Languages 1 to 3 are taken, every other number gives English; each is saved at once.
TEST_F(GameSelect01Test, LanguageButtonsSaveAndReCaption) {
    GameSelect01* menu = Open();
    ASSERT_NE(menu, nullptr);
    struct Case {
        int button;
        int saved;
        const char* practice;
        const char* court;
        const char* computer;
    };
    const Case cases[] = {
        {2, 2, "練習場", "ゲートボールコート", "ゲートボール A.I"},
        {1, 1, "연습장", "게이트볼 경기장", "게이트볼 A.I"},
        {3, 3, "实践", "门球竞技场", "门球 [ 人工智能 ]"},
        {4, 0, "Practice", "GATEBALL COURT", "GATEBALL A.I"},
        {0, 0, "Practice", "GATEBALL COURT", "GATEBALL A.I"},
        {-1, 0, "Practice", "GATEBALL COURT", "GATEBALL A.I"},
    };
    for (const Case& c : cases) {
        h_.ClearSounds();
        menu->ButClick_Language(c.button);
        EXPECT_EQ(GolfDocment::gPlay.GetLangMode(), c.saved) << c.button;
        EXPECT_EQ(Read(Data("LangMode.txt")), std::to_string(c.saved) + "\n") << c.button;
        EXPECT_EQ(Caption(0), c.practice) << c.button;
        EXPECT_EQ(Caption(1), c.court) << c.button;
        EXPECT_EQ(Caption(2), c.computer) << c.button;
        EXPECT_EQ(Clicks(), 1) << c.button;
    }
}

// The settings screen's language change (Chinese traditional included) is saved and shown on
// the next frame; the raised flag is consumed.
TEST_F(GameSelect01Test, ALanguageChangeFromTheSettingsIsTakenUpNextFrame) {
    Open();
    GolfDocment::gPlay.m_LangMode = _LANG_MODE::TAIWAN;
    GolfDocment::gPlay.m_LangChange = true;
    h_.Step();
    EXPECT_FALSE(GolfDocment::gPlay.m_LangChange);
    EXPECT_EQ(Read(Data("LangMode.txt")), "4\n");
    EXPECT_EQ(Caption(0), "實踐");
    EXPECT_EQ(Caption(2), "門球 [ 人工智能 ]");
}

// The three mode buttons, tapped: each sets exactly its own state and loads its scene; the
// computer's side and level and, for practice, the court type carry over.
TEST_F(GameSelect01Test, ModeButtonsSetTheirModeAndLoadTheirScene) {
    struct Case {
        const char* button;
        _VIEW_MODE view;
        _GAME_MODE mode;
        int course;
        int courtType;
        bool computer;
        const char* scene;
    };
    const Case cases[] = {
        {"Court", _VIEW_MODE::SETUP, _GAME_MODE::GATEBALL_COURT1, 5100, 0, false,
         "GameSetup_GateBallCourt01"},
        {"Computer", _VIEW_MODE::SETUP, _GAME_MODE::GATEBALL_COURT2, 5100, 0, true,
         "GameSetup_GateBallCourt01"},
        {"Practice", _VIEW_MODE::PLAY, _GAME_MODE::GATEBALL_PRACTICE1, 4000, 1, false,
         "PopLoading"},
    };
    for (const Case& c : cases) {
        GolfDocment::gPlay.m_GateBall_CourtType = 1;
        GolfDocment::gCourse.Hole_SetSelect(1);
        GateBallAI::m_Active = !c.computer;
        GateBallAI::m_Team = false;
        GateBallAI::m_Level = 4;
        Open();
        ASSERT_TRUE(h_.TapWidget(std::string("GameSelect01/BackImg/") + c.button)) << c.button;
        EXPECT_EQ(GolfDocment::gPlay.m_ViewMode.load(), c.view) << c.button;
        EXPECT_EQ(GolfDocment::gPlay.m_GameMode.load(), c.mode) << c.button;
        EXPECT_EQ(GolfDocment::gCourse.Course_GetSelect(), c.course) << c.button;
        EXPECT_EQ(GolfDocment::gCourse.Hole_GetSelect(), 0) << c.button;
        EXPECT_EQ(GolfDocment::gPlay.m_GateBall_CourtType, c.courtType) << c.button;
        EXPECT_EQ(GateBallAI::m_Active, c.computer) << c.button;
        EXPECT_FALSE(GateBallAI::m_Team) << c.button;
        EXPECT_EQ(GateBallAI::m_Level, 4) << c.button;
        EXPECT_TRUE(SceneManager::IsLoaded(c.scene)) << c.button;
        EXPECT_FALSE(SceneManager::IsLoaded(GameSelect01::kSceneName)) << c.button;
        EXPECT_GE(Clicks(), 1) << c.button;
    }
}

// Settings and exit add their popups only in the select view; the guides always do. A popup
// nobody has built yet leaves only the click.
TEST_F(GameSelect01Test, SettingsAndExitOnlyInTheSelectView) {
    struct Case {
        const char* button;
        const char* popup;
        bool selectOnly;
    };
    const Case cases[] = {
        {"Option", "OptionMain2", true},
        {"Exit", "PopExitGame", true},
        {"GameGuide", "PopGameGuide1", false},
        {"GateGuide", "PopGameGuide2", false},
    };
    for (const Case& c : cases) {
        for (const _VIEW_MODE view : {_VIEW_MODE::SELECT, _VIEW_MODE::PLAY}) {
            bool built = false;
            SceneManager::Register(c.popup, [&built] {
                built = true;
                GameObject::Create("Popup");
            });
            GolfDocment::gPlay.m_ViewMode = view;
            Open();
            ASSERT_TRUE(h_.TapWidget(std::string("GameSelect01/BackImg/") + c.button));
            const bool expected = view == _VIEW_MODE::SELECT || !c.selectOnly;
            EXPECT_EQ(built, expected) << c.button << " view " << static_cast<int>(view);
            EXPECT_TRUE(SceneManager::IsLoaded(GameSelect01::kSceneName)) << c.button;
            EXPECT_EQ(Clicks(), 1) << c.button;
            SceneManager::Unregister(c.popup);
        }
    }
    GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::SELECT;
    Open();
    ASSERT_TRUE(h_.TapWidget("GameSelect01/BackImg/Option"));
    EXPECT_EQ(Clicks(), 1);
    EXPECT_TRUE(SceneManager::IsLoaded(GameSelect01::kSceneName));
}

// The sensor button: every sensor disconnected, none active, the click, then the pairing
// popup on top.
class GameSelect01SensorTest : public sensor_test::SensorLinkFixture {};

TEST_F(GameSelect01SensorTest, SensorButtonDisconnectsAndClearsTheActiveSensor) {
    RegisterAllContent();
    SoundManager::CreateService();
    SimulatedSensor& s = LinkActive(Def(1));
    GolfDocment::m_SenMgr = Handle<BT_ManagerScript>(m_Link);
    // The link lives on past scene loads, as on the persistent main root.
    Object::DontDestroyOnLoad(m_Link->gameObject());
    ASSERT_TRUE(m_Link->IsConnect(s.ID()));
    ASSERT_TRUE(m_Harness->LoadScene(GameSelect01::kSceneName));
    Step();
    m_Harness->ClearSounds();
    ASSERT_TRUE(m_Harness->TapWidget("GameSelect01/BackImg/Bluetooth"));
    EXPECT_FALSE(m_Link->GetActiveID().has_value());
    m_Harness->StepSeconds(1.0f);
    EXPECT_FALSE(m_Link->IsConnect(s.ID()));
    EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>{"Button01"});
    EXPECT_TRUE(SceneManager::IsLoaded("PopBlueTooth1"));
}

}  // namespace
