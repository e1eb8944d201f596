/*
 * Checks the distance, height and practice read-outs against positions set on the ball. The cup
 * lies at x = 0, z = 0, and a ball height of 0.148 counts as level with it, so the expected texts
 * can be worked out by hand. Some panels read the distance unit at each frame, others keep the one
 * they took in Start, and for those a test calls Start again after changing the option. Ball,
 * user, options and results are shared state: a test changes them, runs a frame and then reads the
 * text.
 */
#include <gtest/gtest.h>

#include "ReadoutFixture.h"
#include "hud/GameModeDlg_Dist00.h"
#include "hud/GameModeDlg_Dist01.h"
#include "hud/GameModeDlg_LongDist.h"
#include "hud/GameModeDlg_MiniDist1.h"
#include "hud/GameModeDlg_PuttingPracticeInfo1.h"
#include "hud/GameModeDlg_StrokeDist.h"
#include "hud/GameModeDlg_StrokeDist2.h"
#include "hud/GameModeDlg_StrokeInfo1.h"
#include "hud/GameModeDlg_Target01.h"
#include "hud/GameModeDlg_Title02.h"
#include "hud/GolfReadoutPanels.h"
#include "model/GolfUserState.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

namespace readout_test {
namespace {

// Rich-text prefixes of the height: the red arrow for a cup above the ground under the ball, the
// green one for a cup below it or level. Texts are compared with their tags, so size and colour
// count too.
constexpr const char* kRedUp = "<size=26><color=red>▲ </color></size>";
constexpr const char* kGreenDown = "<size=26><color=green>▼ </color></size>";

class StrokeReadoutTest : public ReadoutTest {
  protected:
    void BuildReady() {
        Build([this](Transform* canvas) {
            m_Dist2 = GolfReadoutPanels::AddStrokeReady(
                PanelObject(canvas, "m_DlgDist2", {0.0f, 200.0f}));
        });
        // AddStrokeReady returns just the distance panel; the information panel is looked up under
        // the same parent.
        m_Info = m_Dist2->transform()
                     ->parent()
                     ->gameObject()
                     ->GetComponentInChildren<GameModeDlg_StrokeInfo1>();
        ASSERT_NE(m_Info, nullptr);
    }
    GameModeDlg_StrokeDist2* m_Dist2 = nullptr;
    GameModeDlg_StrokeInfo1* m_Info = nullptr;
};

TEST_F(StrokeReadoutTest, ReadyPanelsShowDistanceAndHeightToTheCup) {
    // 3.456 m to the cup is 3.78 yd, shown as 3.8. The height is 0.148 - 0.048 = 0.10 m.
    Ball().Shot_SetPos({3.456f, 0.048f, 0.0f});
    GolfDocment::gOption.m_DistUnit = 1;
    BuildReady();
    // The information panel published first, so the distance panel took its position.
    EXPECT_EQ(m_Dist2->m_MeshPos2, GolfDocment::gObjectMgr.m_MovePos1);
    EXPECT_EQ(GolfDocment::gObjectMgr.m_MovePos1, m_Info->transform()->position());
    // Two untouched zero vectors would also be equal, so the position must differ from zero as
    // well.
    EXPECT_NE(m_Dist2->m_MeshPos2, Vector3{});
    Frame();
    EXPECT_EQ(TextOf(m_Info->m_DistNum[0]), "3.8");
    EXPECT_EQ(TextOf(m_Info->m_DistNum[1]), "3.8");
    EXPECT_EQ(TextOf(m_Info->m_HighNum[1]), "0.10");  // metres in every unit
    EXPECT_EQ(TextOf(m_Info->m_DistCap[1]), "Distance");
    EXPECT_EQ(TextOf(m_Info->m_HighCap[0]), "Height");
    EXPECT_EQ(TextOf(m_Dist2->m_DistNum), "Distance  3.8 yd");

    // These panels read the unit at each frame: without a rebuild yards become metres, and 3.456
    // rounds to 3.5.
    GolfDocment::gOption.m_DistUnit = 0;
    Frame();
    EXPECT_EQ(TextOf(m_Dist2->m_DistNum), "Distance  3.5 m");
    EXPECT_EQ(TextOf(m_Dist2->m_HighNum), std::string("Height  ") + kRedUp + "0.10 m");
    EXPECT_TRUE(Shown(m_Dist2->m_Mesh));

    // A cup exactly level with the ground under the ball; a wood shows one decimal.
    Ball().Shot_SetPos({3.456f, 0.148f, 0.0f});
    Frame();
    EXPECT_EQ(TextOf(m_Dist2->m_HighNum), std::string("Height  ") + kGreenDown + "0.00 m");
    Ball().SetClub(static_cast<int>(_GOLF_CLUB::WOOD3));
    Frame();
    EXPECT_EQ(TextOf(m_Dist2->m_HighNum), std::string("Height  ") + kGreenDown + "0.0 m");
    EXPECT_EQ(TextOf(m_Info->m_HighNum[0]), "0.0");
}

TEST_F(StrokeReadoutTest, TheDistancePanelShowsOnlyAtAReadyBallWithoutScoreCard) {
    BuildReady();
    Frame();
    EXPECT_TRUE(Shown(m_Dist2->m_Mesh));
    SetReady(false);
    Frame();
    EXPECT_FALSE(Shown(m_Dist2->m_Mesh));
    // Each reason to hide is undone before the next is set, so a hidden panel has one cause: first
    // no ready ball, then the score card, then no play user.
    SetReady(true);
    GolfDocment::gViewDlg.m_Pop_ScoreCard = true;
    Frame();
    EXPECT_FALSE(Shown(m_Dist2->m_Mesh));
    GolfDocment::gViewDlg.m_Pop_ScoreCard = false;
    GolfDocment::gUser.UserPlay_SetSlot(-1);
    Frame();
    EXPECT_FALSE(Shown(m_Dist2->m_Mesh));
}

// Nothing calls the blink; called by hand it flies the body to the information panel while a
// swing is armed and blinks half a second on, half off otherwise.
TEST_F(StrokeReadoutTest, TheUncalledAnimationFliesAndBlinks) {
    BuildReady();
    GameObject* body = m_Dist2->m_Mesh.get();
    GolfDocment::m_SenData.m_Ready_State.store(1);
    // Ani_Update advances by the time of the last frame, so a Frame comes first to set the size of
    // its step.
    Frame(0.1f);
    m_Dist2->Ani_Update();  // 0.1 s into the flight: halfway, half size
    const Vector3 half = m_Dist2->m_MeshPos1 + (m_Dist2->m_MeshPos2 - m_Dist2->m_MeshPos1) * 0.5f;
    EXPECT_NEAR(body->transform()->position().x, half.x, 1e-3f);
    EXPECT_NEAR(body->transform()->position().y, half.y, 1e-3f);
    EXPECT_NEAR(body->transform()->localScale().x, 0.5f, 1e-5f);
    GolfDocment::m_SenData.m_Ready_State.store(0);
    // No frame has run since the last call, so this one counts the same 0.1 s, now for the blink.
    // It also shows the body at full size. Together with the next 0.45 s it makes the 0.55 s
    // below.
    m_Dist2->Ani_Update();
    EXPECT_TRUE(body->activeSelf());
    EXPECT_EQ(body->transform()->localScale().x, 1.0f);
    Frame(0.45f);
    m_Dist2->Ani_Update();  // 0.55 s since the change: off
    EXPECT_FALSE(body->activeSelf());
    Frame(0.5f);
    m_Dist2->Ani_Update();  // 1.05 s: still off, and the count wraps into the next second
    EXPECT_FALSE(body->activeSelf());
    // The body is switched before the count wraps, which is why it is off at 1.05 s although the
    // count then reads 0.05. The next 0.3 s gives 0.35, in the lit half.
    EXPECT_NEAR(m_Dist2->m_Ani_TimeCount, 0.05f, 1e-4f);
    Frame(0.3f);
    m_Dist2->Ani_Update();
    EXPECT_TRUE(body->activeSelf());
}

TEST_F(StrokeReadoutTest, InFlightDistancesInTheUnitTakenAtStart) {
    // The ball went from x = 5 to x = 3.456, so 1.544 m are covered and 3.456 m are left to the
    // cup.
    Ball().Shot_SetPos({5.0f, 0.0f, 0.0f});
    Ball().Move_SetPos({3.456f, 0.0f, 0.0f});
    SetReady(false);
    GameModeDlg_StrokeDist* dist = nullptr;
    Build([&](Transform* canvas) {
        dist = GolfReadoutPanels::AddStrokeDist(PanelObject(canvas, "m_DlgDist1"));
    });
    Frame();
    EXPECT_EQ(TextOf(dist->m_Dist1), "1.54 m");
    EXPECT_EQ(TextOf(dist->m_Dist2), "3.46 m");
    // A later change of unit changes neither number nor symbol.
    GolfDocment::gOption.m_DistUnit = 2;
    Frame();
    EXPECT_EQ(TextOf(dist->m_Dist1), "1.54 m");
    // Taken at start: feet shows yards.
    dist->Start();
    Frame();
    EXPECT_EQ(TextOf(dist->m_Dist1), "1.69 yd");
    // With a wood the distance has one decimal: 3.456 m is 3.78 yd, shown as 3.8.
    Ball().SetClub(static_cast<int>(_GOLF_CLUB::WOOD3));
    Frame();
    EXPECT_EQ(TextOf(dist->m_Dist2), "3.8 yd");
}

class TopViewTest : public ReadoutTest {
  protected:
    // A 128 px square top view at P, with the practice title bar.
    void BuildView() {
        Build([this](Transform* canvas) {
            Image* view = WidgetKit::AddPanel(
                canvas, {.name = "View", .position = {100.0f, 50.0f}, .size = {128.0f, 128.0f}},
                WidgetKit::kPanelColor);
            m_View = view->gameObject()->AddComponent<GameModeDlg_Target01>();
            for (auto& mark : m_View->m_Ball_PrevMesh) {
                mark = Handle<Image>(WidgetKit::AddPanel(
                    view->transform(), {.name = "Stop", .size = {8.0f, 8.0f}}, Color::white()));
            }
            m_View->m_Ball_MoveMesh = Handle<Image>(WidgetKit::AddPanel(
                view->transform(), {.name = "Ball", .size = {8.0f, 8.0f}}, Color::white()));
            Image* bar = WidgetKit::AddPanel(
                canvas, {.name = "Title", .position = {-300.0f, 300.0f}, .size = {300.0f, 60.0f}},
                WidgetKit::kPanelColor);
            m_Title = canvas->gameObject()->AddComponent<GameModeDlg_Title02>();
            m_Title->m_Mesh = Handle<GameObject>(bar->gameObject());
            m_Title->m_ShotCount = Handle<Text>(
                WidgetKit::AddLabel(bar->transform(), {.name = "Text", .stretch = true}, {}));
        });
        // Taken once the panels are built; expected marks are given as offsets from this point.
        m_P = m_View->transform()->position();
    }
    // A record that differs from the default in its stop position alone, which is what the marks
    // are placed by.
    static GolfTempData01 StopAt(Vector3 p) {
        GolfTempData01 r;
        r.m_Stop_Pos = p;
        return r;
    }
    Vector3 MarkAt(int i) const {
        return m_View->m_Ball_PrevMesh[static_cast<std::size_t>(i)].get()->transform()->position();
    }
    bool MarkShown(int i) const {
        return m_View->m_Ball_PrevMesh[static_cast<std::size_t>(i)]
            .get()
            ->gameObject()
            ->activeSelf();
    }

    GameModeDlg_Target01* m_View = nullptr;
    GameModeDlg_Title02* m_Title = nullptr;
    Vector3 m_P{};
};

TEST_F(TopViewTest, StopsMapSixtyPixelsAMetreInsideAFourPixelMargin) {
    BuildView();
    // The view stands 100 and 50 from the canvas centre at (640, 360). Half of its 128 px is 64,
    // which gives a box from 676 to 804 and from 346 to 474.
    EXPECT_EQ(m_P, (Vector3{740.0f, 410.0f, 0.0f}));
    EXPECT_EQ(m_View->m_Base_BoxMin, (Vector3{676.0f, 346.0f, 0.0f}));
    EXPECT_EQ(m_View->m_Base_BoxMax, (Vector3{804.0f, 474.0f, 0.0f}));
    struct Case {
        Vector3 stop;
        Vector3 at;  // offset from P
        bool shown;
    };
    // World x runs up the view and world z runs to the left. The visible range is 64 - 4 = 60 px
    // each way, limit included: 1 m lands on 60 and is shown, 31/30 m lands on 62 and is hidden. A
    // hidden mark still gets its position, so both are checked.
    const Case cases[] = {
        {{1.0f, 0.0f, 0.0f}, {0.0f, 60.0f, 0.0f}, true},
        {{0.0f, 0.0f, 1.0f}, {-60.0f, 0.0f, 0.0f}, true},
        {{-1.0f, 0.0f, -1.0f}, {60.0f, -60.0f, 0.0f}, true},
        {{31.0f / 30.0f, 0.0f, 0.0f}, {0.0f, 62.0f, 0.0f}, false},   // 2 px inside the upper edge
        {{0.0f, 0.0f, -31.0f / 30.0f}, {62.0f, 0.0f, 0.0f}, false},  // and the right edge
    };
    for (const Case& c : cases) {
        // Clearing the list first makes the new stop the sole result, so it takes mark 0 and mark
        // 1 stays hidden.
        GolfDocment::gTempMgr.PutResult_ListClear();
        AddResult(StopAt(c.stop));
        Frame();
        EXPECT_NEAR(MarkAt(0).x, m_P.x + c.at.x, 1e-3f) << c.stop.x << " " << c.stop.z;
        EXPECT_NEAR(MarkAt(0).y, m_P.y + c.at.y, 1e-3f) << c.stop.x << " " << c.stop.z;
        EXPECT_EQ(MarkShown(0), c.shown) << c.stop.x << " " << c.stop.z;
        EXPECT_FALSE(MarkShown(1));
    }
    // The moving ball follows the same map.
    Ball().Move_SetPos({0.5f, 0.0f, 0.5f});
    Frame();
    const Vector3 ball = m_View->m_Ball_MoveMesh.get()->transform()->position();
    EXPECT_NEAR(ball.x, m_P.x - 30.0f, 1e-3f);
    EXPECT_NEAR(ball.y, m_P.y + 30.0f, 1e-3f);
    GolfDocment::gUser.UserPlay_SetSlot(-1);
    Frame();
    EXPECT_FALSE(m_View->m_Ball_MoveMesh.get()->gameObject()->activeSelf());
}

TEST_F(TopViewTest, TwelveStopsFillTheTenMarksNewestFirst) {
    BuildView();
    for (int i = 0; i < 12; ++i) {
        // The stops run along z from -0.6 to 0.5 m, 6 px apart on screen and inside the margin, so
        // the x of a mark tells which result it shows.
        AddResult(StopAt({0.0f, 0.0f, 0.1f * static_cast<float>(i - 6)}));
    }
    Frame();
    for (int i = 0; i < 10; ++i) {
        // Mark i shows result 11 - i.
        EXPECT_NEAR(MarkAt(i).x, m_P.x - 6.0f * static_cast<float>(11 - i - 6), 1e-3f) << i;
        EXPECT_TRUE(MarkShown(i)) << i;
    }
}

TEST_F(TopViewTest, TitleCountsTheLastTwoDigitsAndItsButtonStartsAfresh) {
    BuildView();
    User().HoleShot_Count = 123;
    AddResult(StopAt({0.5f, 0.0f, 0.0f}));
    Frame(0.5f, 3);  // the 1 s slide in
    ASSERT_TRUE(Shown(m_Title->m_Mesh));
    EXPECT_EQ(TextOf(m_Title->m_ShotCount), "PRACTICE : 23");
    GolfDocment::gPlay.SetLangMode(1);
    Frame();
    EXPECT_EQ(TextOf(m_Title->m_ShotCount), "연습장 : 23");
    GolfDocment::gPlay.SetLangMode(0);
    ASSERT_TRUE(MarkShown(0));
    // No slide guard: the tap acts while the bar slides out, too.
    SetReady(false);
    Frame();
    ASSERT_TRUE(m_Title->m_AniUse);
    // The button resets the shot count and empties the result list, so the marks go away together
    // with the number.
    m_Title->ButClick_ShotClear();
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(User().HoleShot_Count, 0);
    EXPECT_TRUE(GolfDocment::gTempMgr.PutResult_List.empty());
    SetReady(true);
    // Three seconds are more than the slide out and the slide in take together.
    Frame(0.5f, 6);
    EXPECT_EQ(TextOf(m_Title->m_ShotCount), "PRACTICE : 0");
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(MarkShown(i)) << i;
    }
}

// Adds nothing to the fixture, since its tests need different panels and build their own.
class DistanceTest : public ReadoutTest {};

TEST_F(DistanceTest, ShotDistanceSlidesInAsTheBallLeavesReady) {
    GolfDocment::gOption.m_DistUnit = 2;
    Ball().Shot_SetPos({0.0f, 0.0f, 70.0f});
    Ball().Move_SetPos({0.0f, 0.0f, 20.0f});
    GameModeDlg_Dist00* dist = nullptr;
    Build([&](Transform* canvas) {
        // The component sits on the holder and not on the body it shows and hides, so hiding the
        // body leaves the component's own object active.
        RectTransform* holder = WidgetKit::AddWidget(canvas, {.name = "Holder", .stretch = true});
        dist = holder->gameObject()->AddComponent<GameModeDlg_Dist00>();
        Image* body = WidgetKit::AddPanel(
            holder->transform(), {.name = "Body", .size = {360.0f, 56.0f}}, WidgetKit::kPanelColor);
        dist->m_Mesh = Handle<GameObject>(body->gameObject());
        dist->m_DistMove = Handle<Text>(
            WidgetKit::AddLabel(body->transform(), {.name = "Text", .stretch = true}, {}));
    });
    // m_AniPos[0] is the shown place and m_AniPos[1] the hidden one, 120 above it.
    const Vector3 rest = dist->m_AniPos[0];
    EXPECT_EQ(dist->m_AniPos[1], (rest + Vector3{0.0f, 120.0f, 0.0f}));
    Frame();
    EXPECT_FALSE(Shown(dist->m_Mesh));
    // Popups, the armed sensor and the intro flight are not consulted.
    GolfDocment::gViewDlg.m_Pop_ScoreCard = true;
    GolfDocment::m_SenData.m_Ready_State.store(1);
    GolfDocment::gObjectMgr.m_Cam_IntroUse = true;
    SetReady(false);
    // A quarter of the 1 s slide leaves 120 * 0.75 = 90. The ball has covered 50 m, or 164.04 ft,
    // and has 20 m, or 65.62 ft, to go.
    Frame(0.25f);
    ASSERT_TRUE(Shown(dist->m_Mesh));
    EXPECT_NEAR(dist->m_Mesh.get()->transform()->localPosition().y, rest.y + 90.0f, 1e-3f);
    EXPECT_EQ(TextOf(dist->m_DistMove), "164.04 / 65.62 ft");
    // Holed: shot to cup, nothing left.
    User().SetState(static_cast<int>(_GolfLib::_USER_STATE::HOLEIN));
    Frame();
    EXPECT_EQ(TextOf(dist->m_DistMove), "229.66 / 0.00 ft");
    User().SetState(0);
    GolfDocment::gOption.m_DistUnit = 1;
    Frame();
    EXPECT_EQ(TextOf(dist->m_DistMove), "54.68 / 21.87 yd");
    // The uncalled READY text: the newest result in the unit word, or "----".
    dist->BallState_ReadyUpdate(GolfDocment::gCourse.CourseData_GetSelectHole(), &User());
    EXPECT_EQ(TextOf(dist->m_DistMove), "----");
    GolfTempData01 r;
    r.m_Stop_DistMove = 10.0f;
    AddResult(r);
    dist->BallState_ReadyUpdate(GolfDocment::gCourse.CourseData_GetSelectHole(), &User());
    EXPECT_EQ(TextOf(dist->m_DistMove), "10.94 yd");
}

TEST_F(DistanceTest, TargetDistanceShowsWhileABallWaitsAndItsTapSwitchesTheReadOut) {
    GolfDocment::gOption.m_DistUnit = 2;
    GolfDocment::gOption.m_PuttingPractice_DistanceRandom = true;
    Ball().Move_SetPos({5.0f, 0.0f, 0.0f});
    GameModeDlg_Dist01* dist = nullptr;
    Build([&](Transform* canvas) {
        GolfReadoutPanels::AddPuttingPracticePanels(canvas->gameObject());
        dist = canvas->gameObject()->GetComponentInChildren<GameModeDlg_Dist01>();
    });
    ASSERT_NE(dist, nullptr);
    Frame();
    EXPECT_TRUE(Shown(dist->m_Mesh));
    // The distance runs from the ball's moving position to the cup: 5 m is 16.4 ft.
    EXPECT_EQ(TextOf(dist->m_Text), "16.4 ft");
    EXPECT_EQ(dist->m_Text.get()->color(), GameModeDlg_Dist01::kOffColor);
    // An unknown unit gives 0.0 without a unit word here; it does not fall back to metres.
    GolfDocment::gOption.m_DistUnit = 7;
    Frame();
    EXPECT_EQ(TextOf(dist->m_Text), "0.0");
    ASSERT_TRUE(h_.TapWidget("Canvas/ReadoutPanels/Dist01Holder/Dist01"));
    EXPECT_EQ(Clicks(), 1);
    EXPECT_TRUE(GolfDocment::gOption.m_TTS_TargetDistance);
    // The colour changes within the tap, before another frame runs.
    EXPECT_EQ(dist->m_Text.get()->color(), GameModeDlg_Dist01::kOnColor);
    EXPECT_FALSE(std::filesystem::exists(m_Data / "Option.txt"));
    dist->ButClick_TargetDistance();
    EXPECT_FALSE(GolfDocment::gOption.m_TTS_TargetDistance);
    EXPECT_EQ(dist->m_Text.get()->color(), GameModeDlg_Dist01::kOffColor);
    struct Case {
        bool random, scoreCard, intro, ready;
    };
    // Each case breaks one of four conditions and keeps the other three: random distance on, no
    // score card, no intro flight, a ready ball. A single frame is enough to hide the panel.
    for (const Case c : {Case{false, false, false, true}, Case{true, true, false, true},
                         Case{true, false, true, true}, Case{true, false, false, false}}) {
        GolfDocment::gOption.m_PuttingPractice_DistanceRandom = c.random;
        GolfDocment::gViewDlg.m_Pop_ScoreCard = c.scoreCard;
        GolfDocment::gObjectMgr.m_Cam_IntroUse = c.intro;
        SetReady(c.ready);
        Frame();
        EXPECT_FALSE(Shown(dist->m_Mesh)) << c.random << c.scoreCard << c.intro << c.ready;
    }
}

TEST_F(DistanceTest, LongDriveAndMiniGameDistancesShowYardsForFeet) {
    // 5 m out, the cup 0.1 m below the ground under the ball.
    Ball().Shot_SetPos({5.0f, 0.248f, 0.0f});
    Ball().Move_SetPos({5.0f, 0.0f, 0.0f});
    GameModeDlg_LongDist* longDist = nullptr;
    GameModeDlg_MiniDist1* mini = nullptr;
    Build([&](Transform* canvas) {
        longDist = GolfReadoutPanels::AddLongDist(PanelObject(canvas, "m_DlgDist", {0.0f, 200.0f}));
        mini = GolfReadoutPanels::AddMiniDist1(PanelObject(canvas, "m_DlgDist2", {0.0f, -200.0f}));
    });
    Frame();
    // With a ready ball the long drive shows the newest result, hence dashes while the list is
    // empty. The mini game shows the way to the cup and needs no result.
    EXPECT_EQ(TextOf(longDist->m_Dist), "----");
    EXPECT_EQ(TextOf(mini->m_DistNum), "5.0 m [ <size=40><color=green>▼ </color></size>0.10 m ]");
    GolfTempData01 r;
    r.m_Stop_DistMove = 100.0f;
    AddResult(r);
    Frame();
    EXPECT_EQ(TextOf(longDist->m_Dist), "100.00 m");

    // Taken at start: feet reads as yards in number and word.
    GolfDocment::gOption.m_DistUnit = 2;
    // Without these two calls the panels would go on showing metres.
    longDist->Start();
    mini->Start();
    Frame();
    EXPECT_EQ(TextOf(longDist->m_Dist), "109.36 yd");
    // The two halves of the ready text are asked for one by one: 5 m is 5.47 yd and 0.10 m is
    // 0.109 yd.
    EXPECT_EQ(mini->GetDistString(*GolfDocment::gCourse.CourseData_GetSelectHole(), User()),
              "5.5 yd");
    EXPECT_EQ(mini->GetHighString(*GolfDocment::gCourse.CourseData_GetSelectHole(), User()),
              "<size=40><color=green>▼ </color></size>0.11 yd");
    Ball().Shot_SetPos({0.0f, 0.0f, 0.0f});
    Ball().Move_SetPos({0.0f, 0.0f, 40.0f});
    // In play both texts come from the ball, now 40 m out, or 43.74 yd, and not from the 100 m
    // record still in the list.
    SetReady(false);
    Frame();
    EXPECT_EQ(TextOf(longDist->m_Dist), "43.74 yd");
    EXPECT_EQ(TextOf(mini->m_DistNum), "43.74 yd");
}

TEST_F(DistanceTest, PracticeInfoShowsTheSetDistanceAndTheSlopeHeight) {
    GameModeDlg_PuttingPracticeInfo1* info = nullptr;
    // 20 m at 2 degrees rises by 20 * 0.035 = 0.70 m, and a negative angle gives a negative
    // height. The set distance is shown as it stands: 30.0 stays 30.0 under the yard word, which
    // units 1 and 2 share.
    const struct {
        int unit;
        float distance, angle;
        const char* dist;
        const char* high;
    } cases[] = {{0, 20.0f, 2.0f, "20.0 m", "0.70 m"},
                 {0, 20.0f, 0.0f, "20.0 m", "0.00 m"},
                 {2, 30.0f, 2.0f, "30.0 yd", "1.05 yd"},
                 {1, 10.0f, -3.0f, "10.0 yd", "-0.57 yd"}};
    Build([&](Transform* canvas) {
        GolfReadoutPanels::AddPuttingPracticePanels(canvas->gameObject());
        info = canvas->gameObject()->GetComponentInChildren<GameModeDlg_PuttingPracticeInfo1>();
    });
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(TextOf(info->m_Dist[0]), "Distance");
    EXPECT_EQ(TextOf(info->m_High[0]), "Height");
    for (const auto& c : cases) {
        GolfDocment::gOption.m_DistUnit = c.unit;
        GolfDocment::gOption.m_PuttingPractice_Distance = c.distance;
        GolfDocment::gOption.m_PuttingPractice_LieAngle_UpDown = c.angle;
        // The panel is built once for the four cases, so Unit_Init runs again after the options
        // change and before the frame that writes the texts.
        info->Unit_Init();
        Frame();
        EXPECT_EQ(TextOf(info->m_Dist[1]), c.dist);
        EXPECT_EQ(TextOf(info->m_High[1]), c.high);
    }
}

}  // namespace
}  // namespace readout_test
