#include "platform/widgets/Text.h"

#include <algorithm>

#include "platform/widgets/RectTransform.h"
#include "platform/widgets/RichText.h"
#include "platform/widgets/Utf8.h"

namespace {

constexpr float kEstimatedLineHeight = 1.15f;

// Characters a CJK font draws a full em wide.
bool IsWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2460 && cp <= 0x24FF) ||
           (cp >= 0x25A0 && cp <= 0x27BF) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

float EstimatedAdvance(char32_t cp, int size, bool /*bold*/) {
    return static_cast<float>(size) * (IsWide(cp) ? 1.0f : 0.5f);
}

struct Metrics {
    Text::GlyphAdvance advance = EstimatedAdvance;
    float lineHeight = kEstimatedLineHeight;
};

Metrics& CurrentMetrics() {
    static Metrics metrics;
    return metrics;
}

struct Glyph {
    char32_t cp = 0;
    float advance = 0.0f;
    int size = 0;
};
using Line = std::vector<Glyph>;

float Width(const Line& line, std::size_t from = 0) {
    float w = 0.0f;
    for (std::size_t i = from; i < line.size(); ++i) {
        w += line[i].advance;
    }
    return w;
}

// The text's lines, hard breaks at '\n', soft ones where a line would pass `maxWidth` (0: none):
// after a space or next to a wide character when there is one on the line, else anywhere.
std::vector<Line> LayOut(const std::vector<TextRun>& runs, float maxWidth) {
    const Metrics& m = CurrentMetrics();
    std::vector<Line> lines(1);
    int lastBreak = -1;  // index in the current line after which it may break
    for (const TextRun& run : runs) {
        for (char32_t cp : Utf8::Decode(run.text)) {
            if (cp == U'\n') {
                lines.emplace_back();
                lastBreak = -1;
                continue;
            }
            const Glyph g{cp, m.advance(cp, run.size, run.bold), run.size};
            Line& cur = lines.back();
            if (maxWidth > 0.0f && !cur.empty() && cp != U' ' &&
                Width(cur) + g.advance > maxWidth + 1e-3f) {
                const std::size_t split = (IsWide(cp) || lastBreak < 0)
                                              ? cur.size()
                                              : static_cast<std::size_t>(lastBreak) + 1;
                Line rest(cur.begin() + static_cast<std::ptrdiff_t>(split), cur.end());
                cur.resize(split);
                lines.push_back(std::move(rest));
                lastBreak = -1;
                for (std::size_t i = 0; i < lines.back().size(); ++i) {
                    const char32_t c = lines.back()[i].cp;
                    if (c == U' ' || IsWide(c)) {
                        lastBreak = static_cast<int>(i);
                    }
                }
            }
            Line& line = lines.back();
            line.push_back(g);
            if (cp == U' ' || IsWide(cp)) {
                lastBreak = static_cast<int>(line.size()) - 1;
            }
        }
    }
    return lines;
}

}  // namespace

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
    for (const Line& line : LayOut(runs(), 0.0f)) {
        widest = std::max(widest, Width(line));
    }
    return widest;
}

float Text::preferredHeight() const {
    float maxWidth = 0.0f;
    if (horizontalOverflow_ == WrapMode::Wrap && gameObject() != nullptr) {
        maxWidth = rectTransform()->rect().width;
    }
    const float perSize = CurrentMetrics().lineHeight * lineSpacing_;
    float height = 0.0f;
    for (const Line& line : LayOut(runs(), maxWidth)) {
        int size = line.empty() ? fontSize_ : 0;
        for (const Glyph& g : line) {
            size = std::max(size, g.size);
        }
        height += static_cast<float>(size) * perSize;
    }
    return height;
}

void Text::SetFontMetrics(GlyphAdvance advance, float lineHeightPerSize) {
    Metrics& m = CurrentMetrics();
    m.advance = advance ? std::move(advance) : GlyphAdvance(EstimatedAdvance);
    m.lineHeight = lineHeightPerSize > 0.0f ? lineHeightPerSize : kEstimatedLineHeight;
}

void Text::ResetFontMetrics() {
    SetFontMetrics({}, 0.0f);
}
