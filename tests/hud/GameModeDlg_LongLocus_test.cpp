#include "hud/GameModeDlg_LongLocus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "HudFixture.h"
#include "hud/LongLocusPanel.h"
#include "model/GolfBallState.h"
#include "platform/render/Texture2D.h"
#include "platform/widgets/RawImage.h"

namespace hud_test {
namespace {

using _GolfLib::GolfLocus;
using _GolfLib::GolfLocusData;

constexpr Color32 kNone{0, 0, 0, 0};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};

// Every set pixel of a texture, as (x, y).
std::vector<std::pair<int, int>> SetPixels(const Texture2D& texture) {
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < texture.height(); ++y) {
        for (int x = 0; x < texture.width(); ++x) {
            if (texture.GetPixel32(x, y) != kNone) {
                out.emplace_back(x, y);
            }
        }
    }
    return out;
}

TEST(LongLocusLine, PlotsTenthStepsTruncatedAndClippedWithoutApplying) {
    const struct {
        Vector3 p1, p2;
        std::vector<std::pair<int, int>> pixels;  // bottom row first, then x
    } cases[] = {
        // Length 20: 20 points a tenth of d apart, on to 1.9 d.
        {{80, 96, 0},
         {80, 76, 0},
         [] {
             std::vector<std::pair<int, int>> p;
             for (int y = 58; y <= 96; y += 2) {
                 p.emplace_back(80, y);
             }
             return p;
         }()},
        // Shorter than 2: the first point alone.
        {{10, 10, 0}, {10.5f, 10.5f, 0}, {{10, 10}}},
        // Length 10: its first nine tenths.
        {{0, 5, 0},
         {10, 5, 0},
         {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}}},
        // Points left of and above the texture are skipped.
        {{-5, 20, 0}, {5, 20, 0}, {{0, 20}, {1, 20}, {2, 20}, {3, 20}, {4, 20}}},
        {{2, 236, 0}, {2, 246, 0}, {{2, 236}, {2, 237}, {2, 238}, {2, 239}}},
        // A point just left of column 0 truncates onto it.
        {{-0.5f, 30, 0}, {-0.5f, 30.5f, 0}, {{0, 30}}},
        // A wild far point: its first point, the rest far outside; a broken one: nothing.
        {{5, 5, 0}, {5, 3e9f, 0}, {{5, 5}}},
        {{5, 5, 0}, {5, std::nanf(""), 0}, {}},
    };
    for (const auto& c : cases) {
        Texture2D texture(160, 240);
        const auto revision = texture.revision();
        GameModeDlg_LongLocus::Textuer_DrawLine(&texture, c.p1, c.p2, Color::white());
        EXPECT_EQ(SetPixels(texture), c.pixels) << c.p1.x << "," << c.p1.y;
        EXPECT_EQ(texture.revision(), revision);
    }
    GameModeDlg_LongLocus::Textuer_DrawLine(nullptr, {}, {5, 5, 0}, Color::white());
}

TEST(LongLocusLine, APixelOnlyInsideAndTheClearApplies) {
    Texture2D texture(4, 3);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {4, 0}, {0, -1}, {0, 3}}) {
        GameModeDlg_LongLocus::Textuer_DrawPixel(&texture, x, y, Color::white());
    }
    EXPECT_TRUE(SetPixels(texture).empty());
    GameModeDlg_LongLocus::Textuer_DrawPixel(&texture, 3, 2, Color::white());
    EXPECT_EQ(texture.GetPixel32(3, 2), kWhite);
    const auto revision = texture.revision();
    GameModeDlg_LongLocus::Textuer_Clear(&texture);
    EXPECT_TRUE(SetPixels(texture).empty());
    EXPECT_EQ(texture.revision(), revision + 1);
}

class LongLocusTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        GolfDocment::gLocusMgr = {};
        m_Panel = AddLongLocusPanel(GameObject::Create("GAMEPLAY_LONG"));
        ASSERT_NE(m_Panel, nullptr);
        // Left-over pixels that the start must clear.
        for (int i = 0; i < 3; ++i) {
            Texture(i).SetPixel(1, 1, Color::white());
        }
        Move(0.0f);
    }
    Texture2D& Texture(int i) const { return *m_Panel->m_Image[i].get()->texture(); }
    // A launch as the golf ball makes it: a new trace, at most four kept, then the redraw asked
    // of the panel by its path.
    static void Launch() {
        auto& traces = GolfDocment::gLocusMgr;
        GolfLocusData trace;
        trace.m_Slot = traces.m_EventNum++;
        traces.ListData_Add(trace);
        traces.ListData_MaxCount(5);
        GameObject* locus = GameObject::Find("GAMEPLAY_LONG/LOCUS");
        ASSERT_NE(locus, nullptr);
        locus->SendMessage("Image_ReDraw");
    }
    // A flight frame: point k of a trace that runs straight up the top view from x = 80 - side
    // and right along the side view at y = 24 - high, 10 pixels a point.
    void Fly(int k, float side, float high) {
        GolfLocus p;
        p.m_LineTop = {side, -10.0f * static_cast<float>(k), 0.0f};
        p.m_LineSide = {-10.0f * static_cast<float>(k), high, 0.0f};
        GolfDocment::gLocusMgr.m_ListData.back().List_Add(p);
        Move(1.0f / 60.0f);
    }
    void Flight(float side, float high) {
        SetReady(false);  // the ball is MOVE
        for (int k = 0; k < 3; ++k) {
            Fly(k, side, high);
        }
        SetReady(true);
    }

    GameModeDlg_LongLocus* m_Panel = nullptr;
};

TEST_F(LongLocusTest, StartClearsAndAppliesEveryTexture) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(SetPixels(Texture(i)).empty()) << i;
        EXPECT_GE(Texture(i).revision(), 1u) << i;
        EXPECT_EQ(Texture(i).width(), 160);
        EXPECT_EQ(Texture(i).height(), 240);
    }
}

TEST_F(LongLocusTest, ThreeLaunchesLeaveEarlierPreviousAndCurrentFlights) {
    Texture(2).SetPixel(5, 5, Color::white());
    Launch();  // the first launch: nothing earlier to draw
    EXPECT_TRUE(SetPixels(Texture(0)).empty());
    EXPECT_TRUE(SetPixels(Texture(1)).empty());
    EXPECT_TRUE(SetPixels(Texture(2)).empty());

    // In the air: one red segment newest to previous a frame, applied once a frame.
    SetReady(false);
    auto revision = Texture(2).revision();
    Fly(0, 0.0f, 0.0f);  // one point: nothing drawn, nothing applied
    EXPECT_TRUE(SetPixels(Texture(2)).empty());
    EXPECT_EQ(Texture(2).revision(), revision);
    Fly(1, 0.0f, 0.0f);
    EXPECT_EQ(Texture(2).revision(), revision + 1);
    EXPECT_EQ(Texture(2).GetPixel32(80, 106), kRed);  // P1 is the newest point
    EXPECT_EQ(Texture(2).GetPixel32(80, 97), kRed);
    EXPECT_EQ(Texture(2).GetPixel32(80, 96), kNone);  // a tenth short of the older point
    EXPECT_EQ(Texture(2).GetPixel32(22, 24), kRed);   // the side view
    Fly(2, 0.0f, 0.0f);
    EXPECT_EQ(Texture(2).revision(), revision + 2);
    SetReady(true);
    Move(1.0f / 60.0f);  // at rest: nothing more
    EXPECT_EQ(Texture(2).revision(), revision + 2);

    Launch();
    Flight(10.0f, 10.0f);
    Launch();
    // Texture 0: the first two flights in white; texture 1 only the second in blue; texture 2
    // cleared for the third.
    EXPECT_EQ(Texture(0).GetPixel32(80, 100), kWhite);
    EXPECT_EQ(Texture(0).GetPixel32(70, 100), kWhite);
    EXPECT_EQ(Texture(0).GetPixel32(15, 24), kWhite);
    EXPECT_EQ(Texture(0).GetPixel32(15, 14), kWhite);
    EXPECT_EQ(Texture(1).GetPixel32(80, 100), kNone);
    EXPECT_EQ(Texture(1).GetPixel32(70, 100), kBlue);
    EXPECT_EQ(Texture(1).GetPixel32(15, 14), kBlue);
    EXPECT_EQ(SetPixels(Texture(1)).size(), 2u * 20u);  // two segments of 10 in each view
    EXPECT_TRUE(SetPixels(Texture(2)).empty());
}

TEST_F(LongLocusTest, ATraceOfOnePointOrNoPlayUserDrawsNothing) {
    Launch();
    SetReady(false);
    Fly(0, 0.0f, 0.0f);
    Launch();  // the previous trace has one point
    EXPECT_TRUE(SetPixels(Texture(0)).empty());
    EXPECT_TRUE(SetPixels(Texture(1)).empty());
    GolfDocment::gUser.UserPlay_SetSlot(-1);
    Fly(0, 0.0f, 0.0f);
    Fly(1, 0.0f, 0.0f);
    EXPECT_TRUE(SetPixels(Texture(2)).empty());
}

}  // namespace
}  // namespace hud_test
