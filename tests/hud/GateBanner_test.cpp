/*
 * Spawns banner templates, advances time in chosen steps, and checks place, opacity, caption and
 * the frame in which the banner is destroyed. Real() drives banners with a real and a clamped
 * step, while Move() drives the referee banner. Gate and touch banners share the caption rules but
 * not the clock; the referee banner takes its text from the game's log and lives a second longer.
 */
#include "hud/GateBanner.h"

#include <gtest/gtest.h>

#include "BannerFixture.h"
#include "hud/GateEffect.h"
#include "hud/GateResult01.h"
#include "hud/GateTouch.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

namespace hud_test {
namespace {

TEST_F(BannerTest, RisesFadesInHoldsRisesFadesOutAndGoesInTheFirstFramePastTwo) {
    auto* b = Spawn<GateEffect01>(GateEffect01::kTemplate);
    ASSERT_NE(b, nullptr);
    // The steps add up to 0.25, 1.0 and 1.75 s: halfway in, at rest and halfway out. So y goes
    // -30, 0, 30 while alpha goes 0.5, 1, 0.5.
    const struct {
        float step, y, alpha;
    } frames[] = {{0.25f, -30.0f, 0.5f}, {0.75f, 0.0f, 1.0f}, {0.75f, 30.0f, 0.5f}};
    for (const auto& f : frames) {
        Real(f.step);
        EXPECT_NEAR(Y(*b), f.y, 1e-3f) << b->m_TimeCount;
        EXPECT_NEAR(b->m_ImageBack.get()->color().a, f.alpha, 1e-4f) << b->m_TimeCount;
        EXPECT_NEAR(b->m_Text[1].get()->color().a, f.alpha, 1e-4f) << b->m_TimeCount;
    }
    // The four steps are exact in binary, so the count is exactly 2.0. The banner goes only when
    // the time is greater than 2, which the extra 0.01 s brings about.
    Real(0.25f);  // t 2.0: still there
    ASSERT_TRUE(Alive());
    Real(0.01f);
    EXPECT_FALSE(Alive());
}

TEST_F(BannerTest, GateBannersRunOnRealTimeAndTouchBannersOnTheClampedStep) {
    auto* gate = Spawn<GateEffect02>(GateEffect02::kTemplate);
    auto* touch = Spawn<GateTouch01>(GateTouch01::kTemplate);
    ASSERT_NE(gate, nullptr);
    ASSERT_NE(touch, nullptr);
    // One frame with 1 s of real time and a clamped step of 0.3 s tells the two clocks apart.
    Real(1.0f, 0.3f);
    EXPECT_FLOAT_EQ(gate->m_TimeCount, 1.0f);
    EXPECT_FLOAT_EQ(touch->m_TimeCount, 0.3f);
}

TEST_F(BannerTest, CaptionsByLanguageAndSlot) {
    // Slot and user numbers count from 0, so "2" gives ③ and "9" gives ⑩. "2x" is not a whole
    // number and is treated like no number at all: the caption then starts with two spaces.
    const struct {
        int lang;
        const char* path;
        const char* field;
        const char* value;
        const char* caption;
    } cases[] = {
        {0, GateEffect04::kTemplate, nullptr, nullptr, "  Finish"},
        {2, GateEffect04::kTemplate, "m_UserNum", "2", "③ 完了"},
        {0, GateEffect04::kTemplate, "m_UserNum", "2x", "  Finish"},
        {0, GateTouch02::kTemplate, "m_SlotNum", "0", "① Touch Foul"},
        {1, GateTouch01::kTemplate, "m_SlotNum", "9", "⑩ 터치"},
        {3, GateEffect01::kTemplate, nullptr, nullptr, "1 门通道"},
        {4, GateEffect03::kTemplate, nullptr, nullptr, "3 門通道"},
        {2, "Effect/Miss/Miss01", nullptr, nullptr, "M I S S"},
    };
    for (const auto& c : cases) {
        // Set before the spawn, so the language is in force whenever the banner writes its
        // caption.
        GolfDocment::gPlay.SetLangMode(c.lang);
        auto* b = Spawn<GateBanner>(c.path, c.field, c.value);
        ASSERT_NE(b, nullptr) << c.caption;
        Real(0.1f, 0.1f);
        EXPECT_EQ(Caption(*b), c.caption);
        EXPECT_EQ(b->m_Text[0].get()->text(), c.caption);  // the shadow with it
    }
}

TEST_F(BannerTest, TheRefereeBannerShowsTheLogFitsItsBoxAndRisesWithoutFading) {
    for (const char* line : {"A", "B", "C"}) {
        GolfDocment::gPlay.m_GateBall_Result.List_Add(0, line);
    }
    auto* b = Spawn<GateResult01>(GateResult01::kTemplate);
    ASSERT_NE(b, nullptr);
    const Text* text = b->m_Text[1].get();
    EXPECT_EQ(text->text(), "A\nB\nC");
    // The box is as high as the three lines need, plus 20, so it follows the length of the log.
    EXPECT_FLOAT_EQ(RectTransform::Of(b->m_Mesh.get())->rect().height,
                    text->preferredHeight() + 20.0f);
    const Color before = text->color();
    Move(0.5f, 3);
    EXPECT_EQ(text->color(), before);
    Move(0.45f);  // t 1.95
    EXPECT_NEAR(Y(*b), 54.0f, 1e-2f);
    // From 2 s to 3 s the box stays where the last rising frame left it.
    while (b->m_TimeCount + 0.0625f <= 3.0f) {
        // Steps of 1/16 s from 1.95: the first reaches 2.0125, already past the rise, and the last
        // one in the loop reaches 2.95. The step after the loop makes 3.0125, past the 3 s limit,
        // and the banner is gone.
        Move(0.0625f);
        EXPECT_NEAR(Y(*b), 54.0f, 1e-2f) << b->m_TimeCount;
        ASSERT_TRUE(Alive());
    }
    EXPECT_EQ(text->color(), before);
    Move(0.0625f);
    EXPECT_FALSE(Alive());
}

}  // namespace
}  // namespace hud_test
