#pragma once

#include "platform/core/Color.h"
#include "platform/widgets/TextAnchor.h"

enum class FontStyle {
    Normal,
    Bold,
};

// How the immediate-mode GUI draws a call's text: size, weight, where the text sits in its
// rectangle, its colour (tinted by the GUI colour) and whether rich-text tags are applied or
// shown as they stand. A call without a style draws in the GUI's font size and colour with its
// kind's own alignment (labels upper left, boxes upper centre, buttons middle centre).
struct GUIStyle {
    int fontSize = 14;  // pixels; sizes below 1 are taken as 1
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color textColor = Color::white();
    bool richText = true;
};
