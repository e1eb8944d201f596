/*
 * Turns a text into glyph quads in two passes. AddTextBlock breaks the runs into lines, requests
 * their glyphs from the atlas and stores the block under an index. EmitText later walks the stored
 * lines, finds the same glyphs and appends their quads to a draw list. Both passes take the pixel
 * size from PixelSize and the style from StyleOf; if one pass computed either differently, its
 * lookups would ask for glyphs that were not requested.
 */
#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/widgets/WidgetDrawer.h"

// The text half of WidgetDrawer: laying texts out and drawing their glyphs.

namespace {

ImU32 PackColor(const Color& c) {
    auto byte = [](float v) {
        // NaN fails v == v and becomes 0, as rounding it to an integer has no defined result. A
        // channel of 0.5 gives 127.5, rounded to 128.
        return static_cast<int>(std::lround(Mathf::Clamp01(v == v ? v : 0.0f) * 255.0f));
    };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

FontAtlas::Style StyleOf(const TextRun& run) {
    return {run.bold, run.italic};
}

// The pixel size a glyph is baked at for a size on the canvas.
int PixelSize(int size, float pixelScale) {
    // Size 14 at scale 1.5 gives 21. A very small scale can round to 0, which both passes treat as
    // nothing to draw.
    return std::clamp(static_cast<int>(std::lround(static_cast<float>(size) * pixelScale)), 0,
                      FontAtlas::kMaxPixelSize);
}

bool IsAxisAligned(const Vector2& axisX, const Vector2& axisY) {
    // Turned or mirrored text fails this test; 1e-4 leaves room for float error in the axes.
    return std::fabs(axisX.y) < 1e-4f && std::fabs(axisY.x) < 1e-4f && axisX.x > 0.0f &&
           axisY.y > 0.0f;
}

}  // namespace

std::size_t WidgetDrawer::AddTextBlock(TextBlock block, float wrapWidth) {
    // Advances are measured at the canvas size rather than the baked pixel size, so line breaks do
    // not shift with the rounding in PixelSize.
    block.lines =
        TextLayout::LayOut(block.runs, wrapWidth, [this](char32_t cp, int size, bool bold) {
            return fonts_.Advance(cp, static_cast<float>(size), bold);
        });
    for (const auto& line : block.lines) {
        for (const auto& g : line.glyphs) {
            if (g.codePoint == U' ') {
                continue;
            }
            const int px = PixelSize(g.size, block.pixelScale);
            if (px >= 1) {
                fonts_.Request(g.codePoint, px, StyleOf(block.runs[g.run]));
            }
        }
    }
    texts_.push_back(std::move(block));
    // An index stays valid when texts_ grows and moves its elements; a pointer would not.
    return texts_.size() - 1;
}

void WidgetDrawer::EmitText(const TextBlock& b, ImDrawList& list, bool clip, const Rect& clipRect) {
    // The last argument intersects this rectangle with the clip already in force, so text cannot
    // escape an enclosing one.
    if (clip) {
        list.PushClipRect({clipRect.xMin(), clipRect.yMin()}, {clipRect.xMax(), clipRect.yMax()},
                          true);
    }
    const float perSize = fonts_.LineHeightPerSize() * b.lineSpacing;
    const float ascent = fonts_.AscentPerSize();
    float total = 0.0f;
    for (const auto& line : b.lines) {
        // A line of size 0 counts at the block's font size, so blank lines keep their height.
        // lineSize below must choose the same way, or the block would be placed for a height it
        // does not have.
        total += static_cast<float>(line.size > 0 ? line.size : b.fontSize) * perSize;
    }
    float top = TextLayout::BlockTop(b.alignment, b.height, total);
    const Vector2 ex = b.axisX.normalized();  // one screen pixel along the text
    const Vector2 ey = b.axisY.normalized();  // one screen pixel down across it
    const bool aligned = IsAxisAligned(b.axisX, b.axisY);
    const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    for (const auto& line : b.lines) {
        const auto lineSize = static_cast<float>(line.size > 0 ? line.size : b.fontSize);
        const float left = TextLayout::LineLeft(b.alignment, b.width, line.width);
        // Runs of different sizes share this one baseline, set by the line's size.
        const float baseline = top + ascent * lineSize;
        float pen = left;
        for (const auto& g : line.glyphs) {
            const float advance = g.advance;
            if (g.codePoint == U' ' || g.codePoint == U'\t') {
                pen += advance;
                continue;
            }
            const TextRun& run = b.runs[g.run];
            const ImU32 col = PackColor(run.color);
            // pen and baseline are in canvas units; the axes turn them into screen pixels.
            Vector2 origin = b.origin + b.axisX * pen + b.axisY * baseline;
            // Whole-pixel origins keep upright glyphs sharp. On a slanted line the same rounding
            // would make letters jump off it.
            if (aligned) {
                origin = {std::round(origin.x), std::round(origin.y)};
            }
            const int px = PixelSize(g.size, b.pixelScale);
            const ImFont* font = nullptr;
            const ImFontGlyph* glyph =
                px >= 1 ? fonts_.Find(g.codePoint, px, StyleOf(run), &font) : nullptr;
            if (glyph != nullptr) {
                if (glyph->Visible != 0) {
                    // Baked at a whole pixel size; stretched by the small rest.
                    const float k =
                        static_cast<float>(g.size) * b.pixelScale / static_cast<float>(px);
                    auto at = [&](float x, float y) {
                        // Glyph y values count down from the top of the font's line; subtracting
                        // the ascent measures them from the baseline, where origin lies.
                        const Vector2 p = origin + ex * (x * k) + ey * ((y - font->Ascent) * k);
                        return ImVec2(p.x, p.y);
                    };
                    // Six indices and four vertices are exactly what one PrimQuadUV writes; the
                    // two calls must stay paired.
                    list.PrimReserve(6, 4);
                    list.PrimQuadUV(at(glyph->X0, glyph->Y0), at(glyph->X1, glyph->Y0),
                                    at(glyph->X1, glyph->Y1), at(glyph->X0, glyph->Y1),
                                    ImVec2(glyph->U0, glyph->V0), ImVec2(glyph->U1, glyph->V0),
                                    ImVec2(glyph->U1, glyph->V1), ImVec2(glyph->U0, glyph->V1),
                                    col);
                    ++stats_.glyphs;
                }
            } else if (px >= 1) {
                // A hollow box in the glyph's cell stands for a glyph that cannot be drawn.
                const float size = static_cast<float>(g.size) * b.pixelScale;
                const float w = advance * b.pixelScale;
                const float x0 = w * 0.1f;
                const float x1 = w * 0.9f;
                const float y0 = -size * 0.75f;
                const float y1 = 0.0f;
                // At 20 pixels the box reaches 15 above the baseline with bars 1.4 thick; small
                // sizes keep at least one pixel.
                const float t = std::max(1.0f, size * 0.07f);
                auto bar = [&](float ax, float ay, float bx, float by) {
                    auto at = [&](float x, float y) {
                        const Vector2 p = origin + ex * x + ey * y;
                        return ImVec2(p.x, p.y);
                    };
                    list.PrimReserve(6, 4);
                    list.PrimQuadUV(at(ax, ay), at(bx, ay), at(bx, by), at(ax, by), white, white,
                                    white, white, col);
                };
                bar(x0, y0, x1, y0 + t);
                bar(x0, y1 - t, x1, y1);
                bar(x0, y0, x0 + t, y1);
                bar(x1 - t, y0, x1, y1);
                ++stats_.placeholders;
            }
            pen += advance;
        }
        top += lineSize * perSize;
    }
    if (clip) {
        list.PopClipRect();
    }
}
