#pragma once

#include <string>
#include <vector>

class FontAtlas;

// Reads what the canvases show now, after layout, and lists what a player could not read:
// - a shown text whose laid-out lines (measured with the drawer's own layout and the font's
//   metrics) leave its rectangle, or leave the screen;
// - a character the font has no glyph for (the drawer would draw a placeholder box);
// - two HUD panels of one layer that overlap: the panels are the widgets right below a root
//   canvas, each taken as the screen box of its shown graphics; full-screen ones (backdrops,
//   touch areas) are left out;
// - a shown panel without content: a plain coloured rectangle (no sprite, not a fill gauge)
//   with nothing shown on it (no text, no picture, no smaller shape).
// Each problem is one line naming the widget by its path.
namespace ScreenCheck {

std::vector<std::string> Check(FontAtlas& fonts);

}  // namespace ScreenCheck
