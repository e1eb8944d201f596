#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/widgets/GUICall.h"
#include "platform/widgets/GUIStyle.h"

class Texture2D;

// Immediate-mode GUI for developer overlays, called from OnGUI. Rects are GUI coordinates:
// pixels of the screen with the origin at the top left and y down (screen y = height - GUI y);
// edges count as inside. Every call is recorded, with the colour and font size in force, in
// this frame's list, which the drawer draws and tests read: the list is emptied when the
// frame's draw step begins, so after Engine::Step it holds that frame's calls. The colour and
// font size go back to white and 14 at the same moment. Box, Label and Button also take a
// GUIStyle, which gives the text its size, weight, alignment, colour and markup switch.
//
// Button answers true in the frame the left mouse button is released inside its rect after it
// went down inside it; when several buttons qualify, the first one called in that frame takes
// the click.
class GUI {
  public:
    static constexpr int kDefaultFontSize = 14;

    static void Box(const Rect& rect, std::string_view text);
    static void Label(const Rect& rect, std::string_view text);
    static bool Button(const Rect& rect, std::string_view text);
    static void Box(const Rect& rect, std::string_view text, const GUIStyle& style);
    static void Label(const Rect& rect, std::string_view text, const GUIStyle& style);
    static bool Button(const Rect& rect, std::string_view text, const GUIStyle& style);
    // The whole texture stretched over the rect, tinted by the GUI colour; nothing for none.
    static void DrawTexture(const Rect& rect, std::shared_ptr<Texture2D> texture);

    static Color color();
    static void setColor(Color c);
    static int fontSize();
    // Sizes below 1 are taken as 1.
    static void setFontSize(int size);

    static const std::vector<GUICall>& calls();
    // GUI coordinates of a screen point (pixels, origin bottom left, y up).
    static Vector2 ScreenToGUIPoint(Vector2 screenPoint);

    // Registers the GUI's draw-step hook with the engine (done on first use; once).
    static void Install();
};
