#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "SupervisorFixture.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/SleepService.h"

namespace {

using _GolfLib::_GAME_MODE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;
using sensor_test::SupervisorTest;
using Texts = std::vector<std::string>;

// Stands in for a dialog the keys drive: raises its flag while it lives (the exit dialog also
// highlights its "no" answer) and records the messages it is sent.
class StandInDialog : public Component {
  public:
    static inline Texts s_Messages;
    bool* m_Flag = nullptr;
    bool m_Exit = false;

    void Start() override {
        *m_Flag = true;
        if (m_Exit) {
            GolfDocment::gPlay.m_GameExit_KeyNum = 1;
        }
    }
    void OnDestroy() override { *m_Flag = false; }
    void OnMessage(const std::string& name, const std::string& /*argument*/) override {
        s_Messages.push_back(name);
    }
};

int s_MissBanners = 0;

void RegisterStandIns() {
    StandInDialog::s_Messages.clear();
    s_MissBanners = 0;
    SceneManager::Register("PopExitGame", [] {
        auto* d = GameObject::Create("POP_EXIT_GAME")->AddComponent<StandInDialog>();
        d->m_Flag = &GolfDocment::gViewDlg.m_Pop_GameExit;
        d->m_Exit = true;
    });
    SceneManager::Register("PopClubSelect", [] {
        auto* d = GameObject::Create("POP_CLUBSELECT")->AddComponent<StandInDialog>();
        d->m_Flag = &GolfDocment::gViewDlg.m_Pop_ClubSelect;
    });
    Resources::RegisterTemplate("Effect/Miss/Miss01", [](GameObject&) { ++s_MissBanners; });
}

// Every 20 ms pause of the main thread, with what the sensor had been sent by then.
struct Pause {
    long long ms;
    std::size_t writes;
    bool operator==(const Pause&) const = default;
};

class KeysTest : public SupervisorTest {
  protected:
    void SetUp() override {
        SupervisorTest::SetUp();
        RegisterStandIns();
        m_PreviousSleeper = SleepService::Install([this](std::chrono::milliseconds d) {
            m_Pauses.push_back({d.count(), m_Sensor != nullptr ? m_Sensor->Writes().size() : 0});
            if (m_OnPause) {
                m_OnPause();
            }
        });
    }
    void TearDown() override {
        SleepService::Install(std::move(m_PreviousSleeper));
        SceneManager::Unregister("PopExitGame");
        SceneManager::Unregister("PopClubSelect");
        SupervisorTest::TearDown();
    }

    // Boots into play with sensor 1 active and its keys counting (1 s after activation).
    void ReadyToPlay(_GAME_MODE mode, int club = 51) {
        PlayView(mode, club);
        BootToLoop();
        m_Sensor = &Active(1);
        Step(4);
        m_Sensor->ClearWrites();
        m_Pauses.clear();
        m_Harness->ClearSounds();
    }

    void Click(int key) {
        m_Sensor->PressKey(key);
        Step();
        m_Sensor->ReleaseKey(key);
        Step();
    }
    void Hold(int key, int frames) {
        m_Sensor->PressKey(key);
        Step(frames);
    }

    SimulatedSensor* m_Sensor = nullptr;
    std::vector<Pause> m_Pauses;
    std::function<void()> m_OnPause;
    SleepService::Sleeper m_PreviousSleeper;
};

// Key 2 with the ball READY arms the swing: the counter, state 1, "MDRQ", a 20 ms pause,
// "RLOFF", a pause, event sound 6. Again, it cancels: "MDST", a pause, "RLOFF", event sound 5.
TEST_F(KeysTest, KeyTwoArmsAndCancels) {
    ReadyToPlay(_GAME_MODE::GATEBALL_COURT1);
    auto& data = GolfDocment::m_SenData;
    data.m_Shot_State = 4;
    data.m_Ready_Quaternion.Set(Quaternion::Euler(10.0f, 0.0f, 0.0f));
    data.m_ReadyQuat_Angle.Set({1.0f, 2.0f, 3.0f});
    data.m_Move_Data[17].m_ShotState = 2;
    Click(2);
    EXPECT_EQ(data.m_ShotCount.load(), 1);
    EXPECT_EQ(data.m_Ready_State.load(), 1);
    EXPECT_EQ(data.m_Shot_State.load(), 0);
    EXPECT_EQ(data.m_Event_Num1.load(), 0);
    EXPECT_EQ(data.m_Ready_Quaternion.Get(), Quaternion::identity());
    EXPECT_EQ(data.m_ReadyQuat_Angle.Get(), Vector3::zero());
    EXPECT_EQ(data.m_Move_Data[17].m_ShotState, -1);
    EXPECT_EQ(m_Sensor->Writes(), (Texts{"MDRQ\r", "RLOFF\r"}));
    EXPECT_EQ(m_Pauses, (std::vector<Pause>{{20, 1}, {20, 2}}));
    EXPECT_TRUE(m_Sensor->Streaming());
    EXPECT_EQ(EventSounds(6), 1);

    m_Sensor->ClearWrites();
    m_Pauses.clear();
    Click(2);
    EXPECT_EQ(data.m_ShotCount.load(), 1);
    EXPECT_EQ(data.m_Ready_State.load(), 0);
    EXPECT_EQ(m_Sensor->Writes(), (Texts{"MDST\r", "RLOFF\r"}));
    EXPECT_EQ(m_Pauses, (std::vector<Pause>{{20, 1}}));
    EXPECT_FALSE(m_Sensor->Streaming());
    EXPECT_EQ(EventSounds(5), 1);
}

// Keys count from the first pass at which the sensor has been active for 1 s.
TEST_F(KeysTest, KeysAreIgnoredInTheFirstSecond) {
    PlayView(_GAME_MODE::GATEBALL_COURT1);
    BootToLoop();
    m_Sensor = &Active(1);
    Step(2);
    m_Sensor->PressKey(2);
    Step();  // 0.75 s: not sampled
    m_Sensor->ReleaseKey(2);
    Step();  // 1 s: sampled, nothing was held before
    EXPECT_EQ(GolfDocment::m_SenData.m_Ready_State.load(), 0);
    Click(2);
    EXPECT_EQ(GolfDocment::m_SenData.m_Ready_State.load(), 1);
}

// Holding key 1 for more than 2 s opens the club dialog in stroke play, not in gateball, and
// arms nothing; 2 s exactly is not enough.
TEST_F(KeysTest, KeyOneHeldOpensTheClubDialogInStrokePlayOnly) {
    for (const auto& [mode, opens] : {std::pair{_GAME_MODE::GAME_STROKE, true},
                                      std::pair{_GAME_MODE::GATEBALL_COURT1, false}}) {
        TearDown();
        SetUp();
        ReadyToPlay(mode, 1);
        Hold(1, 8);  // 2.0 s
        EXPECT_FALSE(SceneManager::IsLoaded("PopClubSelect"));
        Step();  // 2.25 s
        Step();
        EXPECT_EQ(SceneManager::IsLoaded("PopClubSelect"), opens) << static_cast<int>(mode);
        m_Sensor->ReleaseKey(1);
        Step(2);
        EXPECT_EQ(GolfDocment::m_SenData.m_Ready_State.load(), 0);
        EXPECT_TRUE(StandInDialog::s_Messages.empty());
    }
}

// In the club dialog the release of the long press only counts; then key 1 moves back, key 3
// forwards (each with button sound 2) and key 2 selects.
TEST_F(KeysTest, ClubDialogKeys) {
    ReadyToPlay(_GAME_MODE::GAME_STROKE, 1);
    Hold(1, 9);
    Step();
    ASSERT_TRUE(GolfDocment::gViewDlg.m_Pop_ClubSelect);
    m_Sensor->ReleaseKey(1);
    Step();
    EXPECT_TRUE(StandInDialog::s_Messages.empty());
    Click(3);
    Click(1);
    EXPECT_EQ(ButtonSounds(2), 2);
    Click(2);
    EXPECT_EQ(StandInDialog::s_Messages,
              (Texts{"SenButKey_MoveNext", "SenButKey_MovePrev", "SenButKey_MoveSlect"}));
    EXPECT_EQ(GolfDocment::m_SenData.m_Ready_State.load(), 0);
}

// Key 3 held opens the exit dialog in the menu and in play. Its release only counts; keys 1
// and 3 then toggle the answer (button sound 2) and key 2 confirms it.
TEST_F(KeysTest, ExitDialogKeys) {
    for (const _VIEW_MODE view : {_VIEW_MODE::SELECT, _VIEW_MODE::PLAY}) {
        TearDown();
        SetUp();
        ReadyToPlay(_GAME_MODE::GATEBALL_COURT1);
        GolfDocment::gPlay.m_ViewMode = view;
        Hold(3, 10);  // opens after the ninth pass; still held in the tenth
        ASSERT_TRUE(GolfDocment::gViewDlg.m_Pop_GameExit) << static_cast<int>(view);
        m_Sensor->ReleaseKey(3);
        Step();
        EXPECT_EQ(GolfDocment::gPlay.m_GameExit_KeyNum, 1);
        EXPECT_EQ(ButtonSounds(2), 0);
        Click(1);
        EXPECT_EQ(GolfDocment::gPlay.m_GameExit_KeyNum, 0);
        Click(2);
        Click(3);
        EXPECT_EQ(GolfDocment::gPlay.m_GameExit_KeyNum, 1);
        Click(2);
        EXPECT_EQ(ButtonSounds(2), 2);
        EXPECT_EQ(StandInDialog::s_Messages, (Texts{"Button_ClickYes", "Button_ClickNo"}))
            << static_cast<int>(view);
        EXPECT_EQ(GolfDocment::m_SenData.m_Ready_State.load(), 0);
    }
}

// Key 2 does nothing while a popup or the intro camera has the play screen.
TEST_F(KeysTest, KeyTwoWaitsForPopupsAndTheIntroCamera) {
    auto& dlg = GolfDocment::gViewDlg;
    const std::vector<bool*> blockers = {
        &dlg.m_Pop_GateBall_Board,
        &dlg.m_Pop_BlueTooth1,
        &dlg.m_Pop_Info01,
        &dlg.m_PopOpiton_Putting,
        &dlg.m_PopOpiton_Type01,
        &dlg.m_Pop_Result1,
        &dlg.m_Pop_Mulligan,
        &dlg.m_Pop_Loading2,
        &dlg.m_Pop_ScoreCard,
        &dlg.m_Pop_AngleCorrection1,
        &GolfDocment::gObjectMgr.m_Cam_IntroUse,
    };
    ReadyToPlay(_GAME_MODE::GATEBALL_COURT1);
    for (std::size_t i = 0; i < blockers.size(); ++i) {
        *blockers[i] = true;
        Click(2);
        *blockers[i] = false;
        EXPECT_EQ(GolfDocment::m_SenData.m_Ready_State.load(), 0) << i;
    }
    EXPECT_TRUE(m_Sensor->Writes().empty());
    GolfDocment::gUser.m_UserData[0].m_BallData.m_State = 11;  // moving
    Click(2);
    EXPECT_EQ(GolfDocment::m_SenData.m_Ready_State.load(), 0);
}

// Each event code is acted on once and cleared; a code outside the table is left alone.
TEST_F(KeysTest, EventCodesBecomeCommandsAndSounds) {
    struct Case {
        int code;
        Texts writes;
        std::size_t pauses;
        int sound;  // event sound slot, -1 none
    };
    const std::vector<Case> cases = {
        {1, {"MDRQ\r", "RLOFF\r"}, 2, 6},
        {2, {"MDST\r", "RLOFF\r"}, 1, 5},
        {3, {"RLON\r"}, 0, -1},
        {4, {"MDST\r"}, 0, -1},
        {5, {}, 0, 1},
        {6, {"RNGB\r"}, 0, -1},
        {100, {"MDST\r", "RLOFF\r"}, 1, 9},
        {7, {}, 0, -1},
    };
    ReadyToPlay(_GAME_MODE::GATEBALL_COURT1);
    const auto& voice = SoundManager::Instance()->m_Voice_Ready;
    for (const Case& c : cases) {
        m_Sensor->ClearWrites();
        m_Pauses.clear();
        m_Harness->ClearSounds();
        GolfDocment::m_SenData.m_Event_Num1 = c.code;
        Step();
        EXPECT_EQ(GolfDocment::m_SenData.m_Event_Num1.load(), c.code == 7 ? 7 : 0) << c.code;
        EXPECT_EQ(m_Sensor->Writes(), c.writes) << c.code;
        EXPECT_EQ(m_Pauses.size(), c.pauses) << c.code;
        for (int slot : {1, 5, 6, 9}) {
            EXPECT_EQ(EventSounds(slot), slot == c.sound ? 1 : 0) << c.code << " " << slot;
        }
        const std::vector<std::string> played = m_Harness->PlayedClips();
        EXPECT_EQ(std::count(played.begin(), played.end(), voice->name()), c.code == 3 ? 1 : 0)
            << c.code;
        EXPECT_EQ(s_MissBanners, c.code == 100 ? 1 : 0) << c.code;
        s_MissBanners = 0;
    }
    Step(4);
    EXPECT_EQ(GolfDocment::m_SenData.m_Event_Num1.load(), 7);
    EXPECT_TRUE(m_Sensor->Writes().empty());
}

// Event 100 without an active sensor sends nothing, but still plays sound 9 and shows the miss
// banner once.
TEST_F(KeysTest, MissWithoutASensorStillSoundsAndShowsTheBanner) {
    BootToLoop();
    GolfDocment::m_SenData.m_Event_Num1 = 100;
    Step();
    EXPECT_EQ(GolfDocment::m_SenData.m_Event_Num1.load(), 0);
    EXPECT_EQ(EventSounds(9), 1);
    EXPECT_EQ(s_MissBanners, 1);
    Step(4);
    EXPECT_EQ(s_MissBanners, 1);
}

// A code raised while an event is acted on (here during its pause) is not wiped: it waits for
// the next pass.
TEST_F(KeysTest, ACodeRaisedMeanwhileWaitsForTheNextPass) {
    ReadyToPlay(_GAME_MODE::GATEBALL_COURT1);
    m_OnPause = [] { GolfDocment::m_SenData.m_Event_Num1 = 3; };
    GolfDocment::m_SenData.m_Event_Num1 = 2;
    Step();
    m_OnPause = nullptr;
    EXPECT_EQ(GolfDocment::m_SenData.m_Event_Num1.load(), 3);
    EXPECT_EQ(m_Sensor->Writes(), (Texts{"MDST\r", "RLOFF\r"}));
    Step();
    EXPECT_EQ(GolfDocment::m_SenData.m_Event_Num1.load(), 0);
    EXPECT_EQ(m_Sensor->Writes(), (Texts{"MDST\r", "RLOFF\r", "RLON\r"}));
}

// In gateball practice with video on, arming starts the swing capture; a cancel stops it.
TEST_F(KeysTest, ArmingStartsTheSwingCaptureInPracticeWithVideoOn) {
    for (const auto& [mode, captures] : {std::pair{_GAME_MODE::GATEBALL_PRACTICE1, true},
                                         std::pair{_GAME_MODE::GATEBALL_COURT1, false}}) {
        TearDown();
        SetUp();
        // The video keeper sets the camera up at boot: a camera makes video usable.
        m_Harness->UseSyntheticCamera(1);
        PlatformInfo::SetSystemMemoryMB(2000);
        GolfDocment::gOption.m_Video_Active = true;
        ReadyToPlay(mode);
        ASSERT_TRUE(GolfDocment::gWebVideo.m_Active);
        GolfDocment::gWebVideo.m_RePlay_Active = true;
        Click(2);
        EXPECT_EQ(GolfDocment::gWebVideo.m_Capture_Save, captures);
        EXPECT_EQ(GolfDocment::gWebVideo.m_RePlay_Active, !captures);
        GolfDocment::gWebVideo.m_RePlay_Active = true;
        Click(2);
        EXPECT_FALSE(GolfDocment::gWebVideo.m_Capture_Save);
        EXPECT_FALSE(GolfDocment::gWebVideo.m_RePlay_Active);
    }
}

}  // namespace
