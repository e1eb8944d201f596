/*
 * Checks the golf result panels by what a player would read: a record goes into the shared result
 * list, a frame runs, and texts, sign marks, colours and positions are compared. Options,
 * language, sensor state and popups are globals in GolfDocment, so a test sets them before it
 * builds the panels or runs the frame that must see them. PlainResultTest covers the two panels
 * with numbers and sign marks, RowResultTest the two made of caption and value rows that can be
 * tapped. Slides advance by the time passed to Frame, which makes their positions exact.
 */
#include <gtest/gtest.h>

#include <array>

#include "ReadoutFixture.h"
#include "hud/GameModeDlg_Result1.h"
#include "hud/GameModeDlg_Result2.h"
#include "hud/GameModeDlg_Result3.h"
#include "hud/GameModeDlg_Result4.h"
#include "hud/GolfReadoutPanels.h"
#include "platform/widgets/Image.h"

namespace readout_test {
namespace {

// Gives the index of the one active mark. With none or several active it gives a negative number
// that also tells how many there were: none gives -1, two give -3, so the result cannot be taken
// for an index.
int ShownMark(const auto& marks) {
    int shown = -1;
    int count = 0;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (marks[i].get()->activeSelf()) {
            shown = static_cast<int>(i);
            ++count;
        }
    }
    return count == 1 ? shown : -1 - count;
}

class PlainResultTest : public ReadoutTest {
  protected:
    // Captions are read straight after this call, before a frame has run, so a test sets the units
    // first.
    void BuildPanels() {
        Build([this](Transform* canvas) {
            m_R1 =
                GolfReadoutPanels::AddResult1(PanelObject(canvas, "m_DlgResult1", {0.0f, -250.0f}));
            m_R2 =
                GolfReadoutPanels::AddResult2(PanelObject(canvas, "m_DlgResult2", {0.0f, 150.0f}));
        });
    }
    // Distance below the shown position: 0 at rest, positive while lowered, negative once the
    // slide has run past its end.
    float Lowered(const GameModeDlg_ResultSlide* panel) const {
        return panel->m_ShowAniPos.y - panel->transform()->localPosition().y;
    }
    GameModeDlg_Result1* m_R1 = nullptr;
    GameModeDlg_Result2* m_R2 = nullptr;
};

TEST_F(PlainResultTest, ValuesInTheirUnitsWithTheirMarks) {
    auto& option = GolfDocment::gOption;
    option.m_DistUnit = 2;
    option.m_SpeedUnit_Ball = 0;
    option.m_SpeedUnit_Club = 1;
    BuildPanels();
    EXPECT_EQ(TextOf(m_R1->m_DistanceCap[0]), "( yd )");
    EXPECT_EQ(TextOf(m_R2->m_DistCap[1]), "( yd )");
    EXPECT_EQ(TextOf(m_R1->m_SpeedBallCap[1]), "( km/h )");
    EXPECT_EQ(TextOf(m_R2->m_SpeedClubCap[0]), "( mph )");
    GolfTempData01 r;
    // The record holds metres and metres per second. Its two pairs of speeds differ, so the
    // expected text tells which pair a panel read: Result1 takes the m_ShotEx values, Result2 the
    // m_Shot values.
    r.m_Stop_DistMove = 10.0f;
    r.m_Shot_AngleSide = -2.36f;
    r.m_Shot_AngleUp = 12.34f;
    r.m_Shot_SpeedBall = 10.0f;
    r.m_Shot_SpeedClub = 20.0f;
    r.m_ShotEx_SpeedBall = 60.0f;
    r.m_ShotEx_SpeedClub = 40.0f;
    r.m_Shot_SpinBack = 2999.6f;
    r.m_Shot_SpinSide = -250.0f;
    AddResult(r);
    Frame();
    // 10 m is 10.936 yd, which Result1 rounds to one decimal and Result2 to two.
    EXPECT_EQ(TextOf(m_R1->m_DistanceNum[1]), "10.9");
    EXPECT_EQ(TextOf(m_R2->m_DistNum[0]), "10.94");
    EXPECT_EQ(TextOf(m_R1->m_AngleSideNum[1]), "-2.4");
    // Mark 2 stands for a negative value, mark 1 for a positive one and mark 0 for zero.
    EXPECT_EQ(ShownMark(m_R1->m_AngleSideImg), 2);
    EXPECT_EQ(TextOf(m_R2->m_AngleSideNum[1]), "-2.4");
    EXPECT_EQ(ShownMark(m_R2->m_AngleSideImg), 2);
    EXPECT_EQ(TextOf(m_R1->m_AngleUpNum[1]), "12.3");
    // 60 m/s times 3.6 is 216.0 km/h, and 40 m/s is 89.5 mph.
    EXPECT_EQ(TextOf(m_R1->m_SpeedBallNum[1]), "216.0");  // the record's own speed, km/h
    EXPECT_EQ(TextOf(m_R1->m_SpeedClubNum[1]), "89.5");   // mph
    // 10 * 0.65 * 3.6 is 23.4 km/h; 20 * 0.65 is 13 m/s, or 29.1 mph.
    EXPECT_EQ(TextOf(m_R2->m_SpeedBallNum[1]), "23.4");   // 0.65 of the stored speed
    EXPECT_EQ(TextOf(m_R2->m_SpeedClubNum[1]), "29.1");
    EXPECT_EQ(TextOf(m_R1->m_SpinBackNum[1]), "3000");
    EXPECT_EQ(ShownMark(m_R1->m_SpinBackImg), 1);
    EXPECT_EQ(TextOf(m_R1->m_SpinSideNum[1]), "-250");
    EXPECT_EQ(ShownMark(m_R1->m_SpinSideImg), 2);

    // The long drive's ball at 60 m/s in mph; straight and spinless shots show marks 0 and 1.
    option.m_SpeedUnit_Ball = 1;
    // The record is changed where it lies in the list. The next frame shows the change, because
    // the panels read the newest result again instead of keeping what they showed.
    GolfDocment::gTempMgr.PutResult_List.back().m_Shot_AngleSide = 0.0f;
    GolfDocment::gTempMgr.PutResult_List.back().m_Shot_SpinBack = 0.0f;
    GolfDocment::gTempMgr.PutResult_List.back().m_Shot_SpinSide = 0.01f;
    Frame();
    EXPECT_EQ(TextOf(m_R1->m_SpeedBallNum[0]), "134.2");
    EXPECT_EQ(ShownMark(m_R1->m_AngleSideImg), 0);
    EXPECT_EQ(ShownMark(m_R1->m_SpinBackImg), 0);
    // The mark follows the sign of the value before rounding, so 0.01 gets the positive mark
    // although its number reads 0.
    EXPECT_EQ(ShownMark(m_R1->m_SpinSideImg), 1);
    EXPECT_EQ(TextOf(m_R1->m_SpinSideNum[1]), "0");
    // The setters take model units; the scaled ones show 0.65 of the speed.
    m_R1->SpeedClub_SetNum(10.0f);
    EXPECT_EQ(TextOf(m_R1->m_SpeedClubNum[1]), "14.5");
    m_R1->Distance_SetNum(100.0f);
    EXPECT_EQ(TextOf(m_R1->m_DistanceNum[1]), "109.4");
}

TEST_F(PlainResultTest, AnUnknownSpeedUnitIsMetresPerSecond) {
    // 7 is outside the known units and falls back to m/s, while 3 is a known one and reads ft/s.
    // The number falls back with the caption: 10 * 0.65 is 6.5 with no further factor.
    GolfDocment::gOption.m_SpeedUnit_Ball = 7;
    GolfDocment::gOption.m_SpeedUnit_Club = 3;
    GolfDocment::gOption.m_DistUnit = 0;
    BuildPanels();
    EXPECT_EQ(TextOf(m_R1->m_SpeedBallCap[0]), "( m/s )");
    EXPECT_EQ(TextOf(m_R1->m_SpeedClubCap[0]), "( ft/s )");
    EXPECT_EQ(TextOf(m_R1->m_DistanceCap[0]), "( m )");
    GolfTempData01 r;
    r.m_Shot_SpeedBall = 10.0f;
    AddResult(r);
    Frame();
    EXPECT_EQ(TextOf(m_R2->m_SpeedBallNum[0]), "6.5");
}

TEST_F(PlainResultTest, EmptyListParksThePanelsAndTheSlideIsNotClamped) {
    BuildPanels();
    Frame();
    // Without a result the panels are moved away, not switched off: the object is still active
    // below. Blank numbers hold a single space.
    EXPECT_FLOAT_EQ(Lowered(m_R1), GameModeDlg_Result1::kParked);
    EXPECT_FLOAT_EQ(Lowered(m_R2), GameModeDlg_Result2::kParked);
    for (const auto* value : {&m_R1->m_DistanceNum, &m_R1->m_AngleSideNum, &m_R1->m_AngleUpNum,
                              &m_R1->m_SpeedBallNum, &m_R1->m_SpeedClubNum, &m_R1->m_SpinBackNum,
                              &m_R1->m_SpinSideNum, &m_R2->m_DistNum, &m_R2->m_SpeedClubNum}) {
        EXPECT_EQ(TextOf((*value)[0]), " ");
    }
    EXPECT_EQ(ShownMark(m_R1->m_AngleSideImg), 0);
    EXPECT_EQ(ShownMark(m_R1->m_SpinBackImg), 0);
    EXPECT_EQ(ShownMark(m_R1->m_SpinSideImg), 0);
    EXPECT_TRUE(m_R1->gameObject()->activeSelf());

    // The first frame that wants them shown starts from the whole slide below.
    AddResult({});
    // One 1/60 s step of the 1 s slide leaves 100 * 59/60 = 98.33 for Result1 and 120 * 59/60 =
    // 118 for Result2.
    Frame(1.0f / 60.0f);
    EXPECT_NEAR(Lowered(m_R1), 100.0f * (1.0f - 1.0f / 60.0f), 1e-3f);
    EXPECT_NEAR(Lowered(m_R2), 120.0f * (1.0f - 1.0f / 60.0f), 1e-3f);

    // Parked again, then one 1.5 s frame ends the slide half a slide past its end.
    GolfDocment::gTempMgr.PutResult_ListClear();
    Frame();
    AddResult({});
    // The offset is the slide length times (1 - elapsed seconds), so 1.5 s gives 100 * -0.5 = -50
    // and 120 * -0.5 = -60. A clamp at the end would make both 0.
    Frame(1.5f);
    EXPECT_NEAR(Lowered(m_R1), -50.0f, 1e-3f);
    EXPECT_NEAR(Lowered(m_R2), -60.0f, 1e-3f);
    EXPECT_FALSE(m_R1->m_ShowAniMove);
    Frame(1.0f);
    EXPECT_NEAR(Lowered(m_R1), -50.0f, 1e-3f);  // stays where the slide ended

    // The armed sensor slides them down; the score card is not consulted.
    GolfDocment::gViewDlg.m_Pop_ScoreCard = true;
    Frame(0.5f);
    EXPECT_NEAR(Lowered(m_R1), -50.0f, 1e-3f);
    GolfDocment::m_SenData.m_Ready_State.store(2);
    // The way down is timed from the shown position and not from -50: 0.5 s gives 50, and 1.25 s
    // in total gives 125, beyond the slide's length of 100.
    Frame(0.5f);
    EXPECT_NEAR(Lowered(m_R1), 50.0f, 1e-3f);
    Frame(0.75f);
    EXPECT_NEAR(Lowered(m_R1), 125.0f, 1e-3f);
    EXPECT_FALSE(m_R1->m_ShowAniMove);
    // Without a play user only the sensor counts.
    GolfDocment::m_SenData.m_Ready_State.store(0);
    // The ball is not ready and there is no play user, yet the panel returns. A quarter second
    // into the new slide gives 100 * 0.75 = 75, counted from the full slide and not from the 125
    // reached before.
    SetReady(false);
    GolfDocment::gUser.UserPlay_SetSlot(-1);
    Frame(0.25f);
    EXPECT_TRUE(m_R1->m_ShowAni);
    EXPECT_NEAR(Lowered(m_R1), 75.0f, 1e-3f);
}

class RowResultTest : public ReadoutTest {
  protected:
    // Result3 comes with the practice panels and is found by its component type. ASSERT_NE returns
    // from the function it stands in, so this helper has to return void.
    void BuildPanels() {
        Build([this](Transform* canvas) {
            GolfReadoutPanels::AddPuttingPracticePanels(canvas->gameObject());
            GolfReadoutPanels::AddResult4(canvas);
            m_R3 = canvas->gameObject()->GetComponentInChildren<GameModeDlg_Result3>();
            m_R4 = canvas->gameObject()->GetComponentInChildren<GameModeDlg_Result4>();
        });
        ASSERT_NE(m_R3, nullptr);
        ASSERT_NE(m_R4, nullptr);
    }
    // Through the 1 s slide in.
    void SlideIn() {
        // Three half-second steps make 1.5 s, more than the slide takes. Row taps are refused
        // until m_AniUse is false.
        Frame(0.5f, 3);
        ASSERT_TRUE(Shown(m_R3->m_Mesh));
        ASSERT_FALSE(m_R3->m_AniUse);
    }
    static GolfTempData01 Record() {
        GolfTempData01 r;
        r.m_Stop_DistMove = 10.0f;
        r.m_Stop_DistRemain = 2.5f;
        r.m_Shot_AngleSide = -2.36f;
        r.m_Shot_SpeedBall = 10.0f;
        r.m_Shot_SpeedClub = 20.0f;
        r.m_Tempo_Check = true;
        r.m_Tempo_TimeBack = 0.9f;
        r.m_Tempo_TimeDown = 0.3f;
        // The stored ratio differs a little from 0.9 / 0.3 = 3, but both read 3.0 at one decimal.
        r.m_Tempo_Ratio = 2.96f;
        return r;
    }
    // A row holds its caption at 0 and its value at 1; the switch colour is read from the value.
    static Color ColourOf(const GameModeDlg_ReadoutRows::Row& row) { return row[1].get()->color(); }
    GameModeDlg_Result3* m_R3 = nullptr;
    GameModeDlg_Result4* m_R4 = nullptr;
};

TEST_F(RowResultTest, RowsShowTheNewestResultInTheirUnits) {
    auto& option = GolfDocment::gOption;
    option.m_DistUnit = 2;
    option.m_SpeedUnit_Ball = 0;
    option.m_SpeedUnit_Club = 1;
    BuildPanels();
    SlideIn();
    // Without a record: the empty values.
    EXPECT_EQ(TextOf(m_R3->m_Dist[1]), "0.00");
    EXPECT_EQ(TextOf(m_R3->m_SpeedBall[1]), "0.0");
    EXPECT_EQ(TextOf(m_R4->m_AngleSide[1]), "0.0");
    EXPECT_EQ(TextOf(m_R4->m_TempoTime[0]), "0.00 sec");
    EXPECT_EQ(TextOf(m_R3->m_Dist[0]), "Distance");
    EXPECT_EQ(TextOf(m_R4->m_Dist2[0]), "GOAL POLE");

    AddResult(Record());
    Frame();
    // Distance unit 2 means feet in these rows: 10 m is 32.81 ft and 2.5 m is 8.20 ft. The plain
    // result panels show yards for the same option value.
    EXPECT_EQ(TextOf(m_R3->m_Dist[1]), "32.81 <size=20>ft</size>");
    EXPECT_EQ(TextOf(m_R4->m_Dist1[1]), "32.81 <size=20>ft</size>");
    EXPECT_EQ(TextOf(m_R4->m_Dist2[1]), "8.20 <size=20>ft</size>");
    EXPECT_EQ(TextOf(m_R3->m_SpeedBall[1]), "23.4 <size=20>km/h</size>");
    EXPECT_EQ(TextOf(m_R3->m_SpeedClub[1]), "29.1 <size=20>mph</size>");
    // The side is told by a letter and the number drops its sign, so -2.36 reads L 2.4.
    EXPECT_EQ(TextOf(m_R3->m_AngleSide[1]), "L 2.4");
    EXPECT_EQ(TextOf(m_R4->m_AngleSide[1]), "L 2.4");
    EXPECT_EQ(TextOf(m_R3->m_Tempo[1]), "3.0");  // back over down
    EXPECT_EQ(TextOf(m_R4->m_Tempo[1]), "3.0");  // the stored ratio
    // Tempo times and gauge belong to the base type, so one loop covers both panels; the casts
    // give the list a single element type. The gauge value 0.75 equals 0.9 / (0.9 + 0.3).
    for (const GameModeDlg_ReadoutRows* panel : {static_cast<GameModeDlg_ReadoutRows*>(m_R3),
                                                 static_cast<GameModeDlg_ReadoutRows*>(m_R4)}) {
        EXPECT_EQ(TextOf(panel->m_TempoTime[0]), "0.90 sec");
        EXPECT_EQ(TextOf(panel->m_TempoTime[1]), "0.30 sec");
        EXPECT_FLOAT_EQ(panel->m_TempoGauge.get()->fillAmount(), 0.75f);
    }

    auto& newest = GolfDocment::gTempMgr.PutResult_List.back();
    // Clearing m_Tempo_Check empties tempo, times and gauge although the record still holds its
    // times. An angle of 0.04 reads 0.0 and has no side letter.
    newest.m_Tempo_Check = false;
    newest.m_Shot_AngleSide = 0.04f;
    option.m_DistUnit = 0;
    Frame();
    EXPECT_EQ(TextOf(m_R3->m_AngleSide[1]), "0.0");
    EXPECT_EQ(TextOf(m_R3->m_Tempo[1]), "0.0");
    EXPECT_EQ(TextOf(m_R4->m_TempoTime[1]), "0.00 sec");
    EXPECT_FLOAT_EQ(m_R3->m_TempoGauge.get()->fillAmount(), 0.0f);
    EXPECT_EQ(TextOf(m_R3->m_Dist[1]), "10.00 <size=20>m</size>");

    newest.m_Shot_AngleSide = 2.36f;
    // The next frame takes up the language without a rebuild, in the caption and in the side word
    // of the value.
    GolfDocment::gPlay.SetLangMode(2);
    Frame();
    EXPECT_EQ(TextOf(m_R3->m_AngleSide[1]), "右 2.4");
    EXPECT_EQ(TextOf(m_R3->m_AngleSide[0]), "フェース角度");
}

TEST_F(RowResultTest, CaptionsByLanguage) {
    // Expected captions by language number, in the order of rows3 and rows4 below. Number 9 gives
    // the same words as 0. In language 4 Result3 translates just its distance caption, while
    // Result4 has words of its own for its four rows.
    const struct {
        int lang;
        std::array<const char*, 5> result3;  // distance, angle, ball, club, tempo
        std::array<const char*, 4> result4;  // moved, goal pole, angle, tempo
    } cases[] = {
        {0,
         {"Distance", "ANGLE", "BALL SPEED", "CLUB SPEED", "TEMPO"},
         {"DISTANCE", "GOAL POLE", "ANGLE", "TEMPO"}},
        {1,
         {"거리", "각도", "볼 스피드", "클럽 스피드", "템포"},
         {"이동거리", "골폴", "각도", "템포"}},
        {3,
         {"距离", "角度", "球速度", "杆头速度", "滕波"},
         {"移动距离", "目标极地", "角度", "速度"}},
        {4,
         {"距離", "ANGLE", "BALL SPEED", "CLUB SPEED", "TEMPO"},
         {"移動距離", "目標極地", "角度", "速度"}},
        {9,
         {"Distance", "ANGLE", "BALL SPEED", "CLUB SPEED", "TEMPO"},
         {"DISTANCE", "GOAL POLE", "ANGLE", "TEMPO"}},
    };
    for (const auto& c : cases) {
        GolfDocment::gPlay.SetLangMode(c.lang);
        BuildPanels();
        SlideIn();
        // BuildPanels sets m_R3 and m_R4 anew in each round, so the row pointers are gathered
        // after it and not kept for the next.
        const std::array<const GameModeDlg_ReadoutRows::Row*, 5> rows3{
            &m_R3->m_Dist, &m_R3->m_AngleSide, &m_R3->m_SpeedBall, &m_R3->m_SpeedClub,
            &m_R3->m_Tempo};
        const std::array<const GameModeDlg_ReadoutRows::Row*, 4> rows4{
            &m_R4->m_Dist1, &m_R4->m_Dist2, &m_R4->m_AngleSide, &m_R4->m_Tempo};
        for (std::size_t i = 0; i < rows3.size(); ++i) {
            EXPECT_EQ(TextOf((*rows3[i])[0]), c.result3[i]) << c.lang << " " << i;
        }
        for (std::size_t i = 0; i < rows4.size(); ++i) {
            EXPECT_EQ(TextOf((*rows4[i])[0]), c.result4[i]) << c.lang << " " << i;
        }
    }
}

TEST_F(RowResultTest, RowTapsSwitchTheReadOutsExceptWhileSliding) {
    BuildPanels();
    auto& option = GolfDocment::gOption;
    EXPECT_EQ(ColourOf(m_R3->m_Dist), m_R3->m_Color2);
    // During the slide in: nothing, not even the click.
    Frame(0.5f);
    ASSERT_TRUE(m_R3->m_AniUse);
    m_R3->ButClick_MoveDistance();
    m_R4->ButClick_MoveDistance2();
    EXPECT_EQ(Clicks(), 0);
    EXPECT_FALSE(option.m_TTS_MoveDistance1);
    EXPECT_FALSE(option.m_TTS_MoveDistance2);
    Frame(0.5f, 2);
    ASSERT_FALSE(m_R3->m_AniUse);

    // One tap and what it must change: the option flag, the row whose value is recoloured, and the
    // panel that owns the two colours. The lambdas capture nothing, so they convert to plain
    // function pointers.
    struct Tap {
        void (*tap)(GameModeDlg_Result3*, GameModeDlg_Result4*);
        bool* flag;
        const GameModeDlg_ReadoutRows::Row* row;
        const GameModeDlg_ReadoutRows* panel;
    };
    const Tap taps[] = {
        {[](GameModeDlg_Result3* p, GameModeDlg_Result4*) { p->ButClick_MoveDistance(); },
         &option.m_TTS_MoveDistance1, &m_R3->m_Dist, m_R3},
        {[](GameModeDlg_Result3* p, GameModeDlg_Result4*) { p->ButClick_AngleSide(); },
         &option.m_TTS_AngleSide, &m_R3->m_AngleSide, m_R3},
        {[](GameModeDlg_Result3* p, GameModeDlg_Result4*) { p->ButClick_BallSpeed(); },
         &option.m_TTS_BallSpeed, &m_R3->m_SpeedBall, m_R3},
        {[](GameModeDlg_Result3* p, GameModeDlg_Result4*) { p->ButClick_ClubSpeed(); },
         &option.m_TTS_ClubSpeed, &m_R3->m_SpeedClub, m_R3},
        {[](GameModeDlg_Result3* p, GameModeDlg_Result4*) { p->ButClick_SwingTempo(); },
         &option.m_TTS_SwingTempo, &m_R3->m_Tempo, m_R3},
        {[](GameModeDlg_Result3*, GameModeDlg_Result4* p) { p->ButClick_MoveDistance1(); },
         &option.m_TTS_MoveDistance1, &m_R4->m_Dist1, m_R4},
        {[](GameModeDlg_Result3*, GameModeDlg_Result4* p) { p->ButClick_MoveDistance2(); },
         &option.m_TTS_MoveDistance2, &m_R4->m_Dist2, m_R4},
        {[](GameModeDlg_Result3*, GameModeDlg_Result4* p) { p->ButClick_AngleSide(); },
         &option.m_TTS_AngleSide, &m_R4->m_AngleSide, m_R4},
    };
    int clicks = 0;
    for (const Tap& t : taps) {
        // The flag is read before the tap because two flags are shared: m_TTS_MoveDistance1 and
        // m_TTS_AngleSide go on through Result3 and off again through Result4. The colour must
        // match right after the tap, with no frame between.
        const bool before = *t.flag;
        t.tap(m_R3, m_R4);
        EXPECT_EQ(Clicks(), ++clicks);
        EXPECT_EQ(*t.flag, !before);
        EXPECT_EQ(ColourOf(*t.row), *t.flag ? t.panel->m_Color1 : t.panel->m_Color2);
    }
    // A row by its touch area.
    ASSERT_TRUE(h_.TapWidget("Canvas/ReadoutPanels/Result3Holder/Result3/Row0"));
    EXPECT_EQ(Clicks(), ++clicks);
    EXPECT_TRUE(option.m_TTS_MoveDistance1);
    EXPECT_FALSE(std::filesystem::exists(m_Data / "Option.txt"));
}

TEST_F(RowResultTest, GateballTempoSwitchAnswersOnlyWithSensorPlay) {
    BuildPanels();
    Frame(0.5f, 3);
    auto& option = GolfDocment::gOption;
    option.m_TTS_SwingTempo = true;  // set elsewhere
    // Without link play the tempo value is grey even with its flag on, and a tap neither clicks
    // nor flips the flag.
    Frame();
    m_R4->ButClick_SwingTempo();
    EXPECT_EQ(Clicks(), 0);
    EXPECT_TRUE(option.m_TTS_SwingTempo);
    EXPECT_EQ(ColourOf(m_R4->m_Tempo), (Color{0.9f, 0.9f, 0.9f, 1.0f}));

    option.m_BlueTooth_LinkPlay = true;
    Frame();
    EXPECT_EQ(ColourOf(m_R4->m_Tempo), (Color{0.98f, 0.54f, 0.33f, 1.0f}));
    // Here the colour lags the flag: right after the tap the flag is off while the value has
    // m_Color1. The rows in the test above change colour within the tap.
    m_R4->ButClick_SwingTempo();
    EXPECT_EQ(Clicks(), 1);
    EXPECT_FALSE(option.m_TTS_SwingTempo);
    EXPECT_EQ(ColourOf(m_R4->m_Tempo), m_R4->m_Color1);  // until the next frame
    Frame();
    EXPECT_EQ(ColourOf(m_R4->m_Tempo), m_R4->m_Color2);
}

TEST_F(RowResultTest, RowsHideWithoutAReadyPlayUser) {
    BuildPanels();
    SlideIn();
    EXPECT_EQ(m_R4->m_AniPos[1], (m_R4->m_AniPos[0] - Vector3{0.0f, 120.0f, 0.0f}));
    struct Case {
        bool ready, armed, scoreCard, intro, computer;
        bool shown;
    };
    // The first row shows that a computer player alone does not hide the panels. Each later row
    // has a single reason to hide. From the third row on the panels start out hidden, and 1.5 s
    // would be enough to bring them back if that reason did not hold.
    const Case cases[] = {{true, false, false, false, true, true},
                          {false, false, false, false, false, false},
                          {true, true, false, false, false, false},
                          {true, false, true, false, false, false},
                          {true, false, false, true, false, false}};
    for (const Case& c : cases) {
        SetReady(c.ready);
        GolfDocment::m_SenData.m_Ready_State.store(c.armed ? 1 : 0);
        GolfDocment::gViewDlg.m_Pop_ScoreCard = c.scoreCard;
        GolfDocment::gObjectMgr.m_Cam_IntroUse = c.intro;
        User().m_AI_State = c.computer;
        Frame(0.5f, 3);
        EXPECT_EQ(Shown(m_R3->m_Mesh), c.shown) << c.ready << c.armed << c.scoreCard << c.intro;
        EXPECT_EQ(Shown(m_R4->m_Mesh), c.shown);
    }
}

}  // namespace
}  // namespace readout_test
