/*
 * Opens the distance panel and the putting-lie panel as scenes, calls their button methods
 * directly, and reads the result from the widgets and from gOption. The distance lives in the
 * slider while the panel is open and goes to gOption when the slide out ends, which also unloads
 * the scene. Taps count only while no slide runs, so the helper first plays the slide in to its
 * end.
 */
#include "hud/GameOption_Type01.h"

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "gateball/GamePlay_GateBallPractice1.h"
#include "hud/GameOption_PuttingPractice.h"
#include "model/GolfHole.h"
#include "model/GolfTee.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"

namespace hud_test {
namespace {

class OptionPanelTest : public HudTest {
  protected:
    // Sets unit and distance before the scene opens, since the panel starts from the stored
    // options. A failed open is reported with EXPECT because gtest's ASSERT macros need a function
    // that returns void. The sounds are cleared last, so Clicks() counts the test's own taps.
    GameOption_Type01* OpenDistance(int unit, float distance) {
        GolfDocment::gOption.m_DistUnit = unit;
        GolfDocment::gOption.m_PuttingPractice_Distance = distance;
        auto* panel = Open<GameOption_Type01>(GameOption_Type01::kSceneName);
        EXPECT_NE(panel, nullptr);
        Move(0.3f, 2);  // the slide in
        EXPECT_FALSE(panel->m_AniUse);
        m_Harness->ClearSounds();
        return panel;
    }
    static float Value(const GameOption_Type01& p) { return p.m_DistanceSlider.get()->value(); }
    static std::string Shown(const GameOption_Type01& p) { return p.m_Distance[1].get()->text(); }
};

TEST_F(OptionPanelTest, UnitChangesConvertTheWholeNumberAsTheGameAlwaysHas) {
    // Units wrap round: 2 plus 1 gives 0, and 0 minus 1 gives 2. Going from 0 to 1 keeps the
    // number, 39 feet become 39 * 0.3048 = 11.8872, and 2 metres become 6.56168. The slider keeps
    // the fraction while the text cuts it off, so 11.8872 shows as "11".
    const struct {
        int from;
        float value;
        int step;
        int to;
        float converted;
        const char* shown;
    } cases[] = {
        {0, 10.0f, 1, 1, 10.0f, "10"},     {0, 12.0f, 1, 1, 12.0f, "12"},
        {2, 39.0f, 1, 0, 11.8872f, "11"},  {0, 2.0f, -1, 2, 6.56168f, "6"},
        {0, 10.0f, -1, 2, 32.8084f, "32"},
    };
    for (const auto& c : cases) {
        GameOption_Type01* panel = OpenDistance(c.from, c.value);
        ASSERT_NE(panel, nullptr);
        panel->ButClick_Uint(c.step);
        EXPECT_EQ(GolfDocment::gOption.m_DistUnit, c.to);
        EXPECT_NEAR(Value(*panel), c.converted, 1e-4f) << c.from << " " << c.value;
        Move(0.1f);
        EXPECT_EQ(Shown(*panel), c.shown);
        EXPECT_EQ(Clicks(), 1);
        SceneManager::UnloadScene(GameOption_Type01::kSceneName);
        // A frame of no length lets the unload finish before the next case opens the same scene.
        Move(0.0f);
    }
}

TEST_F(OptionPanelTest, MetresToFeetAndBackConvertsTheTruncatedNumber) {
    GameOption_Type01* panel = OpenDistance(0, 10.0f);
    panel->ButClick_Uint(2);  // metres to feet
    ASSERT_NEAR(Value(*panel), 32.8084f, 1e-4f);
    panel->ButClick_Uint(1);  // feet to metres, from the shown 32
    // 32 * 0.3048 = 9.7536. Converting the slider's full 32.8084 would give 10 again, so the round
    // trip loses the fraction on purpose.
    EXPECT_NEAR(Value(*panel), 9.7536f, 1e-4f);
    Move(0.1f);
    EXPECT_EQ(Shown(*panel), "9");
}

TEST_F(OptionPanelTest, DistanceStepsStopAtTheEndsAndTapsDuringEitherSlideDoNothing) {
    GameOption_Type01* panel = OpenDistance(0, 12.0f);
    // 12 is the upper end in unit 0, so a step up leaves it there.
    panel->ButClick_Distance(1);
    EXPECT_FLOAT_EQ(Value(*panel), 12.0f);
    panel->ButClick_Distance(-1);
    EXPECT_FLOAT_EQ(Value(*panel), 11.0f);
    // Exit starts the slide out and raises m_AniUse. From here a distance step, a unit step and a
    // second exit change nothing and make no sound.
    panel->ButClick_Exit();
    ASSERT_TRUE(panel->m_AniUse);
    m_Harness->ClearSounds();
    panel->ButClick_Distance(-1);
    panel->ButClick_Uint(1);
    panel->ButClick_Exit();
    EXPECT_EQ(Clicks(), 0);
    EXPECT_FLOAT_EQ(Value(*panel), 11.0f);
    EXPECT_EQ(GolfDocment::gOption.m_DistUnit, 0);
    EXPECT_FALSE(panel->m_DistanceSlider.get()->gameObject()->activeSelf());
}

TEST_F(OptionPanelTest, TheSlideOutStoresTheDistanceAndUnloadsThePanel) {
    GameOption_Type01* panel = OpenDistance(1, 10.0f);
    EXPECT_TRUE(GolfDocment::gViewDlg.m_PopOpiton_Type01);
    panel->ButClick_Distance(1);
    panel->ButClick_Exit();
    // The slide is still running after 0.3 s, so the scene has to be loaded yet; the second 0.3 s
    // ends it.
    Move(0.3f);
    EXPECT_TRUE(SceneManager::IsLoaded(GameOption_Type01::kSceneName));
    Move(0.3f);
    Move(0.0f);
    EXPECT_FLOAT_EQ(GolfDocment::gOption.m_PuttingPractice_Distance, 11.0f);
    EXPECT_FALSE(SceneManager::IsLoaded(GameOption_Type01::kSceneName));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_PopOpiton_Type01);
}

TEST_F(OptionPanelTest, ClosingPlacesThePracticeBallAgainAtTheNewDistance) {
    GolfDocment::gCourse.CourseData_MakeBuiltIn();
    GolfDocment::gCourse.Course_SetSelect(4000);
    GolfDocment::gCourse.Hole_SetSelect(0);
    _GolfLib::GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    ASSERT_NE(hole, nullptr);
    // Puts a practice object into a scene of its own, loaded additively, so that it is alive when
    // the closing panel places the ball again.
    SceneManager::Register("PracticeObjectFixture", [] {
        GameObject::Create(GamePlay_GateBallPractice1::kObjectName)
            ->AddComponent<GamePlay_GateBallPractice1>();
    });
    ASSERT_TRUE(SceneManager::LoadSceneNow("PracticeObjectFixture", LoadSceneMode::Additive));
    Move(0.0f);
    // With the cup at the origin and the white tee at z -20, the ball's place can be worked out by
    // hand: 9 metres from the cup towards the tee is z -9.
    hole->HoleCup_SetPos({0.0f, 0.0f, 0.0f});
    hole->ShotPos_SetPosition(static_cast<int>(_GolfLib::_GOLF_TEE::WHITE), {0.0f, 0.0f, -20.0f});
    // Cleared first, so that true at the end shows the ball was made ready again by the close.
    Player().m_BallData.m_Event_Ready = false;

    GameOption_Type01* panel = OpenDistance(0, 10.0f);
    panel->ButClick_Distance(-1);
    panel->ButClick_Exit();
    Move(0.3f, 2);
    Move(0.0f);
    EXPECT_FALSE(SceneManager::IsLoaded(GameOption_Type01::kSceneName));
    EXPECT_FLOAT_EQ(GolfDocment::gOption.m_PuttingPractice_Distance, 9.0f);
    EXPECT_TRUE(Player().m_BallData.m_Event_Ready);
    const Vector3 at = Player().m_BallData.m_Move_Pos;
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
    EXPECT_NEAR(at.z, -9.0f, 1e-4f);
}

TEST_F(OptionPanelTest, LieStepsCycleAndLightTheirMarks) {
    using P = GameOption_PuttingPractice;
    auto* panel = Open<P>(P::kSceneName);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(GolfDocment::gViewDlg.m_PopOpiton_Putting);
    auto& option = GolfDocment::gOption;
    option.m_PuttingPractice_LieType1 = 0;
    option.m_PuttingPractice_LieType2 = 0;
    Move(0.1f);
    // With both lie types at 0 the lie is level: the middle mark, slot 2, is lit, the other four
    // show their unlit picture, and the captions hold a single space.
    for (int i = 0; i < 5; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        EXPECT_EQ(panel->m_LieAngle_Img2[slot].get()->gameObject()->activeSelf(), i == 2) << i;
        EXPECT_EQ(panel->m_LieAngle_Img1[slot].get()->gameObject()->activeSelf(), i != 2) << i;
        EXPECT_EQ(panel->m_LieAngle_Cap[slot].get()->text(), " ") << i;
    }
    // Stepping up runs 1, 2, 3 and wraps to 1, skipping 0, so a tap does not lead back to the
    // level lie.
    for (const int expected : {1, 2, 3, 1, 2}) {
        panel->LieAngle_ButClick_UpDown(1);
        EXPECT_EQ(option.m_PuttingPractice_LieType1, expected);
    }
    // From 2, a step the other way goes straight to -1 instead of back to 1: a change of direction
    // starts again at the first step.
    panel->LieAngle_ButClick_UpDown(0);
    EXPECT_EQ(option.m_PuttingPractice_LieType1, -1);
    for (const int expected : {-1, -2, -3, -1}) {
        // An argument of 7 steps down just as 0 does above, so 1 is not the only value accepted.
        // The downward cycle runs -1, -2, -3 and back to -1.
        panel->LieAngle_ButClick_RightLeft(7);
        EXPECT_EQ(option.m_PuttingPractice_LieType2, expected);
    }
    option.m_PuttingPractice_LieType1 = 2;
    option.m_PuttingPractice_LieType2 = 3;
    // The next frame turns types into angles and captions: type 2 gives 2.5 and shows in slot 0,
    // type 3 gives 4 and shows in slot 3, and the middle mark goes out.
    Move(0.1f);
    EXPECT_FLOAT_EQ(option.m_PuttingPractice_LieAngle_UpDown, 2.5f);
    EXPECT_FLOAT_EQ(option.m_PuttingPractice_LieAngle_RightLeft, 4.0f);
    EXPECT_EQ(panel->m_LieAngle_Cap[0].get()->text(), "2");
    EXPECT_EQ(panel->m_LieAngle_Cap[3].get()->text(), "3");
    EXPECT_EQ(panel->m_LieAngle_Cap[2].get()->text(), " ");
    EXPECT_FALSE(panel->m_LieAngle_Img2[2].get()->gameObject()->activeSelf());
    panel->ButClick_Close();
    Move(0.0f);
    EXPECT_FALSE(SceneManager::IsLoaded(P::kSceneName));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_PopOpiton_Putting);
}

}  // namespace
}  // namespace hud_test
