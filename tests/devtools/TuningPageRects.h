#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "devtools/MainProcessor_DebugKey.h"
#include "platform/core/Rect.h"
#include "platform/widgets/GUI.h"
#include "platform/widgets/GUICall.h"

// The GUI rectangles each panel of the tuning page (type 12) draws, the overlay's base block
// among them, taken by drawing the panels one by one after a frame; and the faults of such a
// page: a rectangle leaving the screen, or a rectangle of one panel overlapping one of another.
// GUI texts are clipped to their rectangles, so rectangles bound what is drawn.
namespace tuning_page {

struct Panel {
    std::string name;
    std::vector<Rect> rects;
};

inline std::vector<Panel> Panels(MainProcessor_DebugKey& key) {
    const std::vector<std::pair<std::string, std::function<void()>>> draws = {
        {"base block", [&] { key.Debug_Base(); }}, {"Drow01", [&] { key.Drow01(); }},
        {"Drow02", [&] { key.Drow02(); }},         {"Drow03", [&] { key.Drow03(); }},
        {"Drow21", [&] { key.Drow21(); }},         {"Drow04", [&] { key.Drow04(); }},
        {"Drow05", [&] { key.Drow05(); }},         {"Drow06", [&] { key.Drow06(); }},
    };
    std::vector<Panel> panels;
    for (const auto& [name, draw] : draws) {
        const std::size_t first = GUI::calls().size();
        draw();
        Panel p{name, {}};
        for (std::size_t i = first; i < GUI::calls().size(); ++i) {
            p.rects.push_back(GUI::calls()[i].rect);
        }
        panels.push_back(std::move(p));
    }
    return panels;
}

inline bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

inline std::vector<std::string> Faults(const std::vector<Panel>& panels, float width,
                                       float height) {
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        for (const Rect& r : panels[i].rects) {
            if (r.xMin() < 0.0f || r.yMin() < 0.0f || r.xMax() > width || r.yMax() > height) {
                faults.push_back(panels[i].name + " leaves the screen");
            }
            for (std::size_t j = i + 1; j < panels.size(); ++j) {
                for (const Rect& o : panels[j].rects) {
                    if (Overlap(r, o)) {
                        faults.push_back(panels[i].name + " overlaps " + panels[j].name);
                    }
                }
            }
        }
    }
    return faults;
}

}  // namespace tuning_page
