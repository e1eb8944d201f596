#pragma once

#include <string>
#include <vector>

class FontAtlas;

// Reads what the canvases show now, after layout, and lists what a player could not read:
// - a shown text whose laid-out lines (measured with the drawer's own layout and the font's
//   metrics) leave its rectangle, or leave the screen;
// - a character the font has no glyph for (the drawer would draw a placeholder box), or a
//   sprite without its picture file (drawn as a plain panel);
// - two panels of one layer (canvas sorting order; a panel opened over a dimmed backdrop of its
//   own on the same canvas is a layer of its own) that overlap, or two of its texts whose
//   letters run into each other. The panels are the shown graphics with no shown graphic
//   above them in the hierarchy but full-screen backdrops; a mark laid exactly over another
//   graphic (a chosen tab's highlight) belongs to it, and one a few pixels wider all round is
//   its frame; a caption and its shadow (the same words at most 3 px apart) are one caption;
// - a text covered by a shape of a canvas drawn over it that has no backdrop of its own (a
//   popup over its dimmed backdrop covers what is below on purpose);
// - letters too close in colour to the plain shape they are written on (contrast below 1.6);
// - a shown panel without content: a plain coloured rectangle (no sprite, not a fill gauge)
//   with nothing on it (nothing below it in the hierarchy, nothing drawn after it over its
//   middle).
// Each problem is one line naming the widget by its path.
namespace ScreenCheck {

std::vector<std::string> Check(FontAtlas& fonts);

// The check's problems, one a line, for a test's failure message.
inline std::string Joined(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& f : faults) {
        all += "\n  " + f;
    }
    return all;
}

}  // namespace ScreenCheck
