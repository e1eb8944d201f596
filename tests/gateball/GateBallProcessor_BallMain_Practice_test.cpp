/*
 * Checks what happens after a practice ball stops: the shot becomes a record of distances, speeds
 * and tempo, the switched items of the newest record are spoken, and a video replay may open.
 * Record fills the processor's copy of the shot, runs the stop event and returns the new entry,
 * while Activity installs a bridge that lists the speech calls. The speech tests read the last
 * entry of the shared result list, so a record has to exist before anything can be spoken.
 * Options, video switches and the activity are global state that each test sets for itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GateBallRig.h"
#include "platform/os/PlatformInfo.h"
#include "services/GolfLangString.h"
#include "shell/ActivityBridge.h"

namespace {

using namespace gateball_test;
using Calls = std::vector<std::pair<std::string, std::string>>;

constexpr int kPutter = 51;
constexpr int kIron = 27;

class PracticeTest : public GateBallRig {
  protected:
    void SetUp() override {
        GateBallRig::SetUp();
        Mode(_GAME_MODE::GATEBALL_PRACTICE1);
        // Shot position, stop position and cup lie on one line along z at 5, -3 and -5, so
        // expected distances can be read off as plain differences.
        m_Hole.m_HoleCup_Average = {0.0f, 0.0f, -5.0f};
        B(0).SetClub(kPutter);
        B(0).m_Shot_Pos = {0.0f, 0.035f, 5.0f};
        B(0).m_Move_Pos = {0.0f, 0.035f, -3.0f};
    }

    // The record of a shot with ball speed v and tempo counts c1 (down) and c2 (back).
    const GolfTempData01& Record(float v, int c1 = 0, int c2 = 0, bool checks = false) {
        // Cleared first, so that no value of an earlier record in the same test reaches the next
        // one.
        m_Main->m_ShotTaken = {};
        m_Main->m_ShotTaken.m_Speed_Ball = v;
        m_Main->m_ShotTaken.m_Angle_Side = -2.5f;
        m_Main->m_ShotTaken.m_SwingTempo_Count1 = c1;
        m_Main->m_ShotTaken.m_SwingTempo_Count2 = c2;
        m_Main->m_ShotTaken.m_SwingTempo_Check1 = checks;
        m_Main->m_ShotTaken.m_SwingTempo_Check2 = checks;
        m_Main->BallStopEvent_Practice1(m_Hole, B(0));
        // This refers to an element of the shared list, which the next call changes, so the tests
        // read a record before they make another.
        return GolfDocment::gTempMgr.PutResult_List.back();
    }

    // An activity that records its calls and speaks nothing.
    static ActivityBridge& Activity() {
        // The speaker is replaced by an empty function, so no sound engine is needed; the calls
        // are still listed by the bridge.
        ActivityBridgeHost::Options options;
        options.speaker = [](const SpeechUtterance&, const std::atomic<bool>&) {};
        GolfDocment::m_AndroidJavaObject = std::make_shared<ActivityBridge>(options);
        return *GolfDocment::m_AndroidJavaObject;
    }
};

TEST_F(PracticeTest, PutterSpeedFactorChangesJustAboveEachStep) {
    // Each step includes its upper bound: 4.15 still takes 1.174 and 4.151 already takes 1.173.
    // The pair around 10.93 checks the same rule at the upper end.
    EXPECT_FLOAT_EQ(GateBallProcessor_BallMain::PracticeSpeedFactor(4.15f), 1.174f);
    EXPECT_FLOAT_EQ(GateBallProcessor_BallMain::PracticeSpeedFactor(4.151f), 1.173f);
    EXPECT_FLOAT_EQ(GateBallProcessor_BallMain::PracticeSpeedFactor(0.0f), 1.174f);
    EXPECT_FLOAT_EQ(GateBallProcessor_BallMain::PracticeSpeedFactor(10.93f), 0.924f);
    EXPECT_FLOAT_EQ(GateBallProcessor_BallMain::PracticeSpeedFactor(10.931f), 0.917f);
    EXPECT_FLOAT_EQ(GateBallProcessor_BallMain::PracticeSpeedFactor(5.0f), 1.119f);
}

TEST_F(PracticeTest, RecordHoldsDistancesAndSpeeds) {
    const GolfTempData01& r = Record(5.0f);
    EXPECT_EQ(r.m_Club, kPutter);
    ExpectNear(r.m_Shot_Pos, {0.0f, 0.035f, 5.0f}, "shot");
    EXPECT_FLOAT_EQ(r.m_Shot_AngleSide, -2.5f);
    EXPECT_NEAR(r.m_Shot_DistHole, 10.0f, 1e-5f);
    EXPECT_NEAR(r.m_Shot_HoleCupHeight, 0.013f, 1e-6f);
    ExpectNear(r.m_Stop_Pos, {0.0f, 0.035f, -3.0f}, "stop");
    EXPECT_NEAR(r.m_Stop_DistMove, 8.0f, 1e-5f);
    EXPECT_NEAR(r.m_Stop_DistRemain, 2.0f, 1e-5f);
    // The signed form of the remaining distance: a ball that stops 2 m short of the cup gives -2.
    EXPECT_NEAR(r.m_Stop_DistRemainEx, -2.0f, 1e-5f);
    // The factor for speed 5 is 1.119, and 5 x 1.119 x 0.99 = 5.53905.
    EXPECT_NEAR(r.m_Shot_SpeedBall, 5.53905f, 1e-5f);
    // The club speed is the ball speed divided by a varying number from 1.01 to 1.05, so only a
    // range can be checked, here about 5.275 to 5.484.
    EXPECT_GE(r.m_Shot_SpeedClub, 5.53905f / 1.05f - 1e-5f);
    EXPECT_LE(r.m_Shot_SpeedClub, 5.53905f / 1.01f + 1e-5f);

    // A holed ball is recorded at the cup and not at its last position, so the distance grows from
    // 8 to the full 10 and nothing remains.
    B(0).m_StopEvent_HoleIn = true;
    const GolfTempData01& holed = Record(5.0f);
    ExpectNear(holed.m_Stop_Pos, {0.0f, 0.0f, -5.0f}, "holed");
    EXPECT_NEAR(holed.m_Stop_DistMove, 10.0f, 1e-5f);
    EXPECT_FLOAT_EQ(holed.m_Stop_DistRemain, 0.0f);
    EXPECT_FLOAT_EQ(holed.m_Stop_DistRemainEx, 0.0f);
}

TEST_F(PracticeTest, PutterTempoIsValidFromPointSevenToTen) {
    struct Case {
        int down;
        int back;
        bool valid;
        float ratio;
    };
    // The ratio is back divided by down, with both limits included: 7/10 = 0.7 and 10/1 = 10 pass,
    // 6/10 and 11/1 fail. The check flags stay false throughout, so the putter does not depend on
    // them. An invalid tempo leaves ratio and times at 0.
    const std::vector<Case> cases = {
        {60, 120, true, 2.0f}, {10, 7, true, 0.7f},  {1, 10, true, 10.0f},
        {10, 6, false, 0.0f},  {1, 11, false, 0.0f}, {60, 0, false, 0.0f},
    };
    for (const Case& c : cases) {
        const GolfTempData01& r = Record(3.0f, c.down, c.back);
        const std::string at = std::to_string(c.down) + "/" + std::to_string(c.back);
        EXPECT_EQ(r.m_Tempo_Check, c.valid) << at;
        EXPECT_NEAR(r.m_Tempo_Ratio, c.ratio, 1e-5f) << at;
        // One count lasts 0.005 s, so 60 down and 120 back are 0.3 s and 0.6 s.
        EXPECT_NEAR(r.m_Tempo_TimeBack, c.valid ? c.back * 0.005f : 0.0f, 1e-6f) << at;
        EXPECT_NEAR(r.m_Tempo_TimeDown, c.valid ? c.down * 0.005f : 0.0f, 1e-6f) << at;
    }
}

TEST_F(PracticeTest, OtherClubsNeedBothTempoChecksAndAFloorForShortSwings) {
    B(0).SetClub(kIron);
    // The putter's plain conversion would give 0.3 s and 1.0 s here; other clubs are expected to
    // differ from it. The ratio is taken from the adjusted times, 0.9 / 0.4 = 2.25.
    const GolfTempData01& r = Record(10.0f, 60, 200, true);  // down 0.4 s, back 0.9 s
    EXPECT_TRUE(r.m_Tempo_Check);
    EXPECT_NEAR(r.m_Tempo_TimeDown, 0.4f, 1e-5f);
    EXPECT_NEAR(r.m_Tempo_TimeBack, 0.9f, 1e-5f);
    EXPECT_NEAR(r.m_Tempo_Ratio, 2.25f, 1e-5f);
    EXPECT_NEAR(r.m_Shot_SpeedBall, 11.2f, 1e-5f);

    // Random values are handed out in the order they are drawn, so this list depends on the order
    // of the draws in the code. Counts of 10 and 20 are so short that the two floors replace the
    // times.
    h.ScriptRandom({1.3f, 0.25f, 0.45f});  // club speed divisor, down floor, back floor
    const GolfTempData01& floored = Record(10.0f, 10, 20, true);
    EXPECT_NEAR(floored.m_Shot_SpeedClub, 11.2f / 1.3f, 1e-4f);
    EXPECT_NEAR(floored.m_Tempo_TimeDown, 0.25f, 1e-6f);
    EXPECT_NEAR(floored.m_Tempo_TimeBack, 0.45f, 1e-6f);

    // The same counts as in the first record, but without the check flags the tempo is invalid.
    EXPECT_FALSE(Record(10.0f, 60, 200, false).m_Tempo_Check);
}

TEST_F(PracticeTest, TheEleventhRecordDropsTheOldest) {
    // Shots are numbered 0 to 10 by their x, so after the eleventh the list must run from 1 to 10.
    for (int shot = 0; shot < 11; ++shot) {
        B(0).m_Shot_Pos = {static_cast<float>(shot), 0.035f, 5.0f};
        Record(3.0f);
    }
    const auto& list = GolfDocment::gTempMgr.PutResult_List;
    ASSERT_EQ(list.size(), 10u);
    EXPECT_FLOAT_EQ(list.front().m_Shot_Pos.x, 1.0f);
    EXPECT_FLOAT_EQ(list.back().m_Shot_Pos.x, 10.0f);
}

TEST_F(PracticeTest, NoRecordOutsidePractice) {
    Mode(_GAME_MODE::GATEBALL_COURT1);
    m_Main->BallStopEvent_Practice1(m_Hole, B(0));
    EXPECT_TRUE(GolfDocment::gTempMgr.PutResult_List.empty());
}

TEST_F(PracticeTest, SpeechSaysTheSwitchedItemsInTheLanguage) {
    ActivityBridge& activity = Activity();
    GolfDocment::gPlay.SetLangMode(1);
    GolfDocment::gOption.m_DistUnit = 0;
    GolfDocment::gOption.m_TTS_MoveDistance1 = true;
    const GolfTempData01& r = Record(3.0f);
    m_Main->BallStateStop_TTSPlay();
    // The phrase is built with the same function the processor uses, so this test checks which
    // item is spoken and in which order the calls are made, not the wording.
    const std::string phrase = GolfLangString::TTS_MoveDistance(1, r.m_Stop_DistMove, 0);
    EXPECT_EQ(activity.calls(), (Calls{{"TTS_Pitch", "10"},
                                       {"TTS_SpeechRate", "9"},
                                       {"TTS_SetLang", "KOREAN"},
                                       {"TTS_Play", phrase}}));
}

TEST_F(PracticeTest, TouchPlayNeverSpeaksTheTempo) {
    ActivityBridge& activity = Activity();
    GolfDocment::gOption.m_TTS_SwingTempo = true;
    Record(3.0f, 60, 120);
    GolfDocment::gOption.m_BlueTooth_LinkPlay = false;
    m_Main->BallStateStop_TTSPlay();
    EXPECT_TRUE(activity.calls().empty());

    // Nothing but the link switch changes, and the same record is now spoken; 120 / 60 gives the
    // text "2.0".
    GolfDocment::gOption.m_BlueTooth_LinkPlay = true;
    m_Main->BallStateStop_TTSPlay();
    ASSERT_FALSE(activity.calls().empty());
    EXPECT_EQ(activity.calls().back(), (std::pair<std::string, std::string>{
                                           "TTS_Play", GolfLangString::TTS_SwingTempo(0, "2.0")}));
}

TEST_F(PracticeTest, NothingIsSpokenWithoutActivityRecordOrOnTheDesktopEditor) {
    GolfDocment::gOption.m_TTS_MoveDistance1 = true;
    m_Main->BallStateStop_TTSPlay();  // no record, no activity: nothing to do
    Record(3.0f);
    m_Main->BallStateStop_TTSPlay();  // no activity
    ActivityBridge& activity = Activity();
    PlatformInfo::SetKind(PlatformKind::DevelopmentHost);
    m_Main->BallStateStop_TTSPlay();
    // The platform kind is global, so it is put back before the next test runs.
    PlatformInfo::SetKind(PlatformKind::Device);
    EXPECT_TRUE(activity.calls().empty());
}

TEST_F(PracticeTest, StraightShotsAreSpokenAsStraight) {
    ActivityBridge& activity = Activity();
    GolfDocment::gOption.m_TTS_AngleSide = true;
    Record(3.0f);
    // Written straight into the record, because Record itself uses -2.5. With one decimal -0.04
    // becomes "0.0", which has to be spoken as straight and not as a side.
    GolfDocment::gTempMgr.PutResult_List.back().m_Shot_AngleSide = -0.04f;
    m_Main->BallStateStop_TTSPlay();
    ASSERT_FALSE(activity.calls().empty());
    EXPECT_EQ(activity.calls().back().second,
              GolfLangString::TTS_AngleSide(0, false, -0.04f, "0.0"));
}

TEST_F(PracticeTest, ReplayOpensOnlyWithCameraSwitchesAndAWindow) {
    if (!SceneManager::IsRegistered(GateBallProcessor_BallMain::kVideoScene)) {
        SceneManager::Register(GateBallProcessor_BallMain::kVideoScene,
                               [] { GameObject::Create("VideoFixture"); });
    }
    GolfVideoMgr& video = GolfDocment::gWebVideo;
    GolfOption& option = GolfDocment::gOption;
    // The conditions are added one at a time, and the replay flag must stay false until the last
    // is met.
    video.m_Active = true;
    option.m_Video_Active = true;
    option.m_Video_PlayAuto = true;
    m_Main->BallStateStop_VideoCheck();
    EXPECT_FALSE(video.m_RePlay_Auto) << "no replay window";
    video.m_RePlay_Active = true;
    option.m_Video_PlayAuto = false;
    m_Main->BallStateStop_VideoCheck();
    EXPECT_FALSE(video.m_RePlay_Auto) << "automatic replay off";
    option.m_Video_PlayAuto = true;
    m_Main->BallStateStop_VideoCheck();
    EXPECT_TRUE(video.m_RePlay_Auto);
    // The scene appears only once a frame has run, so the step must come before the check.
    h.Step();
    EXPECT_TRUE(SceneManager::IsLoaded(GateBallProcessor_BallMain::kVideoScene));
}

// With a replay window and automatic replay on, each of the other conditions alone keeps the
// replay closed: a usable camera, video on, gateball practice.
TEST_F(PracticeTest, ReplayStaysClosedWithoutCameraVideoOrPractice) {
    struct Case {
        const char* name;
        bool usable;
        bool videoOn;
        _GAME_MODE mode;
    };
    const Case cases[] = {
        {"camera unusable", false, true, _GAME_MODE::GATEBALL_PRACTICE1},
        {"video off", true, false, _GAME_MODE::GATEBALL_PRACTICE1},
        {"court match", true, true, _GAME_MODE::GATEBALL_COURT1},
    };
    for (const Case& c : cases) {
        Fresh();
        // Mode and switches are set after Fresh, so each case states its own conditions and
        // differs from a working setup in just one of them.
        Mode(c.mode);
        GolfVideoMgr& video = GolfDocment::gWebVideo;
        video.m_Active = c.usable;
        video.m_RePlay_Active = true;
        GolfDocment::gOption.m_Video_Active = c.videoOn;
        GolfDocment::gOption.m_Video_PlayAuto = true;
        m_Main->BallStateStop_VideoCheck();
        h.Step();
        EXPECT_FALSE(video.m_RePlay_Auto) << c.name;
        EXPECT_FALSE(SceneManager::IsLoaded(GateBallProcessor_BallMain::kVideoScene)) << c.name;
    }
}

}  // namespace
