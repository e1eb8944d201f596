/*
 * Checks what start-up leaves behind: global paths and play settings, files in the data folder,
 * audio volumes, screen settings, permission requests and the scene that follows. Some tests load
 * the first scene and step frames; others call its static steps directly, which lets one test run
 * many cases without a scene. Results land in static state such as GolfDocment, Permissions and
 * Screen, so inputs are set before the load or call and the cases clear what an earlier one left.
 */
#include "shell/SceneFirst.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "model/GolfDocment.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Permissions.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/Screen.h"
#include "platform/widgets/GUI.h"
#include "services/GameDebug.h"
#include "services/SoundManager.h"

using _GolfLib::_COMPILE_VERSION;
using _GolfLib::_GAME_MODE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;

namespace {

// These are the exact strings handed to the system. The request expectations compare whole lists,
// so their order within a request matters as well: location, scan, connect, camera.
constexpr const char* kFine = "android.permission.ACCESS_FINE_LOCATION";
constexpr const char* kScan = "android.permission.BLUETOOTH_SCAN";
constexpr const char* kConnect = "android.permission.BLUETOOTH_CONNECT";
constexpr const char* kCamera = "android.permission.CAMERA";

using SceneFirstTest = ShellTest;

// A missing source gives -1, which matches none of the expected volumes, so the comparison fails
// instead of a null pointer being followed.
float VolumeOf(const char* source) {
    GameObject* go = GameObject::Find(std::string("SoundManager/") + source);
    return go != nullptr ? go->GetComponent<AudioSource>()->volume() : -1.0f;
}

// The first frame runs every start-up step: the persistent root, the directories under the
// storage root, the language and option files written as defaults, the volumes, the screen.
TEST_F(SceneFirstTest, FirstFrameRunsTheStartUpSteps) {
    // Has to be set before the load: with no language file present, start-up takes this value and
    // writes it out, which the "2\n" below confirms.
    PlatformInfo::SetLanguage(SystemLanguage::Japanese);
    {
        // Saved before the scene loads, so start-up finds an option file instead of writing
        // defaults. The three levels differ, so a volume sent to the wrong source shows up; level
        // 3 becomes volume 0.3.
        _GolfLib::GolfOption levels;
        levels.m_Sound_Back = 3;
        levels.m_Sound_Voice = 7;
        levels.m_Sound_Effect = 9;
        ASSERT_TRUE(levels.FileSave());
    }
    // Two candidates exist, so the expected usbdisk2 path also proves that the search stops at the
    // first match.
    MakeDir(Device("/storage/usbdisk2/CourseData"));
    MakeDir(Device("/storage/usbdisk3/CourseData"));
    ASSERT_TRUE(h_.LoadScene("SceneFirst"));
    // Read before any frame is stepped; moving this setting into a later start-up step would break
    // the check.
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NeverSleep);  // at creation
    EXPECT_EQ(Screen::TargetFrameRate(), 60);
    h_.Step();

    GameObject* root = GameObject::Find("MainProcessor");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->persistent());

    EXPECT_EQ(GolfDocment::m_Directory_MainPlay, (top_ / "data").string());
    EXPECT_EQ(GolfDocment::m_Directory_MainBack, Device("/storage/sdcard0/sys"));
    EXPECT_EQ(GolfDocment::m_Directory_CouseBase, Device("/storage/usbdisk2/CourseData"));
    EXPECT_TRUE(GolfDocment::m_Directory_CouseUse);
    EXPECT_EQ(GolfDocment::m_Directory_CousePlay, (top_ / "data" / "CourseData").string());
    EXPECT_EQ(GolfDocment::m_Directory_CouseBack, Device("/storage/sdcard0/sys/config"));
    EXPECT_EQ(GolfDocment::m_Directory_CousePay, "");
    // The numbers are course folders, written with five digits on disk: 3000 is the folder 03000
    // that the other shell tests fill.
    EXPECT_EQ(GolfDocment::m_Directory_CouseList,
              (std::vector<int>{3000, 4000, 10000, 10001, 10002, 10003, 10004}));

    // No language file: the system language, written at once.
    EXPECT_EQ(GolfDocment::gPlay.m_LangMode, _GolfLib::_LANG_MODE::JAPAN);
    EXPECT_EQ(Read(Data("LangMode.txt")), "2\n");
    EXPECT_FLOAT_EQ(VolumeOf("AudioSourceBack"), 0.3f);
    EXPECT_FLOAT_EQ(VolumeOf("AudioSourceVoice"), 0.7f);
    // One effect level, 9, drives three separate sources.
    for (const char* effect : {"AudioSourceEffect", "AudioSourceParticle", "AudioSourceMusical"}) {
        EXPECT_FLOAT_EQ(VolumeOf(effect), 0.9f) << effect;
    }

    EXPECT_FALSE(_GameLib::GameDebug::m_State);
    // Auto-rotation stays on but is limited to the two landscape directions, so the screen can
    // turn over without ever standing upright.
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::AutoRotation);
    EXPECT_TRUE(Screen::AutorotateTo(ScreenOrientation::LandscapeLeft));
    EXPECT_TRUE(Screen::AutorotateTo(ScreenOrientation::LandscapeRight));
    EXPECT_FALSE(Screen::AutorotateTo(ScreenOrientation::Portrait));
    EXPECT_FALSE(Screen::AutorotateTo(ScreenOrientation::PortraitUpsideDown));
    EXPECT_EQ(GolfDocment::gPlay.m_Screen_Type, 2);  // 1280 x 720 is 16:9
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_EQ(Screen::Height(), 720);
}

TEST_F(SceneFirstTest, MissingOptionFileIsWrittenWithDefaults) {
    ASSERT_TRUE(h_.LoadScene("SceneFirst"));
    h_.Step();
    const auto lines = FileSystem::ReadAllLines(Data("Option.txt"));
    ASSERT_TRUE(lines);
    // Ties the test to the layout of the option file: adding or removing a saved line changes this
    // count.
    EXPECT_EQ(lines->size(), 126u);
    for (const char* source : {"AudioSourceBack", "AudioSourceVoice", "AudioSourceEffect",
                               "AudioSourceParticle", "AudioSourceMusical"}) {
        EXPECT_FLOAT_EQ(VolumeOf(source), 0.5f) << source;  // default levels of 5
    }
}

// One request for every missing permission, Bluetooth scan and connect only from API 31 on.
TEST_F(SceneFirstTest, AsksForMissingPermissionsInOneRequest) {
    struct Case {
        int api;
        std::vector<std::string> granted;
        // One inner list per request made. An empty outer list means no request at all, which
        // differs from a request that names nothing.
        std::vector<std::vector<std::string>> requests;
    };
    // The Bluetooth pair is asked for together. At API 31 with connect granted and scan missing,
    // the request still names both; at 33 with only connect missing it does the same. Location and
    // camera are named only when they are missing themselves.
    const Case cases[] = {
        {30, {}, {{kFine, kCamera}}},
        {31, {}, {{kFine, kScan, kConnect, kCamera}}},
        {31, {kFine, kCamera, kConnect}, {{kScan, kConnect}}},
        {33, {kFine, kCamera, kScan}, {{kScan, kConnect}}},
        {30, {kFine}, {{kCamera}}},
        {33, {kFine, kCamera, kScan, kConnect}, {}},
    };
    for (const Case& c : cases) {
        // Grants and logged requests are static, so without this a case would start with the
        // permissions and the log of the one before.
        Permissions::Reset();
        Permissions::SetApiLevel(c.api);
        for (const std::string& name : c.granted) {
            Permissions::Grant(name);
        }
        SceneFirst::AndroidPermissionCheck();
        EXPECT_EQ(Permissions::RequestLog(), c.requests) << "API " << c.api;
    }
    // The development host asks for nothing.
    Permissions::Reset();
    // Nothing is granted at this point, so the empty log comes from the platform kind and not from
    // permissions already held.
    PlatformInfo::SetKind(PlatformKind::DevelopmentHost);
    ASSERT_TRUE(h_.LoadScene("SceneFirst"));
    h_.Step();
    EXPECT_TRUE(Permissions::RequestLog().empty());
}

TEST_F(SceneFirstTest, BaseTreeIsTheFirstCourseFolderOnRemovableStorage) {
    struct Case {
        std::vector<std::string> folders;  // directories made
        std::vector<std::string> files;    // plain files in the way
        std::string base;
        // False means the path is only a fallback and no such folder was found.
        bool use;
    };
    // The search order is fixed, not the order of creation: sdcard1 wins over usbdisk4 although it
    // is made second. In the last case usbdisk1 holds a plain file of that name, which does not
    // count as a folder, so the search goes on to usbdisk4.
    const Case cases[] = {
        {{}, {}, "/storage/sdcard1/CourseData", false},
        {{"/storage/usbdisk2/CourseData", "/storage/usbdisk3/CourseData"},
         {},
         "/storage/usbdisk2/CourseData",
         true},
        {{"/storage/usbdisk4/CourseData", "/storage/sdcard1/CourseData"},
         {},
         "/storage/sdcard1/CourseData",
         true},
        {{"/storage/usbdisk4/CourseData"},
         {"/storage/usbdisk1/CourseData"},
         "/storage/usbdisk4/CourseData",
         true},
    };
    for (const Case& c : cases) {
        // Clears folders and files of the previous case, which could otherwise win the search.
        std::filesystem::remove_all(top_ / "root");
        for (const std::string& f : c.folders) {
            MakeDir(Device(f));
        }
        for (const std::string& f : c.files) {
            Write(Device(f), "x");
        }
        SceneFirst::SetupDirectory();
        EXPECT_EQ(GolfDocment::m_Directory_CouseBase, Device(c.base)) << c.base;
        EXPECT_EQ(GolfDocment::m_Directory_CouseUse, c.use) << c.base;
    }
}

// The paths are fixed and ignore the temporary data and storage roots. The backup course folder is
// named CourseData here, while on the device it is config.
TEST_F(SceneFirstTest, DevelopmentHostUsesTheHostFolders) {
    PlatformInfo::SetKind(PlatformKind::DevelopmentHost);
    SceneFirst::SetupDirectory();
    EXPECT_EQ(GolfDocment::m_Directory_MainPlay, "C:/TovarixPlay");
    EXPECT_EQ(GolfDocment::m_Directory_MainBack, "C:/TovarixBack");
    EXPECT_EQ(GolfDocment::m_Directory_CouseBase, "C:/CourseData");
    EXPECT_EQ(GolfDocment::m_Directory_CousePlay, "C:/TovarixPlay/CourseData");
    EXPECT_EQ(GolfDocment::m_Directory_CouseBack, "C:/TovarixBack/CourseData");
    EXPECT_FALSE(GolfDocment::m_Directory_CouseUse);
    EXPECT_EQ(GolfDocment::m_Directory_CouseList.size(), 7u);
}

// Developer builds switch the debug log on and label the screen; the formal build does neither.
TEST_F(SceneFirstTest, DeveloperBuildsLogAndDrawTheirBoxes) {
    // KEYBOARD goes first, so the FORMAL pass must end with the debug switch down after a pass
    // that had it up.
    for (const auto version : {_COMPILE_VERSION::KEYBOARD, _COMPILE_VERSION::FORMAL}) {
        GolfDocment::Reset();
        GolfDocment::gCompile.m_Compile_Version = version;
        ASSERT_TRUE(h_.LoadScene("SceneFirst"));
        h_.Step();
        std::vector<std::string> labels;
        for (const GUICall& call : GUI::calls()) {
            // Only label texts are compared; other drawing calls, such as boxes, are left out.
            if (call.kind == GUICallKind::Label) {
                labels.push_back(call.text);
            }
        }
        const bool developer = version == _COMPILE_VERSION::KEYBOARD;
        EXPECT_EQ(_GameLib::GameDebug::m_State, developer);
        const std::vector<std::string> expected =
            developer ? std::vector<std::string>{"[ SceneFirst ]", "[ PLATFORM ] : Device"}
                      : std::vector<std::string>{};
        EXPECT_EQ(labels, expected);
    }
    // The switch is static and would outlive this test.
    _GameLib::GameDebug::m_State = false;
}

// The first scene and the last scene of the chain hand over on the first frame whose summed
// time exceeds 0.5 s, not at 0.5 s itself.
TEST_F(SceneFirstTest, HandsOverOnTheFirstFramePastHalfASecond) {
    struct Case {
        const char* scene;
        const char* next;
        _VIEW_MODE view;
    };
    // The order matters: the checks after the loop need the main menu, which only the second case
    // reaches.
    const Case cases[] = {
        {"SceneFirst", "Game_Update", _VIEW_MODE::UPDATE},
        {"Game_Update4", "GameSelect01", _VIEW_MODE::SELECT},
    };
    for (const Case& c : cases) {
        // Starts from a mode other than NO, so the hand-over has to be what resets it.
        GolfDocment::gPlay.m_GameMode = _GAME_MODE::GATEBALL_COURT1;
        ASSERT_TRUE(h_.LoadScene(c.scene));
        // 0.25 has an exact binary form, so the sum is 0.5 without rounding and a change from
        // "greater" to "greater or equal" would fail here. The third frame brings it to 0.75.
        h_.Step(2, 0.25f);  // exactly 0.5 s
        EXPECT_TRUE(SceneManager::IsLoaded(c.scene)) << c.scene;
        EXPECT_FALSE(SceneManager::IsLoaded(c.next)) << c.scene;
        h_.Step(1, 0.25f);
        EXPECT_TRUE(SceneManager::IsLoaded(c.next)) << c.scene;
        EXPECT_FALSE(SceneManager::IsLoaded(c.scene)) << c.scene;
        EXPECT_EQ(GolfDocment::gPlay.m_ViewMode, c.view) << c.scene;
        EXPECT_EQ(GolfDocment::gPlay.m_GameMode, _GAME_MODE::NO) << c.scene;
    }
    // The main menu lets the sensor supervisor's loop run, and the run goes on.
    EXPECT_TRUE(GolfDocment::m_SenInfo.m_MainSenser_LoopUse);
    EXPECT_FALSE(PlatformInfo::QuitRequested());
}

}  // namespace
