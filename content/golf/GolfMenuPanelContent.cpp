/*
 * Builds the golf panel's widget tree and wires it to its GolfMenuPanel controller, then answers
 * the content object for the caller to show. The controller sits on a stretched holder and the
 * dimmed content is a child of it, so hiding the content leaves the controller's object alone.
 * Each button's press goes straight to a method of the controller, and its caption is kept there
 * under the button's index.
 */
#include <array>

#include "golf/GolfMenuPanel.h"
#include "golf/GolfScenes.h"
#include "kit/WidgetKit.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

using namespace WidgetKit;

namespace {

constexpr Color kGolfColor{0.16f, 0.52f, 0.34f, 1.0f};
constexpr Color kSmallColor{0.18f, 0.26f, 0.40f, 1.0f};
constexpr Color kTitleColor{0.95f, 0.80f, 0.25f, 1.0f};

}  // namespace

// A dimmed screen over the menu with a box: the title, then three rows of three buttons (the
// stroke-setup games, the mini games and the long drive, the putting practice, the settings
// and back).
Handle<GameObject> BuildGolfMenuPanel(Transform* at, Text* golfCaption) {
    RectTransform* holder = AddWidget(at, {.name = "GolfPanel", .stretch = true});
    auto* panel = holder->gameObject()->AddComponent<GolfMenuPanel>();
    Image* dim = AddPanel(holder->transform(), {.name = "Panel", .stretch = true}, kDimColor);
    Image* box =
        AddPanel(dim->transform(), {.name = "Box", .size = {1120.0f, 560.0f}}, kPanelColor);
    panel->m_Panel = Of(dim);
    panel->m_GolfCap = Handle<Text>(golfCaption);
    panel->m_TitleCap = Handle<Text>(AddLabel(
        box->transform(), {.name = "Title", .position = {0.0f, 220.0f}, .size = {600.0f, 70.0f}},
        {.fontSize = 44, .color = kTitleColor}));

    struct Entry {
        const char* name;
        void (GolfMenuPanel::*call)();
    };
    // The row's place in this table fixes the button's cell, its colour and its caption slot at
    // once, so moving an entry moves all three. An entry too few would leave a null name and a
    // null method in the last place.
    constexpr std::array<Entry, GolfMenuPanel::kButtons> kEntries{{
        {"Stroke", &GolfMenuPanel::ButClick_Stroke},
        {"Approach", &GolfMenuPanel::ButClick_Approach},
        {"Putting", &GolfMenuPanel::ButClick_Putting},
        {"MiniPutShort", &GolfMenuPanel::ButClick_MiniPutShort},
        {"MiniPutLong", &GolfMenuPanel::ButClick_MiniPutLong},
        {"LongDrive", &GolfMenuPanel::ButClick_LongDrive},
        {"PuttingPractice", &GolfMenuPanel::ButClick_PuttingPractice},
        {"Option", &GolfMenuPanel::ButClick_Option},
        {"Back", &GolfMenuPanel::ButClick_Back},
    }};
    for (int i = 0; i < GolfMenuPanel::kButtons; ++i) {
        // Columns run -1, 0, 1 about the box's centre and rows count down from the top: entry 7
        // gives column 0 and row 2, so it lands at (0, -170).
        const float column = static_cast<float>(i % 3) - 1.0f;
        const float row = static_cast<float>(i / 3);
        const bool small = i >= GolfMenuPanel::kSettings;
        const ButtonParts button = AddButton(box->transform(),
                                             {.name = kEntries[i].name,
                                              .position = {column * 360.0f, 90.0f - 130.0f * row},
                                              .size = {340.0f, 104.0f}},
                                             small ? kSmallColor : kGolfColor, {.fontSize = 24},
                                             Calls(panel, kEntries[i].call));
        panel->m_ButtonCap[i] = Handle<Text>(button.caption);
    }
    return Of(dim);
}
