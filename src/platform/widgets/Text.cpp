/*
 * Resolves a text widget's string and style into runs and measures them by laying them out. Both
 * measurements start from runs() and use one set of metrics shared by all widgets, an estimate
 * until SetFontMetrics replaces it. Results are computed anew at each call, so a change of metrics
 * shows at the next one.
 */
#include "platform/widgets/Text.h"

#include <algorithm>

#include "platform/widgets/RectTransform.h"
#include "platform/widgets/RichText.h"
#include "platform/widgets/TextLayout.h"

namespace {

constexpr float kEstimatedLineHeight = 1.15f;

float EstimatedAdvance(char32_t cp, int size, bool /*bold*/) {
    return static_cast<float>(size) * (TextLayout::IsWide(cp) ? 1.0f : 0.5f);
}

struct Metrics {
    Text::GlyphAdvance advance = EstimatedAdvance;
    float lineHeight = kEstimatedLineHeight;
};

// Created at the first call, so it is ready even for code that runs during static initialisation.
Metrics& CurrentMetrics() {
    static Metrics metrics;
    return metrics;
}

std::vector<TextLayout::Line> LayOut(const std::vector<TextRun>& runs, float maxWidth) {
    return TextLayout::LayOut(runs, maxWidth, CurrentMetrics().advance);
}

}  // namespace

void Text::SetText(const Handle<Text>& text, std::string value) {
    if (Text* t = text.get()) {
        t->setText(std::move(value));
    }
}

std::string Text::plainText() const {
    return supportRichText_ ? RichText::Strip(text_) : text_;
}

std::vector<TextRun> Text::runs() const {
    TextRun base;
    base.color = color();
    base.size = fontSize_;
    base.bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    base.italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
    if (!supportRichText_) {
        // No run for an empty string, the same as Parse gives.
        if (text_.empty()) {
            return {};
        }
        base.text = text_;
        return {base};
    }
    return RichText::Parse(text_, base);
}

float Text::preferredWidth() const {
    float widest = 0.0f;
    // A width of 0 turns wrapping off, so only newlines part the lines.
    for (const TextLayout::Line& line : LayOut(runs(), 0.0f)) {
        // Trailing blanks count here: the widest line with everything it holds.
        float width = 0.0f;
        for (const TextLayout::Glyph& g : line.glyphs) {
            width += g.advance;
        }
        widest = std::max(widest, width);
    }
    return widest;
}

float Text::preferredHeight() const {
    float maxWidth = 0.0f;
    // Without an object there is no rectangle to wrap at, and the text is measured unwrapped.
    if (horizontalOverflow_ == WrapMode::Wrap && gameObject() != nullptr) {
        maxWidth = rectTransform()->rect().width;
    }
    const float perSize = CurrentMetrics().lineHeight * lineSpacing_;
    float height = 0.0f;
    for (const TextLayout::Line& line : LayOut(runs(), maxWidth)) {
        // A line without glyphs has size 0 and takes the widget's font size instead. At size 14
        // with the estimate and spacing 1, "a\n\nb" is 3 * 14 * 1.15 = 48.3 high.
        const int size = line.glyphs.empty() ? fontSize_ : line.size;
        height += static_cast<float>(size) * perSize;
    }
    return height;
}

void Text::SetFontMetrics(GlyphAdvance advance, float lineHeightPerSize) {
    Metrics& m = CurrentMetrics();
    // Calling an empty std::function throws, so the estimate takes its place.
    m.advance = advance ? std::move(advance) : GlyphAdvance(EstimatedAdvance);
    m.lineHeight = lineHeightPerSize > 0.0f ? lineHeightPerSize : kEstimatedLineHeight;
}

void Text::ResetFontMetrics() {
    SetFontMetrics({}, 0.0f);
}
