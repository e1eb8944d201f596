#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WidgetDrawer.h"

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

}  // namespace ScreenCheck

// The screen check of the window tests and the screen tests: what the drawer lays out under a
// root, checked for texts outside their boxes, placeholder glyphs and overlapping widgets.
namespace screen_check {

// Where a widget lies on the screen, as drawn.
struct Box {
    std::string name;
    const Transform* at = nullptr;
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
};

inline Box BoxOf(const Graphic& g) {
    const std::array<Vector3, 4> c = g.rectTransform()->GetWorldCorners();
    Box b;
    const Transform* parent = g.transform()->parent();
    b.name = (parent != nullptr ? parent->gameObject()->name() + "/" : "") + g.gameObject()->name();
    b.at = g.transform();
    b.x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    b.x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    b.y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    b.y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return b;
}

inline bool InButton(const Transform* t) {
    for (; t != nullptr; t = t->parent()) {
        if (t->gameObject()->GetComponent<Button>() != nullptr) {
            return true;
        }
    }
    return false;
}

// The screen check of what is drawn under `root`: every text inside its box as the drawer lays
// it out, no placeholder glyph, and no two buttons or free labels overlapping (a widget and
// what it holds excepted). Answers the faults found.
inline std::vector<std::string> ScreenFaults(WidgetDrawer& drawer, const Transform* root) {
    std::vector<std::string> faults;
    drawer.Build(1280, 720);
    if (drawer.lastStats().placeholders > 0) {
        faults.push_back(std::to_string(drawer.lastStats().placeholders) + " placeholder glyphs");
    }
    std::vector<Box> boxes;
    for (const Canvas* canvas : Canvas::AllInDrawOrder()) {
        for (const Graphic* g : canvas->GraphicsInDrawOrder()) {
            if (!g->visible() || (g->transform() != root && !g->transform()->IsChildOf(root))) {
                continue;
            }
            const auto* text = dynamic_cast<const Text*>(g);
            if (text != nullptr && !text->plainText().empty()) {
                const Rect r = text->rectTransform()->rect();
                if (text->preferredWidth() > r.width + 0.5f ||
                    text->preferredHeight() > r.height + 0.5f) {
                    faults.push_back(BoxOf(*g).name + ": \"" + text->text() + "\" " +
                                     std::to_string(text->preferredWidth()) + " x " +
                                     std::to_string(text->preferredHeight()) + " in " +
                                     std::to_string(r.width) + " x " + std::to_string(r.height));
                }
            }
            const bool button = g->gameObject()->GetComponent<Button>() != nullptr;
            if (button || (text != nullptr && !InButton(g->transform()))) {
                boxes.push_back(BoxOf(*g));
            }
        }
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            if (a.at->IsChildOf(b.at) || b.at->IsChildOf(a.at)) {
                continue;
            }
            const float w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
            const float h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
            if (w > 0.5f && h > 0.5f) {
                faults.push_back(a.name + " overlaps " + b.name);
            }
        }
    }
    return faults;
}

inline std::string Joined(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& f : faults) {
        all += f + "\n";
    }
    return all;
}

inline const Transform* RootOf(const char* path) {
    const GameObject* go = GameObject::Find(path);
    EXPECT_NE(go, nullptr) << path;
    return go != nullptr ? go->transform() : nullptr;
}

}  // namespace screen_check
