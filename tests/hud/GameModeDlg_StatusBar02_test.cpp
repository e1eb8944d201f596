/*
 * Checks three panels that share the practice scene: a bar with four slots, the sensor panel and
 * the level panel. Each test begins with LoadPractice, which stores the sensor-play option before
 * the scene loads, as that option decides which slots show, where they sit and whether the sensor
 * panel comes in. The button handlers are then called directly, and their effects are read from
 * the shared options and player data, the captions, the click count and the loaded scenes.
 */
#include "hud/GameModeDlg_StatusBar02.h"

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "hud/GameModeDlg_StatusBar03.h"
#include "hud/GameModeDlg_UserLevel.h"

namespace hud_test {
namespace {

class PracticeBarTest : public HudTest {
  protected:
    void LoadPractice(bool sensorPlay) {
        GolfDocment::gOption.m_BlueTooth_LinkPlay = sensorPlay;
        Load(kPracticeScene);
        m_Bar = Panel<GameModeDlg_StatusBar02>("PRACTICE");
        m_Sensor = Panel<GameModeDlg_StatusBar03>("PRACTICE");
        m_Level = Panel<GameModeDlg_UserLevel>("PRACTICE");
        ASSERT_NE(m_Bar, nullptr);
        ASSERT_NE(m_Sensor, nullptr);
        ASSERT_NE(m_Level, nullptr);
        Move(0.5f, 3);
    }
    GameObject* Slot(int i) const { return m_Bar->m_Objects[static_cast<std::size_t>(i)].get(); }

    GameModeDlg_StatusBar02* m_Bar = nullptr;
    GameModeDlg_StatusBar03* m_Sensor = nullptr;
    GameModeDlg_UserLevel* m_Level = nullptr;
};

TEST_F(PracticeBarTest,
       WithSensorPlayOffOnlySlotsZeroAndThreeShowThreeWhereOneWasAndNoSensorPanel) {
    LoadPractice(false);
    EXPECT_TRUE(Slot(0)->activeSelf());
    EXPECT_FALSE(Slot(1)->activeSelf());
    EXPECT_FALSE(Slot(2)->activeSelf());
    EXPECT_TRUE(Slot(3)->activeSelf());
    // Slot 3 moves into the place of slot 1, closing the gap that the hidden slots leave;
    // m_ObjectsPos is indexed by slot number, not by what stands there now.
    EXPECT_EQ(Slot(3)->transform()->localPosition(), m_Bar->m_ObjectsPos[1]);
    EXPECT_EQ(Slot(0)->transform()->localPosition(), m_Bar->m_ObjectsPos[0]);
    EXPECT_FALSE(m_Sensor->m_Mesh.get()->activeSelf());
    EXPECT_FALSE(m_Sensor->m_AniUse);
}

TEST_F(PracticeBarTest, WithSensorPlayOnAllSlotsStayAndTheSensorPanelSlidesIn) {
    LoadPractice(true);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Slot(i)->activeSelf()) << i;
        EXPECT_EQ(Slot(i)->transform()->localPosition(),
                  m_Bar->m_ObjectsPos[static_cast<std::size_t>(i)]);
    }
    EXPECT_TRUE(m_Sensor->m_Mesh.get()->activeSelf());
    // The hidden end is at +100, so this panel comes in from the opposite side to the court's
    // status bar, whose hidden end is at -100.
    EXPECT_FLOAT_EQ(m_Sensor->m_AniPos[1].x - m_Sensor->m_AniPos[0].x, 100.0f);
    EXPECT_FALSE(m_Sensor->m_Bluetooth_Img[1].get()->activeSelf());
}

TEST_F(PracticeBarTest, SpeedUnitCyclesOnBothUnitsAndSaves) {
    LoadPractice(true);
    // The ball unit alone decides the next value, and the tap writes it to both units: ball 0 with
    // club 2 gives 1 and 1. Ball units 3 and 5 both show ft/s and wrap to 0.
    const struct {
        int ball, club, next;
        const char* shown;  // the bar's name for `ball` before the tap
    } cases[] = {{3, 1, 0, "ft/s"}, {5, 5, 0, "ft/s"}, {0, 2, 1, "km/h"}};
    for (const auto& c : cases) {
        GolfDocment::gOption.m_SpeedUnit_Ball = c.ball;
        GolfDocment::gOption.m_SpeedUnit_Club = c.club;
        Move(0.1f);
        EXPECT_EQ(m_Bar->m_Speed_Info.get()->text(), c.shown) << c.ball;
        ForgetSave();
        m_Bar->ButClick_Speed();
        EXPECT_EQ(GolfDocment::gOption.m_SpeedUnit_Ball, c.next) << c.ball;
        EXPECT_EQ(GolfDocment::gOption.m_SpeedUnit_Club, c.next) << c.ball;
        EXPECT_TRUE(DataExists("Option.txt")) << c.ball;
    }
}

TEST_F(PracticeBarTest, LevelCyclesAndWithoutAPlayUserOnlyTheLevelTapClicks) {
    LoadPractice(true);
    Player().m_Level = 3;
    Move(0.1f);
    EXPECT_EQ(m_Level->m_LevelCap.get()->text(), "LV.3");
    // The first tap takes 3 to 2 and the following ones run 0, 1, 2, so tapping does not lead back
    // to level 3.
    m_Level->ButClick_LevelChange();
    EXPECT_EQ(Player().m_Level.load(), 2);
    for (const int next : {0, 1, 2}) {
        m_Level->ButClick_LevelChange();
        EXPECT_EQ(Player().m_Level.load(), next);
    }
    // With slot -1 there is no play user. The level panel is hidden, yet its handler still clicks
    // when called, while the batter handler returns before the sound and leaves the player's side
    // unchanged.
    GolfDocment::gUser.UserPlay_SetSlot(-1);
    Move(0.1f);
    EXPECT_FALSE(m_Level->m_Mesh.get()->activeSelf());
    // The level taps above must not count towards the clicks checked below.
    m_Harness->ClearSounds();
    const bool right = Player().m_Batter_Right.load();
    m_Bar->ButClick_Batter();
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(Player().m_Batter_Right.load(), right);
    m_Level->ButClick_LevelChange();
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(PracticeBarTest, TheSensorButtonDropsTheActiveSensorClicksAndOpensPairing) {
    LoadPractice(true);
    Move(0.5f, 2);
    ASSERT_FALSE(m_Sensor->m_AniUse);
    m_Sensor->ButClick_Bluetooth();
    EXPECT_EQ(Clicks(), 1);
    // The click is there at once, but the pairing scene is checked only after a frame, for which
    // zero time is enough.
    Move(0.0f);
    EXPECT_TRUE(SceneManager::IsLoaded("PopBlueTooth1"));
}

}  // namespace
}  // namespace hud_test
