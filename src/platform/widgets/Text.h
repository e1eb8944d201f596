#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/TextAnchor.h"
#include "platform/widgets/TextRun.h"

// A text widget. The string keeps its rich-text tags (see RichText) verbatim; runs() resolves
// them for the drawer and plainText() drops them. Sizes are pixels on the reference canvas.
//
// preferredWidth / preferredHeight measure the text as the drawer lays it out: the widest line
// and the sum of the line heights, lines wrapping at the rectangle's width when wrapping is on.
// Headless, glyph advances are estimated (half the size for narrow characters, the full size
// for CJK, Hangul and full-width ones; lines 1.15 sizes high); the drawer installs the font's
// real metrics with SetFontMetrics.
class Text : public Graphic {
  public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    enum class WrapMode { Wrap, Overflow };
    // Advance of one character at a size, pixels.
    using GlyphAdvance = std::function<float(char32_t codePoint, int fontSize, bool bold)>;

    static constexpr int kDefaultFontSize = 14;

    const std::string& text() const { return text_; }
    // Sets the text of a widget that may be gone; nothing when it is.
    static void SetText(const Handle<Text>& text, std::string value);
    void setText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    // Sizes below 1 are taken as 1.
    void setFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
    FontStyle fontStyle() const { return fontStyle_; }
    void setFontStyle(FontStyle style) { fontStyle_ = style; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor anchor) { alignment_ = anchor; }
    bool supportRichText() const { return supportRichText_; }
    void setSupportRichText(bool on) { supportRichText_ = on; }
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing) { lineSpacing_ = spacing; }
    WrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void setHorizontalOverflow(WrapMode mode) { horizontalOverflow_ = mode; }

    // The text without its tags (the text itself when rich text is off).
    std::string plainText() const;
    // The styled runs, the text's colour, size and style outside tags.
    std::vector<TextRun> runs() const;
    float preferredWidth() const;
    float preferredHeight() const;

    // Replaces the estimate with real font metrics: advance per character and the line height
    // as a multiple of the size. An empty function or a factor not above 0 restores the estimate.
    static void SetFontMetrics(GlyphAdvance advance, float lineHeightPerSize);
    static void ResetFontMetrics();

  private:
    std::string text_;
    int fontSize_ = kDefaultFontSize;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool supportRichText_ = true;
    float lineSpacing_ = 1.0f;
    WrapMode horizontalOverflow_ = WrapMode::Wrap;
};
