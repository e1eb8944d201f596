#pragma once

#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/widgets/TextAnchor.h"

enum class GUICallKind {
    Box,
    Label,
    Button,
    Texture,
};

class Texture2D;

// One immediate-mode GUI call of the current frame, as the drawer and tests see it. The rect is
// in GUI coordinates: pixels, origin top left, y down.
struct GUICall {
    GUICallKind kind = GUICallKind::Label;
    Rect rect{};
    std::string text;
    Color color = Color::white();  // GUI colour when called
    int fontSize = 14;             // pixels
    // The text's look: the style's colour times the GUI colour (the GUI colour without a
    // style), weight, alignment in the rect and whether rich-text tags apply.
    Color textColor = Color::white();
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool clicked = false;                // Button only: it answered true
    std::shared_ptr<Texture2D> texture;  // Texture only: drawn over the rect, tinted by color
};
