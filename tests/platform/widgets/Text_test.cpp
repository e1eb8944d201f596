/*
 * Checks how tagged text turns into styled runs and how the widget measures the result. The parser
 * cases call RichText directly with a base style, while the widget cases place a Text on the
 * fixture's canvas and read back its runs, plain text and preferred size. Font metrics are shared
 * static state, which one test replaces to get round numbers.
 */
#include "platform/widgets/Text.h"

#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.h"
#include "platform/widgets/RichText.h"

namespace {

TextRun MakeRun(std::string text, Color color, int size, bool bold = false, bool italic = false) {
    return {std::move(text), color, size, bold, italic};
}

struct ParseCase {
    const char* text = "";
    std::vector<TextRun> runs{};
};

TEST(RichTextTest, TagsResolveToRunsAndAnythingElseStaysText) {
    const Color base = Color::white();
    const Color gold{240.0f / 255.0f, 200.0f / 255.0f, 0.0f, 1.0f};
    // A closing tag counts when it matches the innermost open tag; otherwise it stays as text. In
    // the last case the bold close arrives while italic is innermost, so it is kept, and the
    // single run is bold and italic. Neighbouring runs of equal style merge, as in "ab".
    const ParseCase cases[] = {
        {"", {}},
        {"plain", {MakeRun("plain", base, 20)}},
        {"<color=red>A</color>B", {MakeRun("A", Color::red(), 20), MakeRun("B", base, 20)}},
        {"h <size=26><color=red>\u25b2 </color></size>1.50 yd",
         {MakeRun("h ", base, 20), MakeRun("\u25b2 ", Color::red(), 26),
          MakeRun("1.50 yd", base, 20)}},
        {"<size=28><color=#F0C800FF>9</color></size>", {MakeRun("9", gold, 28)}},
        {"<COLOR=\"green\">g</COLOR>", {MakeRun("g", Color(0, 128.0f / 255.0f, 0, 1), 20)}},
        {"<b>x</b><i>y</i>", {MakeRun("x", base, 20, true), MakeRun("y", base, 20, false, true)}},
        {"<b>a</b><b>b</b>", {MakeRun("ab", base, 20, true)}},
        {"<b>unclosed\nline", {MakeRun("unclosed\nline", base, 20, true)}},
        {"a<c>b", {MakeRun("a<c>b", base, 20)}},
        {"a < b > c", {MakeRun("a < b > c", base, 20)}},
        {"<color=nope>x</color>", {MakeRun("<color=nope>x</color>", base, 20)}},
        {"<size=0>x</size><size=1.5>y", {MakeRun("<size=0>x</size><size=1.5>y", base, 20)}},
        {"</b>x<b", {MakeRun("</b>x<b", base, 20)}},
        {"<<b>x</b>", {MakeRun("<", base, 20), MakeRun("x", base, 20, true)}},
        {"<b><i>x</b></i>", {MakeRun("x</b>", base, 20, true, true)}},
    };
    TextRun style;
    style.color = base;
    style.size = 20;
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RichText::Parse(c.text, style), c.runs);
        std::string plain;
        for (const TextRun& r : c.runs) {
            plain += r.text;
        }
        // Strip has to drop the tags Parse accepts and keep those it rejects, so the joined runs
        // are its answer too.
        EXPECT_EQ(RichText::Strip(c.text), plain);
    }
}

class TextTest : public WidgetFixture {
  protected:
    void TearDown() override {
        // Without this, the fixed widths set by one test would carry over into the next.
        Text::ResetFontMetrics();
        WidgetFixture::TearDown();
    }
};

TEST_F(TextTest, KeepsTagsAndUsesOwnStyleOutsideThem) {
    Text* text = Place("Caption", {0, 0}, {200, 40})->AddComponent<Text>();
    text->setText("Speed <color=#FF0000>88</color> km/h");
    text->setColor(Color::black());
    text->setFontSize(30);
    text->setFontStyle(Text::FontStyle::Bold);
    EXPECT_EQ(text->text(), "Speed <color=#FF0000>88</color> km/h");
    EXPECT_EQ(text->plainText(), "Speed 88 km/h");
    // The tag overrides the color alone; size 30 and bold still come from the widget.
    const std::vector<TextRun> expected = {MakeRun("Speed ", Color::black(), 30, true),
                                           MakeRun("88", Color::red(), 30, true),
                                           MakeRun(" km/h", Color::black(), 30, true)};
    EXPECT_EQ(text->runs(), expected);

    text->setSupportRichText(false);
    EXPECT_EQ(text->plainText(), text->text());
    EXPECT_EQ(text->runs().size(), 1u);
}

TEST_F(TextTest, PreferredSizeCountsLinesAndWrapsAtTheRectangleWidth) {
    Text* text = Place("Message", {0, 0}, {60, 20})->AddComponent<Text>();
    text->setFontSize(20);
    text->setText("ab\n\xea\xb0\x80\xeb\x82\x98");  // "ab", then two Hangul syllables
    // Two syllables at 20 pixels each make 40, which fits in 60, so only the newline splits the
    // text.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 40.0f);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 2 * 20 * 1.15f);

    // With ten pixels a character and lines one size high, "hello world" needs 110 pixels.
    Text::SetFontMetrics([](char32_t, int, bool) { return 10.0f; }, 1.0f);
    text->setText("hello world");
    EXPECT_FLOAT_EQ(text->preferredWidth(), 110.0f);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 40.0f);  // "hello " / "world" in 60 pixels
    // A line exactly as wide as the rectangle does not wrap.
    RectTransform::Of(text->gameObject())->setSizeDelta({110, 20});
    EXPECT_FLOAT_EQ(text->preferredHeight(), 20.0f);
    text->setText("<size=30>big</size>\nsmall");
    // A line is as high as its largest run: 30 + 20.
    EXPECT_FLOAT_EQ(text->preferredHeight(), 50.0f);
    text->setHorizontalOverflow(Text::WrapMode::Overflow);
    text->setText("hello world hello world");
    // 230 pixels in a 110-pixel rectangle stay on one line.
    EXPECT_FLOAT_EQ(text->preferredHeight(), 20.0f);
}

}  // namespace
