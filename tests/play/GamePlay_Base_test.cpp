#include "play/GamePlay_Base.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ContentRegistry.h"
#include "courts/GateBallCourtLayout.h"
#include "fixtures/FixtureScenes.h"
#include "model/GolfDocment.h"
#include "model/GolfUserState.h"
#include "model/GolfViewMode.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/PlatformLog.h"
#include "platform/render/Camera.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/widgets/GUI.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "play/GolfFunction_UserOrder.h"
#include "play/PlayScenes.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"
#include "support/Harness.h"
#include "support/TestFolder.h"

namespace {

using _GolfLib::_GAME_MODE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;
namespace fs = std::filesystem;

// Hole scenes, mode scenes and the main menu. StandIns registers from this list and TearDown
// unregisters from it, so a scene name added to a case's expected loads belongs here too, or its
// load is not recorded.
const std::vector<std::string> kStandIns = {"03000_01H",
                                            "03000_02H",
                                            "04000_01H",
                                            "04000_02H",
                                            "05000_01H",
                                            "05100_01H",
                                            "05100_02H",
                                            "10000_01H",
                                            "10000_02H",
                                            "10000_03H",
                                            "GamePlay_Stroke",
                                            "GamePlay_Long",
                                            "GamePlay_Putting",
                                            "GamePlay_StrokePutting",
                                            "GamePlay_StrokeApproach",
                                            "GamePlay_MiniPutHoleIn",
                                            "GamePlay_MiniPutHoleDist",
                                            "GamePlay_GateBallPractice1",
                                            "GamePlay_GateBallCourt1",
                                            "GamePlay_UserInfo1",
                                            "GamePlay_GateBallSenPlay",
                                            "GameSelect01"};

// A play course folder of its own, the built-in courses plus a three-hole stroke course 10000,
// and the play scenes; stand-in scenes record their loads.
class LoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterPlayScenes();
        fs::create_directories(play / "Loading");
        GolfDocment::m_Directory_CousePlay = play.string();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        _GolfLib::GolfCourse stroke;
        stroke.m_Index = 10000;
        // Hole numbers start at 1 while the tests select holes by an index from 0, so index 2 on
        // this course is hole 3 and loads 10000_03H.
        for (int n = 1; n <= 3; ++n) {
            _GolfLib::GolfHole hole;
            hole.m_Hole_Num = n;
            stroke.HoleList_Add(hole);
        }
        GolfDocment::gCourse.m_CourseData_List.push_back(stroke);
        PlatformLog::ClearTail();
    }
    void TearDown() override {
        // The registered callbacks hold a pointer to this fixture, so they have to be gone before
        // it is destroyed. The real scenes are registered after that, under names that may be the
        // same.
        for (const std::string& name : kStandIns) {
            SceneManager::Unregister(name);
        }
        RegisterAllContent();
        RegisterFixtureScenes();
    }
    void StandIns() {
        for (const std::string& name : kStandIns) {
            // The name is captured by value because the callback runs long after the loop has
            // ended. The object it creates gives the loaded scene some content under its own name.
            SceneManager::Register(name, [this, name] {
                loads.push_back(name);
                GameObject::Create(name);
            });
        }
    }
    // The selection is written before PopLoading is loaded, because the loader works from it. The
    // assertion at the end leaves just this helper when it fails, not the calling test, so callers
    // still check what Loader returns.
    void Start(_GAME_MODE mode, int course, int hole) {
        GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::PLAY;
        GolfDocment::gPlay.m_GameMode = mode;
        GolfDocment::gCourse.Course_SetSelect(course);
        GolfDocment::gCourse.Hole_SetSelect(hole);
        ASSERT_TRUE(h.LoadScene("PopLoading"));
    }
    GamePlay_Base* Loader() const {
        // Gives null while the scene with the loader is not up yet, which can be the case right
        // after Start.
        GameObject* go = GameObject::Find("GamePlay_Base");
        return go != nullptr ? go->GetComponent<GamePlay_Base>() : nullptr;
    }
    // Frames until the loader leaves the loading states (at most `limit`).
    int StepUntilDone(float step, int limit = 2000) {
        int frames = 0;
        while (frames < limit) {
            GamePlay_Base* loader = Loader();
            // A loader that does not exist yet counts as still loading. States 0 to 12 are loading
            // states, and both the loaded and the halted state lie outside them, so the caller has
            // to check which of the two was reached. A result equal to the limit means that
            // neither was.
            if (loader != nullptr && (loader->m_LoadState < 0 || loader->m_LoadState > 12)) {
                break;
            }
            h.Step(1, step);
            ++frames;
        }
        return frames;
    }
    bool Logged(const std::string& part) const {
        // Searches the recent log lines for a part of the text. Tests that run several cases clear
        // the tail in between, or a line from an earlier case could match.
        for (const std::string& line : PlatformLog::Tail()) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    Harness h;
    TestFolder play{"loader_test"};
    std::vector<std::string> loads;
};

// Runs one load per mode and compares the complete list of scene loads, order included. The hole
// scene comes first, then the scene of the mode, then user info for gateball, and the touch scene
// last when sensor play is off.
TEST_F(LoaderTest, ModesLoadTheirScenesInOrder) {
    struct Case {
        _GAME_MODE mode;
        int course;
        int hole;
        int distUnit;
        bool sensorPlay;
        std::vector<std::string> expected;
        bool courtRender;
    };
    const std::string touch = "GamePlay_GateBallSenPlay";
    // The scene does not always follow the selected course and hole. Long game at course 3000,
    // hole 0 loads 03000_01H with distance unit 0 but 03000_02H with unit 1, and stroke putting
    // loads 03000_02H although course 10000 is selected. The second gateball court mode shares the
    // mode scene of the first.
    const std::vector<Case> cases = {
        {_GAME_MODE::NO, 3000, 0, 1, false, {"03000_02H", touch}, false},
        {_GAME_MODE::NO, 3000, 0, 1, true, {"03000_02H"}, false},
        {_GAME_MODE::GAME_STROKE,
         10000,
         2,
         1,
         false,
         {"10000_03H", "GamePlay_Stroke", touch},
         false},
        {_GAME_MODE::GAME_LONG, 3000, 0, 0, false, {"03000_01H", "GamePlay_Long", touch}, false},
        {_GAME_MODE::GAME_LONG, 3000, 0, 1, true, {"03000_02H", "GamePlay_Long"}, false},
        {_GAME_MODE::PUTTING_PRACTICE, 4000, 0, 1, true, {"04000_01H", "GamePlay_Putting"}, false},
        {_GAME_MODE::STROKE_PUTTING,
         10000,
         0,
         1,
         true,
         {"03000_02H", "GamePlay_StrokePutting"},
         false},
        {_GAME_MODE::STROKE_APPROACH,
         10000,
         0,
         1,
         true,
         {"10000_01H", "GamePlay_StrokeApproach"},
         false},
        {_GAME_MODE::MINI_PUTSHORT,
         4000,
         1,
         1,
         true,
         {"04000_02H", "GamePlay_MiniPutHoleIn"},
         false},
        {_GAME_MODE::MINI_PUTLONG,
         4000,
         1,
         1,
         true,
         {"04000_02H", "GamePlay_MiniPutHoleDist"},
         false},
        {_GAME_MODE::GATEBALL_PRACTICE1,
         5000,
         0,
         1,
         true,
         {"05000_01H", "GamePlay_GateBallPractice1", "GamePlay_UserInfo1"},
         true},
        {_GAME_MODE::GATEBALL_COURT1,
         5100,
         1,
         1,
         false,
         {"05100_02H", "GamePlay_GateBallCourt1", "GamePlay_UserInfo1", touch},
         true},
        {_GAME_MODE::GATEBALL_COURT1,
         5100,
         0,
         1,
         true,
         {"05100_01H", "GamePlay_GateBallCourt1", "GamePlay_UserInfo1"},
         true},
        {_GAME_MODE::GATEBALL_COURT2,
         5100,
         1,
         1,
         true,
         {"05100_02H", "GamePlay_GateBallCourt1", "GamePlay_UserInfo1"},
         true},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(static_cast<int>(c.mode)) + "/" +
                                 std::to_string(c.hole) + "/" + std::to_string(c.sensorPlay);
        h.Step();  // a frame boundary between loads
        loads.clear();
        StandIns();
        // Fog on and anti-aliasing 2 differ from what the gateball and putting loads set, so a
        // mode that leaves the render settings alone can be told from one that changes them. They
        // are set again for each case because the previous load may have altered them.
        RenderSettings::setFog(true);
        QualitySettings::setAntiAliasing(2);
        GolfDocment::gOption.m_DistUnit = c.distUnit;
        GolfDocment::gOption.m_BlueTooth_LinkPlay = c.sensorPlay;
        Start(c.mode, c.course, c.hole);
        StepUntilDone(Harness::kFrame);
        ASSERT_NE(Loader(), nullptr) << name;
        EXPECT_EQ(Loader()->m_LoadState, GamePlay_Base::kLoadedState) << name;
        EXPECT_EQ(loads, c.expected) << name;
        if (c.courtRender) {
            EXPECT_FALSE(RenderSettings::fog()) << name;
            EXPECT_EQ(QualitySettings::antiAliasing(), 4) << name;
        } else if (c.mode == _GAME_MODE::PUTTING_PRACTICE) {
            EXPECT_FALSE(RenderSettings::fog()) << name;
            EXPECT_EQ(QualitySettings::antiAliasing(), 0) << name;
        } else {
            EXPECT_TRUE(RenderSettings::fog()) << name;
            EXPECT_EQ(QualitySettings::antiAliasing(), 2) << name;
        }
    }
}

TEST_F(LoaderTest, CourseFilePaths) {
    struct Case {
        int course;
        int hole;
        std::string file;
        std::string folder;
    };
    const std::string p = play.string();
    // The file number is the hole index plus one, padded to four digits: index 2 gives 10000_0003.
    // Course 10000 has a folder of its own under the play folder, while 11000 is looked up
    // directly in PackageExport.
    const std::vector<Case> cases = {
        {10000, 2, p + "/10000/10000_0003.gcd", p},
        {11000, 0, p + "/PackageExport/11000_0001.gcd", p + "/PackageExport"},
    };
    for (const Case& c : cases) {
        h.Step();
        Start(_GAME_MODE::GAME_STROKE, c.course, c.hole);
        h.Step();
        ASSERT_NE(Loader(), nullptr);
        EXPECT_EQ(Loader()->m_CourseFileName, c.file);
        EXPECT_EQ(Loader()->m_CourseFilePath1, c.folder);
        EXPECT_EQ(Loader()->m_CourseFilePath2, p + "/Loading");
        EXPECT_EQ(Loader()->m_CourseFilePath3, "file:///" + p + "/Loading");
        // The test writes no course file, so the check has to report that there is none.
        EXPECT_FALSE(Loader()->CourseFile_Check());
    }
}

TEST_F(LoaderTest, RealCourtContent) {
    RegisterAllContent();
    RegisterFixtureScenes();
    GameObject* cameraObject = GameObject::Create("PlayCamera");
    // Loading PopLoading would otherwise destroy the camera, and the field of view could not be
    // read after the load.
    Object::DontDestroyOnLoad(cameraObject);
    auto* camera = cameraObject->AddComponent<Camera>();
    GolfDocment::gObjectMgr.m_CamMain = Handle<Camera>(camera);
    GolfDocment::gOption.m_BlueTooth_LinkPlay = true;
    // These start with leftovers of an earlier game, so the checks further down prove that loading
    // resets them: the mulligan flag turns false and both lists become empty.
    GolfDocment::gPlay.m_MulliganEvent = true;
    GolfDocment::gLocusMgr.m_ListData.resize(2);
    GolfDocment::gTempMgr.PutResult_List.resize(3);
    for (int s = 0; s < 4; ++s) {
        GolfDocment::gUser.UserData_GetSlot(s)->Enable_SetPlay(true);
    }
    Start(_GAME_MODE::GATEBALL_COURT1, 5100, 1);
    EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_Loading);
    // The first frame hands over from the first loading popup to the second and turns the
    // background image on.
    h.Step(1, 0.5f);
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_Loading);
    EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_Loading2);
    EXPECT_TRUE(GolfDocment::gPlay.m_Course_LoadBackImage);
    int guard = 0;
    // The guard bounds the wait to ten frames, so a loader that gets stuck fails the checks below
    // instead of hanging the test.
    while (Loader()->m_LoadState != 12 && guard++ < 10) {
        h.Step(1, 0.5f);
    }
    int frames = 0;
    while (GolfDocment::gViewDlg.m_Pop_Loading2 && frames < 100) {
        h.Step(1, 0.5f);
        ++frames;
    }
    // The exact count pins the pace of the last loading state for half-second frames. It depends
    // on the step length: the gauge test below needs 179 frames at the default step.
    EXPECT_EQ(frames, 30);
    EXPECT_FALSE(GolfDocment::gPlay.m_Course_LoadBackImage);
    EXPECT_FALSE(h.IsShown("GamePlay_Base/LoadMesh"));

    const _GolfLib::GolfHole& hole = *GolfDocment::gCourse.CourseData_GetSelectHole();
    // Court type 1 is the large court, which is hole index 1 of course 5100. The gate positions in
    // the hole data have to match its layout to within a millimetre.
    const GateBallCourtLayout& large = GateBallCourtLayout::ForCourtType(1);
    EXPECT_NEAR(hole.m_GateBall_GatePos[0].x, large.gate1.x, 1e-3f);
    EXPECT_NEAR(hole.m_GateBall_GatePos[0].z, large.gate1.z, 1e-3f);
    EXPECT_NEAR(hole.m_GateBall_GatePos[2].z, large.gate3.z, 1e-3f);
    // Two entries left at the same default value would be equal, so a difference shows that
    // loading filled them in.
    EXPECT_NE(hole.m_GateBall_StartGate[0], hole.m_GateBall_StartGate[1]);
    EXPECT_NE(hole.m_GateBall_GateDirBox11[0], hole.m_GateBall_GateDirBox11[1]);
    EXPECT_FALSE(GolfDocment::gPlay.m_MulliganEvent);
    EXPECT_TRUE(GolfDocment::gPlay.m_ConcedeEvent);
    EXPECT_TRUE(GolfDocment::gLocusMgr.m_ListData.empty());
    EXPECT_TRUE(GolfDocment::gTempMgr.PutResult_List.empty());
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 45.0f);

    // Noted before 60 more frames run, to show that a finished loader stays idle: it neither moves
    // the gates, nor loads another scene, nor opens the popup again.
    const auto gates = hole.m_GateBall_GatePos;
    const int scenes = SceneManager::sceneCount();
    h.Step(60);
    EXPECT_EQ(Loader()->m_LoadState, GamePlay_Base::kLoadedState);
    EXPECT_EQ(hole.m_GateBall_GatePos, gates);
    EXPECT_EQ(SceneManager::sceneCount(), scenes);
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_Loading2);

    // The loaded court has to be playable: with four players enabled, the search for the next turn
    // puts slot 0 into the play state.
    _GolfFunction::GolfFunction_UserOrder().SearchNext(_GAME_MODE::GATEBALL_COURT1, true, -1, 0);
    EXPECT_EQ(GolfDocment::gUser.UserData_GetSlot(0)->GetState(),
              static_cast<int>(_GolfLib::_USER_STATE::PLAY));
}

// First measures how long the last state lasts in default frames, then sets its clock by hand and
// checks the drawing by itself.
TEST_F(LoaderTest, GaugeRunsOverFrameSixtiethsAndTheMarkerRidesTheFillEdge) {
    StandIns();
    Start(_GAME_MODE::GATEBALL_COURT1, 5100, 1);
    int guard = 0;
    while ((Loader() == nullptr || Loader()->m_LoadState != 12) && guard++ < 10) {
        h.Step();
    }
    GamePlay_Base* loader = Loader();
    ASSERT_NE(loader, nullptr);
    int frames = 0;
    while (GolfDocment::gViewDlg.m_Pop_Loading2 && frames < 400) {
        h.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 179);

    Image* fill = loader->m_LoadGaugeImage.get();
    Image* marker = loader->m_LoadGaugeImage2.get();
    ASSERT_NE(fill, nullptr);
    ASSERT_NE(marker, nullptr);
    // Corners 0 and 2 lie diagonally opposite, so their x values are the left and right ends of
    // the gauge and the mean of their y values is its middle height.
    const auto corners = fill->rectTransform()->GetWorldCorners();
    struct Case {
        float t12;
        float fill;
        float x;
    };
    for (const Case& c : std::vector<Case>{{0.0f, 0.0f, corners[0].x},
                                           {3.0f, 1.0f, corners[2].x},
                                           {1.5f, 0.5f, (corners[0].x + corners[2].x) / 2}}) {
        // Entry 12 is the time spent in state 12, and the gauge is full at 3. A time of 1.5
        // therefore gives a fill of 0.5 and puts the marker halfway between the two ends. Calling
        // the view update directly keeps a frame from adding to the time.
        loader->m_LoadTimes[12] = c.t12;
        loader->LoadGauge_SetView();
        EXPECT_FLOAT_EQ(fill->fillAmount(), c.fill);
        EXPECT_NEAR(marker->transform()->position().x, c.x, 1e-3f);
        EXPECT_NEAR(marker->transform()->position().y, (corners[0].y + corners[2].y) / 2, 1e-3f);
    }
    // If both ends were at the same x, the marker checks above would pass without the marker
    // moving.
    EXPECT_LT(corners[0].x, corners[2].x);
}

TEST_F(LoaderTest, FilesPresentAtStartAreDeletedAndLoadingMovesOnAtTheFirstEmptyCheck) {
    StandIns();
    // The files have to be there before Start, since this is about what the loader finds when it
    // begins.
    for (const char* name : {"a.bin", "b.bin"}) {
        std::ofstream(play / "Loading" / name) << "x";
    }
    // A link in the folder goes; what it points at stays.
    std::ofstream(play / "target.txt") << "keep";
    fs::create_symlink(play / "target.txt", play / "Loading" / "link.txt");
    Start(_GAME_MODE::GATEBALL_COURT1, 5100, 1);
    constexpr float kStep = 1.0f / 16.0f;  // exact sums: 16 frames make 1 s
    h.Step(2, kStep);
    ASSERT_NE(Loader(), nullptr);
    EXPECT_EQ(Loader()->m_LoadState, 1);
    // Two frames are enough to empty the folder, yet the state remains 1: deleting the files does
    // not by itself move loading on.
    EXPECT_TRUE(fs::is_empty(play / "Loading"));
    EXPECT_TRUE(fs::exists(play / "target.txt"));
    // Sixteen frames of 1/16 add up to exactly one second, and the loader is still waiting. The
    // next frame takes it past that second, it finds the folder empty and goes to state 2. A step
    // without an exact binary value could shift this boundary by a frame.
    h.Step(16, kStep);
    EXPECT_EQ(Loader()->m_LoadState, 1);
    h.Step(1, kStep);
    EXPECT_EQ(Loader()->m_LoadState, 2);
}

// Re-creates a file in the loading folder every frame.
class FileMaker : public Component {
  public:
    std::string path;
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // frame goes on. Writing to the same path each time keeps the count in the log at one.
    void Update() override { std::ofstream(path) << "x"; }
};

// Each case stops the loader for a different reason, then follows the same way out: log line,
// message box, button, main menu.
TEST_F(LoaderTest, HaltsWithTheirLogLineAndTheButtonReturnsToTheMainMenu) {
    struct Case {
        const char* name;
        _GAME_MODE mode;
        int course;
        int hole;
        bool standIns;
        bool fileMaker;
        std::string logPart;
        int lang;
        std::string message;
    };
    const std::string folder = play.string() + "/Loading";
    // The first case keeps the loading folder from becoming empty. The second selects hole index
    // 5, which course 5100 does not have. The third selects a valid hole but registers no scene
    // for it, so 10000_02H cannot be loaded.
    const std::vector<Case> cases = {
        {"file re-created", _GAME_MODE::GATEBALL_COURT1, 5100, 1, true, true,
         "loading folder " + folder + " still holds 1 files", 0, "Please try to recover!"},
        {"no selected hole", _GAME_MODE::GATEBALL_COURT1, 5100, 5, true, false,
         "no selected hole: course 5100 hole 5", 1, "복구를 시도하세요!"},
        {"no hole content", _GAME_MODE::GAME_STROKE, 10000, 1, false, false,
         "no hole scene 10000_02H for mode 1", 0, "Please try to recover!"},
    };
    for (const Case& c : cases) {
        h.Step();
        loads.clear();
        PlatformLog::ClearTail();
        // Removes what the previous case registered; otherwise the last case would find its hole
        // scene and load normally.
        for (const std::string& name : kStandIns) {
            SceneManager::Unregister(name);
        }
        if (c.standIns) {
            StandIns();
        }
        SceneManager::Register("GameSelect01", [this] { loads.push_back("GameSelect01"); });
        GolfDocment::gPlay.SetLangMode(c.lang);
        if (c.fileMaker) {
            GameObject* maker = GameObject::Create("FileMaker");
            // The maker is created before PopLoading is loaded and has to survive that load to
            // keep writing.
            Object::DontDestroyOnLoad(maker);
            maker->AddComponent<FileMaker>()->path = folder + "/again.bin";
        }
        Start(c.mode, c.course, c.hole);
        const int frames = StepUntilDone(0.1f, 400);
        ASSERT_NE(Loader(), nullptr) << c.name;
        EXPECT_EQ(Loader()->m_LoadState, GamePlay_Base::kHaltedState) << c.name;
        // Fewer than 400 frames means that the loader stopped by itself and the wait did not just
        // run out.
        EXPECT_LT(frames, 400) << c.name;
        EXPECT_TRUE(Logged(c.logPart)) << c.name;
        EXPECT_TRUE(h.IsShown("GamePlay_Base/MsgBox")) << c.name;
        EXPECT_EQ(h.TextOf("GamePlay_Base/MsgBox/Text"), c.message) << c.name;
        EXPECT_EQ(h.TextOf("GamePlay_Base/MsgBox/Button/Text"),
                  _GolfLib::GolfLangString::But_OkCancel(c.lang, true))
            << c.name;
        if (GameObject* maker = GameObject::Find("FileMaker")) {
            Object::Destroy(maker);
        }
        // The maker can write once more before it is gone, so the file is removed after this
        // frame, not before it. In the cases without a maker there is no such file, and the
        // removal does nothing.
        h.Step();
        fs::remove(folder + "/again.bin");
        ASSERT_TRUE(h.TapWidget("GamePlay_Base/MsgBox/Button")) << c.name;
        h.Step();
        // Leaving through the button also has to clear the play selection and both loading flags,
        // or the menu would open with the loading picture still up.
        EXPECT_EQ(GolfDocment::gPlay.m_ViewMode.load(), _VIEW_MODE::SELECT) << c.name;
        EXPECT_EQ(GolfDocment::gPlay.m_GameMode.load(), _GAME_MODE::NO) << c.name;
        EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_Loading2) << c.name;
        EXPECT_FALSE(GolfDocment::gPlay.m_Course_LoadBackImage) << c.name;
        EXPECT_EQ(loads.back(), "GameSelect01") << c.name;
    }
}

// The end of stroke loading speaks the play user's club voice; a gateball load speaks none.
TEST_F(LoaderTest, StrokeLoadsEndWithTheClubVoice) {
    StandIns();
    SoundManager* sound = SoundManager::CreateService();
    ASSERT_NE(sound, nullptr);
    sound->Voice_SetLang(_GolfLib::_LANG_MODE::ENGLISH);
    // The club voice belongs to the user whose turn it is, so one has to be selected before
    // loading.
    GolfDocment::gUser.UserPlay_SetSlot(1);
    struct Case {
        _GAME_MODE mode;
        int course;
        bool voice;
    };
    for (const Case& c :
         {Case{_GAME_MODE::GAME_STROKE, 10000, true}, Case{_GAME_MODE::STROKE_PUTTING, 10000, true},
          Case{_GAME_MODE::GATEBALL_COURT1, 5100, false}}) {
        h.Step();
        // Clips from the previous case would still be listed, and the gateball case, which expects
        // no voice, would fail on them.
        h.ClearSounds();
        Start(c.mode, c.course, 1);
        StepUntilDone(0.1f);
        bool spoken = false;
        for (const std::string& clip : h.PlayedClips()) {
            spoken = spoken || clip.find("Swing02") != std::string::npos;
        }
        EXPECT_EQ(spoken, c.voice) << static_cast<int>(c.mode);
    }
}

// The text function is static, so no scene or loader is needed. Types 1 and 2 end with an
// exclamation mark and type 0 does not. For type 0 in language 1, the stroke flag switches to the
// text about the storage device, and language 2 falls back to English.
TEST(GamePlayBaseTextTest, MessageBoxTexts) {
    struct Case {
        int type;
        int lang;
        bool strokePay;
        std::string text;
    };
    const std::vector<Case> cases = {
        {1, 0, false, "Please try to recover!"}, {2, 1, true, "복구를 시도하세요!"},
        {0, 0, true, "Please try to recover"},   {0, 1, true, "SD or USB를 체크하세요"},
        {0, 1, false, "복구를 시도하세요"},      {0, 2, false, "Please try to recover"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GamePlay_Base::MsgBox_GetText(c.type, c.lang, c.strokePay), c.text);
    }
}

TEST_F(LoaderTest, DeveloperOverlayShowsTheState) {
    StandIns();
    GolfDocment::gCompile.m_Compile_Version = _GolfLib::_COMPILE_VERSION::KEYBOARD;
    Start(_GAME_MODE::GATEBALL_COURT1, 5100, 1);
    int guard = 0;
    while ((Loader() == nullptr || Loader()->m_LoadState != 12) && guard++ < 10) {
        h.Step();
    }
    // The overlay is drawn during a frame, so one more frame is run with the state already at 12.
    h.Step();
    bool shown = false;
    for (const GUICall& call : GUI::calls()) {
        if (call.text == "단계 : 12\n 추가 : 0") {
            shown = call.fontSize == 120;
        }
    }
    EXPECT_TRUE(shown);
    GolfDocment::gCompile.m_Compile_Version = _GolfLib::_COMPILE_VERSION::FORMAL;
    h.Step();
    // After the switch to the formal version a single frame leaves no GUI calls, so the calls of
    // earlier frames are not kept.
    EXPECT_TRUE(GUI::calls().empty());
}

}  // namespace
