#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/widgets/TextAnchor.h"
#include "platform/widgets/TextRun.h"

// The lines of a text, shared by Text's measurements and the widget drawer so drawn lines are
// the measured ones: hard breaks at '\n'; with a width limit, a line breaks before the character
// that would pass it, after the last space or next to a wide (CJK, Hangul, full-width)
// character, else right there.
class TextLayout {
  public:
    using Advance = std::function<float(char32_t codePoint, int size, bool bold)>;

    struct Glyph {
        char32_t codePoint = 0;
        float advance = 0.0f;  // canvas units
        int size = 0;          // pixels on the reference canvas
        std::size_t run = 0;   // index of its run
    };
    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0.0f;  // without trailing spaces
        int size = 0;        // the largest glyph size; 0 for an empty line
    };

    // maxWidth 0 (or less) for no soft breaks.
    static std::vector<Line> LayOut(const std::vector<TextRun>& runs, float maxWidth,
                                    const Advance& advance);
    // Where an aligned line starts in its box (canvas units from the box's left edge), and where
    // the block of lines starts (from the box's top edge), so drawing and measuring agree.
    static float LineLeft(TextAnchor alignment, float boxWidth, float lineWidth);
    static float BlockTop(TextAnchor alignment, float boxHeight, float blockHeight);
    // Characters a CJK font draws a full em wide.
    static bool IsWide(char32_t codePoint);
};
