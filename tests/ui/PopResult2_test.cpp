/*
 * Checks the practice statistics popup: its tabs, captions, mean values and bar charts. Shots go
 * into the global list in GolfDocment::gTempMgr, the popup is opened, and each panel computes its
 * contents from that list and the options when it starts. Units, practice distance, language and
 * shots therefore have to be set before OpenAll. The expected bar fills follow one pattern: the
 * value's place between the bottom and top line, held to 0..1.
 */
#include "ui/PopResult2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "model/GolfTempData01.h"
#include "platform/core/NumberFormat.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/GolfUtil.h"
#include "ui/PopResult2_Sub1.h"
#include "ui/PopResult2_Sub2.h"
#include "ui/PopResult2_Sub3.h"
#include "ui/PopResult2_Sub4.h"
#include "ui/PopResult2_Sub5.h"

namespace ui_test {
namespace {

using _GolfLib::_LANG_MODE;
using _GolfLib::GolfTempData01;

// A practice shot: metres moved and left, side angle, and back-swing and down-swing times with
// the tempo measured when both are given.
GolfTempData01 Shot(float moved, float left = 0.0f, float side = 0.0f, float back = 0.0f,
                    float down = 0.0f) {
    GolfTempData01 shot;
    shot.m_Stop_DistMove = moved;
    shot.m_Stop_DistRemain = left;
    shot.m_Shot_AngleSide = side;
    // A zero down-swing time marks the tempo as unmeasured, even when a back-swing time is given.
    shot.m_Tempo_Check = down != 0.0f;
    shot.m_Tempo_TimeBack = back;
    shot.m_Tempo_TimeDown = down;
    return shot;
}

// Opens the popup over a chosen list of shots and reads back what its panels show. The readers go
// straight to the panel components, so they also work for a tab that is not on display.
class PopResult2Test : public UiTest {
  protected:
    // Adds shots oldest first, opens the popup and shows every tab once, so that every panel
    // has started; tab 0 is shown again at the end.
    PopResult2* OpenAll(const std::vector<GolfTempData01>& shots = {}) {
        for (const GolfTempData01& shot : shots) {
            GolfDocment::gTempMgr.PutResult_ListAdd(shot);
        }
        PopResult2* pop = Open<PopResult2>(PopResult2::kSceneName);
        if (pop == nullptr) {
            return nullptr;
        }
        // Runs downward so that tab 0 is the last one selected. The step after each selection lets
        // that panel start while it is active.
        for (int tab = PopResult2::kTabCount - 1; tab >= 0; --tab) {
            pop->TabBut_SelNum(tab);
            m_Harness->Step();
        }
        // Empties the record of played clips, so a later sound check counts from here.
        m_Harness->ClearSounds();
        return pop;
    }
    template <class T>
    T* Panel(PopResult2* pop, int tab) const {
        return pop->m_TabView_Mesh[tab]->GetComponent<T>();
    }
    // Captions from the top line to the bottom one, for example 6, 4, 2.
    static std::vector<std::string> Caps(const PopResult2_Chart* chart) {
        return {chart->m_Line_Cap[0]->text(), chart->m_Line_Cap[1]->text(),
                chart->m_Line_Cap[2]->text()};
    }
    static float Fill(const PopResult2_Chart* chart, int i) {
        return chart->m_Gauge_Img[i]->fillAmount();
    }
    // Reads the bar's own active flag and not its state in the hierarchy, so a bar counts as shown
    // even while its tab is hidden.
    static bool Shown(const PopResult2_Chart* chart, int i) {
        return chart->m_Gauge_Img[i]->gameObject()->activeSelf();
    }
    // Index 1 of each text pair is the value; index 0 is the caption.
    static std::vector<std::string> Values(const PopResult2_Sub1* sub) {
        return {sub->m_Dist1_Text[1]->text(),    sub->m_Dist2_Text[1]->text(),
                sub->m_Angle_Text[1]->text(),    sub->m_Tempo_Text[1]->text(),
                sub->m_TimeBack_Text[1]->text(), sub->m_TimeDwon_Text[1]->text()};
    }
};

// With no shots the means must come out as 0 and not as a division by zero, and the charts hide
// their bars.
TEST_F(PopResult2Test, AnEmptyRecordShowsZeroMeansAndNoBars) {
    GolfDocment::gOption.m_DistUnit = 0;
    PopResult2* pop = OpenAll();
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_Result2);
    EXPECT_EQ(Values(Panel<PopResult2_Sub1>(pop, 0)),
              (std::vector<std::string>{"0.00 m", "0.00 m", "0.0", "0.00", "0.00", "0.00"}));
    for (int tab = 1; tab < PopResult2::kTabCount; ++tab) {
        const auto* chart = Panel<PopResult2_Chart>(pop, tab);
        for (int i = 0; i < PopResult2_Chart::kGaugeCount; ++i) {
            EXPECT_FALSE(Shown(chart, i)) << tab << " " << i;
        }
    }
}

TEST_F(PopResult2Test, TabsShowTheirPanelAloneAndTakeTheMarker) {
    PopResult2* pop = Open<PopResult2>(PopResult2::kSceneName);
    ASSERT_NE(pop, nullptr);
    // Tab 0 is checked as the opening state without a click; 3 and then 1 cover a move forward and
    // a move back.
    for (int tab : {0, 3, 1}) {
        if (tab != 0) {
            m_Harness->ClearSounds();
            pop->ButClick_TabNum(tab);
            EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>{kButtonClip});
        }
        for (int i = 0; i < PopResult2::kTabCount; ++i) {
            EXPECT_EQ(pop->m_TabView_Mesh[i]->activeSelf(), i == tab) << tab << " " << i;
        }
        // The marker must sit exactly on the selected button.
        EXPECT_EQ(pop->m_TabBut_Sel->transform()->position(),
                  pop->m_TabBut_Mesh[tab]->transform()->position());
    }
}

TEST_F(PopResult2Test, CaptionsByLanguageWithEnglishOutsideTheFive) {
    struct Case {
        int lang;
        std::vector<std::string> tabs;
        std::string title;
        std::string dist1;
        std::string right;
    };
    const Case cases[] = {
        {7,
         {"AVERAGE", "DISTANCE", "GOAL POLE", "ANGLE", "TEMPO"},
         "ANALYSIS INFORMATION",
         "DISTANCE",
         "R 5"},
        {1,
         {"평균 정보", "이동 거리", "골폴 거리", "각도", "템포"},
         "분석 정보",
         "이동거리",
         "우 5"},
        {4, {"平均信息", "移動距離", "目標極地", "角度", "速度"}, "分析信息", "移動距離", "右 5"},
    };
    for (const Case& c : cases) {
        // Set before the popup opens, so the captions are already in this language when they are
        // read.
        GolfDocment::gPlay.SetLangMode(c.lang);
        PopResult2* pop = OpenAll();
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->m_Title_Cap->text(), c.title) << c.lang;
        for (int i = 0; i < PopResult2::kTabCount; ++i) {
            EXPECT_EQ(pop->m_TabBut_Cap[i]->text(), c.tabs[i]) << c.lang;
        }
        EXPECT_EQ(Panel<PopResult2_Sub1>(pop, 0)->m_Dist1_Text[0]->text(), c.dist1) << c.lang;
        EXPECT_EQ(Caps(Panel<PopResult2_Sub4>(pop, 3))[0], c.right) << c.lang;
        // Closing at the end of the pass makes the next one open a new popup; the step lets the
        // unload finish before the checks.
        pop->ButClick_Exit();
        m_Harness->Step();
        EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_Result2);
        EXPECT_FALSE(SceneManager::IsLoaded(PopResult2::kSceneName));
    }
}

// The side angle is a signed mean: (2 - 1 + 2) / 3 = 1.0. The tempo mean is (2.0 + 3.0) / 2 =
// 2.50, from the two measured shots. The third shot's zero times still count in the time means:
// (0.8 + 0.9 + 0) / 3 = 0.57 and (0.4 + 0.3 + 0) / 3 = 0.23.
TEST_F(PopResult2Test, MeansOverTheShotsWithAnUnmeasuredTempoLeftOutOfTheTempoOnly) {
    GolfDocment::gOption.m_DistUnit = 0;
    // Tempo 2.0 and 3.0 measured; the third shot's tempo was not.
    PopResult2* pop = OpenAll({Shot(4.0f, 1.0f, 2.0f, 0.8f, 0.4f),
                               Shot(5.0f, 0.5f, -1.0f, 0.9f, 0.3f), Shot(6.0f, 1.5f, 2.0f)});
    ASSERT_NE(pop, nullptr);
    const auto* sub = Panel<PopResult2_Sub1>(pop, 0);
    EXPECT_EQ(Values(sub),
              (std::vector<std::string>{"5.00 m", "1.00 m", "1.0", "2.50", "0.57", "0.23"}));
    // The tempo list has its own length, so its mean must be divided by 2 and not by the shot
    // count of 3.
    EXPECT_EQ(sub->m_Tempo_List.size(), 2u);
    EXPECT_EQ(sub->m_TimeBack_List.size(), 3u);
    EXPECT_EQ(sub->m_TimeDwon_List.size(), 3u);
}

TEST_F(PopResult2Test, OnlyTheLastTenShotsCountNewestFirst) {
    GolfDocment::gOption.m_DistUnit = 0;
    // A distance of 4 m puts the lines at 6, 4 and 2, so a bar's fill is (moved - 2) / 4.
    GolfDocment::gOption.m_PuttingPractice_Distance = 4.0f;
    std::vector<GolfTempData01> shots;
    for (int i = 0; i < 12; ++i) {
        shots.push_back(Shot(static_cast<float>(i)));  // shot i moved i m
    }
    PopResult2* pop = OpenAll(shots);
    ASSERT_NE(pop, nullptr);
    // Shots 2..11: mean 6.5 m.
    EXPECT_EQ(Panel<PopResult2_Sub1>(pop, 0)->m_Dist1_Text[1]->text(), "6.50 m");
    const auto* chart = Panel<PopResult2_Sub2>(pop, 1);
    // Bar i stands for shot 11 - i. The 11 m shot gives 2.25 and is held to 1; the 5 m shot gives
    // (5 - 2) / 4 = 0.75.
    for (int i = 0; i < PopResult2_Chart::kGaugeCount; ++i) {
        EXPECT_TRUE(Shown(chart, i));
    }
    EXPECT_FLOAT_EQ(Fill(chart, 0), 1.0f);   // 11 m
    EXPECT_FLOAT_EQ(Fill(chart, 6), 0.75f);  // 5 m
    EXPECT_FLOAT_EQ(Fill(chart, 7), 0.5f);   // 4 m, the practice distance
    EXPECT_FLOAT_EQ(Fill(chart, 9), 0.0f);   // 2 m
}

// The middle line is the practice distance cut to a whole number, and m_Line_Size is the span from
// bottom to top line. In metres the span is 4 at 5.9 (middle 5) and 6 at 6.0; in feet it is 10 at
// 15 and 20 at 16. The bottom line may fall below zero, as a distance of 1 m shows with -1.
TEST_F(PopResult2Test, DistanceMovedLinesAndFillsByUnitAndPracticeDistance) {
    struct Case {
        int unit;
        float distance;  // in the unit
        std::vector<std::string> lines;
        float size;
    };
    const Case cases[] = {
        {0, 4.0f, {"6", "4", "2"}, 4.0f},      {0, 5.9f, {"7", "5", "3"}, 4.0f},
        {0, 6.0f, {"9", "6", "3"}, 6.0f},      {1, 2.0f, {"4", "2", "0"}, 4.0f},
        {0, 1.0f, {"3", "1", "-1"}, 4.0f},     {2, 20.0f, {"30", "20", "10"}, 20.0f},
        {2, 15.0f, {"20", "15", "10"}, 10.0f}, {2, 16.0f, {"26", "16", "6"}, 20.0f},
        {5, 15.0f, {"20", "15", "10"}, 10.0f},  // above 2 acts as feet
        {-1, 4.0f, {"6", "4", "2"}, 4.0f},      // below 0 as metres
    };
    for (const Case& c : cases) {
        GolfDocment::gOption.m_DistUnit = c.unit;
        GolfDocment::gOption.m_PuttingPractice_Distance = c.distance;
        PopResult2* pop = OpenAll();
        ASSERT_NE(pop, nullptr);
        const auto* chart = Panel<PopResult2_Sub2>(pop, 1);
        EXPECT_EQ(Caps(chart), c.lines) << c.unit << " " << c.distance;
        EXPECT_FLOAT_EQ(chart->m_Line_Size, c.size) << c.unit << " " << c.distance;
        // The lines are worked out when the panel starts, so each case needs a newly opened popup.
        pop->ButClick_Exit();
        m_Harness->Step();
    }
    GolfDocment::gOption.m_DistUnit = 0;
    GolfDocment::gOption.m_PuttingPractice_Distance = 4.0f;
    // Oldest first: bar 0 is the 9 m shot.
    PopResult2* pop = OpenAll({Shot(5.0f), Shot(1.0f), Shot(9.0f)});
    ASSERT_NE(pop, nullptr);
    const auto* chart = Panel<PopResult2_Sub2>(pop, 1);
    // With lines at 6, 4 and 2, 9 m gives 1.75 and is held to 1, 1 m gives -0.25 and is held to 0,
    // and 5 m gives 0.75.
    EXPECT_FLOAT_EQ(Fill(chart, 0), 1.0f);
    EXPECT_FLOAT_EQ(Fill(chart, 1), 0.0f);
    EXPECT_FLOAT_EQ(Fill(chart, 2), 0.75f);
    EXPECT_FLOAT_EQ(chart->Gauge_GetFillAmount(4.0f), 0.5f);
    for (int i = 0; i < PopResult2_Chart::kGaugeCount; ++i) {
        EXPECT_EQ(Shown(chart, i), i < 3) << i;
    }
}

TEST_F(PopResult2Test, FeetCompareShotsInFeetWithTheFeetLines) {
    GolfDocment::gOption.m_DistUnit = 7;  // acts as feet
    GolfDocment::gOption.m_PuttingPractice_Distance = 20.0f;
    // One foot in metres, taken from the program's own conversion so that 25 * foot converts back
    // to 25 ft. The round trip is not exact in float, hence the tolerance on the fills.
    const float foot = 1.0f / _GolfLib::GolfUtil::MeterToFeet(1.0f);  // m
    PopResult2* pop = OpenAll({Shot(25.0f * foot, 3.0f * foot)});
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(Panel<PopResult2_Sub1>(pop, 0)->m_Dist1_Text[1]->text(), "25.00 ft");
    EXPECT_EQ(Panel<PopResult2_Sub1>(pop, 0)->m_Dist2_Text[1]->text(), "3.00 ft");
    // The lines for 20 ft are 30, 20 and 10, so 25 ft fills (25 - 10) / 20 = 0.75. The distance
    // left runs from 0 to 6 ft, so 3 ft fills half.
    EXPECT_NEAR(Fill(Panel<PopResult2_Sub2>(pop, 1), 0), 0.75f, 1e-5f);
    const auto* left = Panel<PopResult2_Sub3>(pop, 2);
    EXPECT_EQ(Caps(left), (std::vector<std::string>{"6", "3", "0"}));
    EXPECT_NEAR(Fill(left, 0), 0.5f, 1e-5f);
}

// The practice distance is already in the chosen unit, so the lines stay at whole yards while the
// shots are converted from metres. The means are converted too: (2 + 4) / 2 = 3 m reads 3.28 yd,
// and 0.75 m left reads 0.82 yd.
TEST_F(PopResult2Test, YardsConvertTheMeansAndTheShotsOverTheSameLines) {
    GolfDocment::gOption.m_DistUnit = 1;
    GolfDocment::gOption.m_PuttingPractice_Distance = 4.0f;
    PopResult2* pop = OpenAll({Shot(2.0f, 1.0f), Shot(4.0f, 0.5f)});
    ASSERT_NE(pop, nullptr);
    const auto* sub = Panel<PopResult2_Sub1>(pop, 0);
    EXPECT_EQ(sub->m_Dist1_Text[1]->text(),
              FormatNumber(_GolfLib::GolfUtil::MeterToYard(3.0f), "0.00") + " yd");
    EXPECT_EQ(sub->m_Dist1_Text[1]->text(), "3.28 yd");  // x 1.093613
    EXPECT_EQ(sub->m_Dist2_Text[1]->text(), "0.82 yd");
    const auto* left = Panel<PopResult2_Sub3>(pop, 2);
    EXPECT_EQ(Caps(left), (std::vector<std::string>{"2", "1", "0"}));
    EXPECT_FLOAT_EQ(left->m_Line_Size, 2.0f);
    // Bar 0 is the later shot with 0.5 m left: 0.5468 yd over a span of 2 gives about 0.273.
    EXPECT_FLOAT_EQ(Fill(left, 0), _GolfLib::GolfUtil::MeterToYard(0.5f) / 2.0f);
    EXPECT_FLOAT_EQ(Fill(left, 1), _GolfLib::GolfUtil::MeterToYard(1.0f) / 2.0f);
    EXPECT_FLOAT_EQ(Fill(Panel<PopResult2_Sub2>(pop, 1), 0),
                    (_GolfLib::GolfUtil::MeterToYard(4.0f) - 2.0f) / 4.0f);
}

TEST_F(PopResult2Test, SideAngleAndTempoFills) {
    GolfDocment::gPlay.m_LangMode = _LANG_MODE::JAPAN;
    // Oldest first; bar 0 is the last shot.
    PopResult2* pop =
        OpenAll({Shot(1.0f, 0.0f, 2.5f, 0.8f, 1.0f), Shot(1.0f, 0.0f, -7.5f, 3.5f, 1.0f),
                 Shot(1.0f, 0.0f, 0.0f, 2.0f, 1.0f), Shot(1.0f, 0.0f, 12.0f, 1.0f)});
    ASSERT_NE(pop, nullptr);
    const auto* side = Panel<PopResult2_Sub4>(pop, 3);
    EXPECT_EQ(Caps(side), (std::vector<std::string>{"右 5", "0", "左 5"}));
    EXPECT_FLOAT_EQ(Fill(side, 0), 1.0f);
    EXPECT_FLOAT_EQ(Fill(side, 1), 0.5f);
    EXPECT_FLOAT_EQ(Fill(side, 2), 0.0f);
    EXPECT_FLOAT_EQ(Fill(side, 3), 0.75f);
    const auto* tempo = Panel<PopResult2_Sub5>(pop, 4);
    EXPECT_EQ(Caps(tempo), (std::vector<std::string>{"3.0", "2.0", "1.0"}));
    EXPECT_TRUE(Shown(tempo, 0));  // unmeasured: shown, empty
    EXPECT_FLOAT_EQ(Fill(tempo, 0), 0.0f);
    EXPECT_FLOAT_EQ(Fill(tempo, 1), 0.5f);
    EXPECT_FLOAT_EQ(Fill(tempo, 2), 1.0f);
    EXPECT_FLOAT_EQ(Fill(tempo, 3), 0.0f);
    EXPECT_FALSE(Shown(tempo, 4));
}

TEST_F(PopResult2Test, AShotAddedAfterAPanelStartedDoesNotChangeIt) {
    GolfDocment::gOption.m_DistUnit = 0;
    PopResult2* pop = OpenAll({Shot(2.0f)});
    ASSERT_NE(pop, nullptr);
    // Goes straight into the list while the popup is open; the panels have already taken their
    // shots.
    GolfDocment::gTempMgr.PutResult_ListAdd(Shot(8.0f));
    m_Harness->Step();
    EXPECT_EQ(Panel<PopResult2_Sub1>(pop, 0)->m_Dist1_Text[1]->text(), "2.00 m");
    pop->TabBut_SelNum(1);
    m_Harness->Step();
    // Bar 1 would belong to a second shot, which this panel must not have picked up even when its
    // tab is selected again.
    EXPECT_FALSE(Shown(Panel<PopResult2_Sub2>(pop, 1), 1));
    pop->ButClick_Exit();
    m_Harness->Step();
    // Counted when the popup opens again.
    pop = OpenAll();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(Panel<PopResult2_Sub1>(pop, 0)->m_Dist1_Text[1]->text(), "5.00 m");
    EXPECT_EQ(GolfDocment::gTempMgr.PutResult_List.size(), 2u);
}

}  // namespace
}  // namespace ui_test
