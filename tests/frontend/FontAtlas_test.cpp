/*
 * Checks how glyphs get from a request into the atlas and how text is measured. Characters are
 * asked for with Preload or Request, baked together by Prepare, and looked up with Find by code
 * point, pixel size and style, so a lookup succeeds only after a Prepare that follows the request.
 * HasGlyph and the metrics answer from the font itself and need no Prepare. The log tail is shared
 * by the whole process, so the tests that count log lines empty it first.
 */
#include "platform/widgets/FontAtlas.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "platform/core/Utf8.h"
#include "platform/engine/GameObject.h"
#include "platform/os/PlatformLog.h"
#include "platform/widgets/Text.h"
#include "support/Harness.h"

namespace {

// Counts matching lines, not matches: a line holding the part twice adds one.
int LogLinesWith(const std::string& part) {
    int n = 0;
    for (const std::string& line : PlatformLog::Tail()) {
        n += line.find(part) != std::string::npos ? 1 : 0;
    }
    return n;
}

// One sample of every script and symbol kind the game's texts use.
const std::vector<std::string> kScripts = {
    "Aa09.%/",   // Latin, digits, punctuation
    "스윙속도",  // Hangul
    "スイング",  // Katakana
    "しました",  // Hiragana
    "挥杆测量",  // simplified Han
    "揮桿測量",  // traditional Han
    "①②⑨⑩",      // circled digits
    "±°→☞×※★▶",  // symbols
};

// The refused lookups each change one thing about a baked combination: 24 px exists only in the
// first style and 18 px only unstyled, so size and style must match together.
TEST(FontAtlas, BakesEachScriptAtTheRequestedSizesAndStylesOnly) {
    FontAtlas fonts;
    ASSERT_TRUE(fonts.Available()) << "Noto Sans CJK (fonts-noto-cjk) is not installed";
    for (const std::string& s : kScripts) {
        fonts.Preload(s, {18, 40}, {});
        fonts.Preload(s, {24}, {true, false});
    }
    // True means there was something new to bake.
    EXPECT_TRUE(fonts.Prepare());
    for (const std::string& s : kScripts) {
        for (char32_t cp : Utf8::Decode(s)) {
            SCOPED_TRACE(static_cast<unsigned>(cp));
            EXPECT_TRUE(fonts.HasGlyph(cp));
            const ImFont* font = nullptr;
            for (int px : {18, 40}) {
                const ImFontGlyph* g = fonts.Find(cp, px, {}, &font);
                // Has to stop the test on null, as the next line reads through the pointer.
                ASSERT_NE(g, nullptr) << px;
                EXPECT_TRUE(g->Visible);
            }
            EXPECT_NE(fonts.Find(cp, 24, {true, false}, nullptr), nullptr);
            // Sizes and styles nobody asked for are not baked.
            EXPECT_EQ(fonts.Find(cp, 19, {}, nullptr), nullptr);
            EXPECT_EQ(fonts.Find(cp, 24, {}, nullptr), nullptr);
            EXPECT_EQ(fonts.Find(cp, 18, {false, true}, nullptr), nullptr);
        }
    }
    // Glyphs at 40 px are larger than at 18 px.
    const ImFontGlyph* small = fonts.Find(U'揮', 18, {}, nullptr);
    const ImFontGlyph* large = fonts.Find(U'揮', 40, {}, nullptr);
    // The sizes differ by 40 / 18 = 2.22; the limit of 1.8 leaves room for glyph boxes rounded to
    // whole pixels.
    EXPECT_GT(large->Y1 - large->Y0, 1.8f * (small->Y1 - small->Y0));

    // Nothing new: no rebuild. A new character: one rebuild, then it is there.
    const std::uint64_t revision = fonts.revision();
    EXPECT_FALSE(fonts.Prepare());
    EXPECT_EQ(fonts.revision(), revision);
    // False here means "not baked yet", but the request is still queued: the next Prepare bakes it
    // and the same request then answers true.
    EXPECT_FALSE(fonts.Request(U'가', 18, {}));
    EXPECT_TRUE(fonts.Prepare());
    EXPECT_NE(fonts.Find(U'가', 18, {}, nullptr), nullptr);
    EXPECT_TRUE(fonts.Request(U'가', 18, {}));
}

TEST(FontAtlas, CharactersItCannotBakeAreRefusedAndLoggedOnce) {
    Harness harness;
    PlatformLog::ClearTail();
    FontAtlas fonts;
    ASSERT_TRUE(fonts.Available());
    // Beyond the atlas's 16-bit range, and not in the font at all.
    for (char32_t cp : {U'\U00020BB7', U'\U0001F600'}) {
        // Asked three times, so that the counts of one below show that repeats stay silent.
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(fonts.Request(cp, 20, {}));
        }
    }
    fonts.Prepare();
    EXPECT_EQ(fonts.Find(U'\U00020BB7', 20, {}, nullptr), nullptr);
    EXPECT_EQ(LogLinesWith("U+20BB7"), 1);
    EXPECT_EQ(LogLinesWith("U+1F600"), 1);
    EXPECT_FALSE(fonts.Request(U'A', 0, {}));
}

TEST(FontAtlas, SymbolsTheCjkFontLacksComeFromTheFallbackFaceBesideCjkText) {
    Harness harness;
    FontAtlas fonts;
    ASSERT_TRUE(fonts.Available());
    // Asked before any request, so this tells what the font files hold, not what is baked.
    ASSERT_TRUE(fonts.HasGlyph(U'\u25C8')) << "DejaVu Sans (fonts-dejavu-core) is not installed";
    EXPECT_GT(fonts.Advance(U'\u25C8', 20.0f, false), 0.0f);
    for (char32_t cp : {U'\u25C8', U'\uAC00', U'A'}) {
        fonts.Request(cp, 20, {});
    }
    fonts.Prepare();
    const ImFont* symbolFont = nullptr;
    const ImFont* hangulFont = nullptr;
    EXPECT_NE(fonts.Find(U'\u25C8', 20, {}, &symbolFont), nullptr);
    EXPECT_NE(fonts.Find(U'\uAC00', 20, {}, &hangulFont), nullptr);
    EXPECT_NE(fonts.Find(U'A', 20, {}, nullptr), nullptr);
    // Glyphs from both faces sit in one ImFont per size, so a line mixing them needs no change of
    // font.
    EXPECT_EQ(symbolFont, hangulFont);
}

TEST(FontAtlas, MetricsComeFromTheFontAndReachText) {
    Harness harness;
    FontAtlas fonts;
    ASSERT_TRUE(fonts.Available());
    // Linear in the size (font units, no hinting), CJK a full em, Latin narrower.
    EXPECT_FLOAT_EQ(fonts.Advance(U'S', 40.0f, false), 2.0f * fonts.Advance(U'S', 20.0f, false));
    // One em equals the font size, hence 20 px at size 20.
    EXPECT_FLOAT_EQ(fonts.Advance(U'揮', 20.0f, false), 20.0f);
    EXPECT_LT(fonts.Advance(U'i', 20.0f, false), fonts.Advance(U'W', 20.0f, false));
    EXPECT_GT(fonts.LineHeightPerSize(), fonts.AscentPerSize());
    EXPECT_GT(fonts.AscentPerSize(), 0.5f);

    GameObject* go = GameObject::Create("T");
    auto* text = go->AddComponent<Text>();
    text->setFontSize(20);
    text->setText("Wi揮");
    // Taken before the font's metrics are installed, to compare with the width after the reset.
    const float estimate = text->preferredWidth();
    fonts.InstallTextMetrics();
    const float measured = fonts.Advance(U'W', 20.0f, false) + fonts.Advance(U'i', 20.0f, false) +
                           fonts.Advance(U'揮', 20.0f, false);
    // The text was set before the install, so this also shows that an existing Text picks up new
    // metrics without being set again.
    EXPECT_FLOAT_EQ(text->preferredWidth(), measured);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 20.0f * fonts.LineHeightPerSize());
    fonts.ResetTextMetrics();
    EXPECT_FLOAT_EQ(text->preferredWidth(), estimate);
}

TEST(FontAtlas, WithoutTheFontFileItEstimatesAndSaysSoOnce) {
    Harness harness;
    PlatformLog::ClearTail();
    FontAtlas fonts;
    // Replaces the paths before the first Available.
    fonts.SetFontFiles("/nonexistent/NotoSansCJK-Regular.ttc", "");
    EXPECT_FALSE(fonts.Available());
    EXPECT_FALSE(fonts.Available());
    // The estimate is a full em for Han and half an em for Latin: 20 and 10 px at size 20.
    EXPECT_FLOAT_EQ(fonts.Advance(U'揮', 20.0f, false), 20.0f);
    EXPECT_FLOAT_EQ(fonts.Advance(U'A', 20.0f, true), 10.0f);
    EXPECT_FALSE(fonts.HasGlyph(U'A'));
    EXPECT_FALSE(fonts.Request(U'A', 20, {}));
    fonts.Prepare();
    // Even with no font file an atlas must come out, because ImGui needs a built one to draw a
    // frame.
    EXPECT_TRUE(fonts.atlas().IsBuilt());
    EXPECT_EQ(fonts.Find(U'A', 20, {}, nullptr), nullptr);
    // One line in total, although the font was asked for repeatedly above.
    EXPECT_EQ(LogLinesWith("font:"), 1);
}

}  // namespace
