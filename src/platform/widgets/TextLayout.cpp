/*
 * Breaks styled runs into lines of measured glyphs and computes where lines and the whole block
 * start in a box. LayOut appends each character to the last line; when one would not fit, the tail
 * after the last break point moves to a new line. Widths and sizes are filled in by Finish at the
 * end, since glyphs can still move between lines until then.
 */
#include "platform/widgets/TextLayout.h"

#include <algorithm>

#include "platform/core/Utf8.h"

namespace {

using Line = TextLayout::Line;

float Width(const std::vector<TextLayout::Glyph>& glyphs) {
    float w = 0.0f;
    for (const auto& g : glyphs) {
        w += g.advance;
    }
    return w;
}

void Finish(Line& line) {
    std::size_t end = line.glyphs.size();
    // Trailing spaces stay in the glyph list but not in the width, so they don't shift centred or
    // right-aligned text. With advances of 7, "ab" followed by two spaces is 14 wide, not 28.
    while (end > 0 && line.glyphs[end - 1].codePoint == U' ') {
        --end;
    }
    line.width = 0.0f;
    line.size = 0;
    for (std::size_t i = 0; i < line.glyphs.size(); ++i) {
        if (i < end) {
            line.width += line.glyphs[i].advance;
        }
        // Trailing spaces do count here, so a large one still raises the line.
        line.size = std::max(line.size, line.glyphs[i].size);
    }
}

}  // namespace

float TextLayout::LineLeft(TextAnchor alignment, float boxWidth, float lineWidth) {
    switch (alignment) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return (boxWidth - lineWidth) * 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return boxWidth - lineWidth;
        default:
            return 0.0f;
    }
}

float TextLayout::BlockTop(TextAnchor alignment, float boxHeight, float blockHeight) {
    switch (alignment) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return (boxHeight - blockHeight) * 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return boxHeight - blockHeight;
        default:
            return 0.0f;
    }
}

bool TextLayout::IsWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2460 && cp <= 0x24FF) ||
           (cp >= 0x25A0 && cp <= 0x27BF) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

std::vector<Line> TextLayout::LayOut(const std::vector<TextRun>& runs, float maxWidth,
                                     const Advance& advance) {
    // Starting with one line keeps lines.back() valid and gives empty text one empty line.
    std::vector<Line> lines(1);
    int lastBreak = -1;  // index in the current line after which it may break
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const TextRun& run = runs[r];
        for (char32_t cp : Utf8::Decode(run.text)) {
            if (cp == U'\n') {
                lines.emplace_back();
                lastBreak = -1;
                continue;
            }
            const Glyph g{cp, advance(cp, run.size, run.bold), run.size, r};
            std::vector<Glyph>& cur = lines.back().glyphs;
            // A space never wraps but hangs past the edge. An empty line takes any glyph, so one
            // wider than the limit still gets placed. The small tolerance keeps rounding in the
            // summed advances from wrapping text that just fits.
            if (maxWidth > 0.0f && !cur.empty() && cp != U' ' &&
                Width(cur) + g.advance > maxWidth + 1e-3f) {
                // A wide character may start a line, and a word without a break point is cut where
                // it stops fitting. Otherwise the line splits after its last break: "ab cd" with
                // advances of 7 and a limit of 30 overflows at d (35), lastBreak is 2, split is 3,
                // and c moves down to be joined by d.
                const std::size_t split = (IsWide(cp) || lastBreak < 0)
                                              ? cur.size()
                                              : static_cast<std::size_t>(lastBreak) + 1;
                Line rest;
                rest.glyphs.assign(cur.begin() + static_cast<std::ptrdiff_t>(split), cur.end());
                cur.resize(split);
                lines.push_back(std::move(rest));
                lastBreak = -1;
                const auto& moved = lines.back().glyphs;
                for (std::size_t i = 0; i < moved.size(); ++i) {
                    if (moved[i].codePoint == U' ' || IsWide(moved[i].codePoint)) {
                        lastBreak = static_cast<int>(i);
                    }
                }
            }
            // Fetched again because push_back may have moved the lines in memory, leaving cur
            // dangling, and because the glyph now belongs to the new last line.
            std::vector<Glyph>& line = lines.back().glyphs;
            line.push_back(g);
            if (cp == U' ' || IsWide(cp)) {
                lastBreak = static_cast<int>(line.size()) - 1;
            }
        }
    }
    for (Line& line : lines) {
        Finish(line);
    }
    return lines;
}
