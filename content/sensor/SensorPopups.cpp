/*
 * Builds the sensor popups as scenes, each from a function registered under its scene name. Every
 * builder follows the same path: a dimmed root canvas, the popup's component on that root, a panel
 * with the widgets, and the widgets' handles stored in the component. The component is added early
 * since the buttons bind to its methods. Captions left empty here are those the component words
 * itself, which is why it keeps their text handles. Within a panel later widgets are drawn over
 * earlier ones, and several builders rely on that.
 */
#include <array>
#include <string>

#include "kit/WidgetKit.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "sensor/PopBlueTooth1.h"
#include "sensor/PopBlueTooth2.h"
#include "sensor/PopBlueToothDlg1.h"
#include "sensor/PopBlueToothDlg2.h"
#include "sensor/PopMsgBox01.h"
#include "sensor/PopMsgSafety2.h"
#include "sensor/SensorLangString.h"
#include "sensor/SensorScenes.h"
#include "services/GolfLangString.h"

using namespace WidgetKit;
using _GolfLib::GolfDocment;

namespace {

constexpr Color kFieldColor{0.08f, 0.11f, 0.18f, 1.0f};
constexpr Color kMarkColor{0.95f, 0.75f, 0.20f, 0.45f};
constexpr Color kMsgColor{0.05f, 0.07f, 0.12f, 0.95f};

// The popup's root: its canvas and a dimmed screen that takes the touches meant for the scene
// below.
GameObject* PopupRoot(const char* name) {
    GameObject* root = CreateCanvasRoot(name, kPopupOrder);
    // The dim panel is the root's first child, so everything added afterwards is drawn over it and
    // gets touches before it does.
    AddPanel(root->transform(), {.name = "Dim", .stretch = true}, kDimColor);
    return root;
}

// The component must not be null, as it is dereferenced here.
Handle<GameObject> Of(const Component* component) {
    return Handle<GameObject>(component->gameObject());
}

std::string RegisteredName(int slot) {
    // A slot without an entry and an entry without a name both give an empty string, so a row can
    // be built for every slot. The text is read once, while the popup is being built.
    const _GolfLib::GolfReturn* entry = GolfDocment::m_SenInfo.BlueTooth_SensorList_GetSlot(slot);
    return entry != nullptr ? entry->m_Str1.value_or("") : std::string();
}

// Pairing popup: the found-sensor list on the left (three rows that are their own buttons, a
// marker behind the chosen one, scroll buttons beside them), the registered sensor on the
// right, the buttons along the bottom and the message line across the top of the panel.
void BuildPopBlueTooth1() {
    GameObject* root = PopupRoot(PopBlueTooth1::kSceneName);
    auto* pop = root->AddComponent<PopBlueTooth1>();
    Image* panel =
        AddPanel(root->transform(), {.name = "Panel", .size = {960.0f, 580.0f}}, kPanelColor);
    Transform* at = panel->transform();
    // The panel alone is handed over, without the dim layer, so hiding it leaves the dimming in
    // place.
    pop->m_Mesh = Of(panel);

    pop->m_ScanView_Title =
        AddLabel(at, {.name = "ScanTitle", .position = {-200.0f, 200.0f}, .size = {460.0f, 50.0f}},
                 {.fontSize = 30});
    Image* list =
        AddPanel(at, {.name = "ScanList", .position = {-200.0f, 30.0f}, .size = {460.0f, 270.0f}},
                 kFieldColor);
    // Created before the rows so that it lies behind their text. Its position matches row 0, and
    // it takes no touches, which leaves them to the rows.
    Image* marker = AddPanel(list->transform(),
                             {.name = "Select", .position = {0.0f, 90.0f}, .size = {440.0f, 80.0f}},
                             kMarkColor);
    marker->setRaycastTarget(false);
    pop->m_ScanView_Select = Of(marker);
    for (int i = 0; i < PopBlueTooth1::kRows; ++i) {
        Text* row = AddLabel(list->transform(),
                             {.name = "Row" + std::to_string(i),
                              .position = {0.0f, 90.0f - 90.0f * static_cast<float>(i)},
                              .size = {440.0f, 80.0f}},
                             {.fontSize = 30});
        // The row has no image of its own, so its text must accept touches for the Button on the
        // same object to be clicked.
        row->setRaycastTarget(true);
        row->gameObject()->AddComponent<Button>()->onClick().AddListener(
            CallsWith(pop, &PopBlueTooth1::ButClick_ScanListSelect, i));
        pop->m_ScanView_Texts[static_cast<std::size_t>(i)] = Handle<Text>(row);
    }
    // Index 0 is the upper button and scrolls by -1, index 1 the lower one and scrolls by +1.
    // Names, arrows and positions below follow the same index.
    const std::array<int, 2> steps{-1, 1};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const ButtonParts slider =
            AddButton(at,
                      {.name = i == 0 ? "SliderUp" : "SliderDown",
                       .position = {60.0f, 90.0f - 120.0f * static_cast<float>(i)},
                       .size = {60.0f, 100.0f}},
                      kButtonColor, {.fontSize = 30, .text = i == 0 ? "▲" : "▼"},
                      CallsWith(pop, &PopBlueTooth1::ButClick_ScanSliderButton, steps[i]));
        pop->m_ScanView_SliderBut[i] = Of(slider.button);
    }

    pop->m_ListView_Title =
        AddLabel(at, {.name = "ListTitle", .position = {250.0f, 200.0f}, .size = {380.0f, 50.0f}},
                 {.fontSize = 30});
    Image* field =
        AddPanel(at, {.name = "ListField", .position = {250.0f, 120.0f}, .size = {380.0f, 80.0f}},
                 kFieldColor);
    pop->m_ListView_SelName =
        AddLabel(field->transform(), {.name = "ListName", .stretch = true}, {.fontSize = 30});

    // Anchor and size are common to the three bottom buttons; each copy adds a name and an x of
    // -240, 0 or 240, which leaves 20 px between buttons 220 px wide.
    const WidgetDef bottom{.anchor = {0.5f, 0.0f}, .size = {220.0f, 76.0f}};
    WidgetDef scan = bottom;
    scan.name = "Scan";
    scan.position = {-240.0f, 40.0f};
    pop->m_Button_Scan = AddButton(at, scan, kButtonColor, {.fontSize = 30},
                                   CallsWith(pop, &PopBlueTooth1::ButClick_Scan, 1))
                             .caption;
    WidgetDef add = bottom;
    add.name = "Add";
    add.position = {0.0f, 40.0f};
    // This caption is fixed, so unlike its two neighbours the button leaves no handle in the
    // component.
    AddButton(at, add, kButtonColor, {.fontSize = 30, .text = "+"},
              Calls(pop, &PopBlueTooth1::ButClick_Add));
    WidgetDef exit = bottom;
    exit.name = "Exit";
    exit.position = {240.0f, 40.0f};
    pop->m_Button_Exit = AddButton(at, exit, kButtonColor, {.fontSize = 30},
                                   Calls(pop, &PopBlueTooth1::ButClick_Exit))
                             .caption;

    Image* msg = AddPanel(
        at, {.name = "MsgBox", .position = {0.0f, -130.0f}, .size = {900.0f, 110.0f}}, kMsgColor);
    // The message lies over the widgets made before it, so it lets touches through to whatever is
    // beneath.
    msg->setRaycastTarget(false);
    pop->m_MsgBox_Mesh = Of(msg);
    pop->m_MsgBox_Text =
        AddLabel(msg->transform(), {.name = "Text", .stretch = true}, {.fontSize = 28});
}

// Row `index` of an assignment view: its panel, the row controller of type Dlg with the
// registry index, and the sensor's name.
template <class Dlg>
Dlg* AddSensorRow(Transform* view, int index) {
    // Rows go down from y = 160 in steps of 80: index 0 at 160, index 2 at 0, index 4 at -160. At
    // 70 px high they leave 10 px between them.
    Image* row = AddPanel(view,
                          {.name = "Line" + std::to_string(index),
                           .position = {0.0f, 160.0f - 80.0f * static_cast<float>(index)},
                           .size = {900.0f, 70.0f}},
                          kFieldColor);
    auto* dlg = row->gameObject()->AddComponent<Dlg>();
    // The row number is also the registry slot, and it is the same slot RegisteredName reads for
    // the label, so row and name cannot drift apart.
    dlg->m_SenerNum = index;
    dlg->m_SenerName = AddLabel(row->transform(),
                                {.name = "Name",
                                 .anchor = {0.0f, 0.5f},
                                 .position = {90.0f, 0.0f},
                                 .size = {170.0f, 60.0f}},
                                {.fontSize = 26, .text = RegisteredName(index)});
    return dlg;
}

// A club-slot row: the sensor's name and a button per club slot with its mark.
GameObject* BuildClubRow(Transform* view, int index) {
    auto* dlg = AddSensorRow<PopBlueToothDlg1>(view, index);
    Transform* row = dlg->gameObject()->transform();
    // This order is the slot number passed to ButClick_Club and the index of the name and icon
    // handles. The array takes its size from kSlots, so a new slot needs a name here.
    static constexpr std::array<const char*, PopBlueToothDlg1::kSlots> kClubs{
        "Driver", "Wood", "Iron", "Wedge", "Putter"};
    for (int slot = 0; slot < PopBlueToothDlg1::kSlots; ++slot) {
        const auto n = static_cast<std::size_t>(slot);
        const ButtonParts club =
            AddButton(row,
                      {.name = "Club" + std::to_string(slot),
                       .anchor = {0.0f, 0.5f},
                       .position = {260.0f + 125.0f * static_cast<float>(slot), 0.0f},
                       .size = {115.0f, 60.0f}},
                      kButtonColor, {.fontSize = 22, .alignment = TextAnchor::MiddleRight},
                      CallsWith(dlg, &PopBlueToothDlg1::ButClick_Club, slot));
        club.caption->setText(kClubs[n]);
        dlg->m_ClubName[n] = Handle<Text>(club.caption);
        // The mark begins as blanks and is filled in by the row's component. The caption is
        // aligned to the right to keep the button's left end free for it.
        dlg->m_ClubIcon[n] = AddLabel(club.button->transform(),
                                      {.name = "Icon",
                                       .anchor = {0.0f, 0.5f},
                                       .position = {14.0f, 0.0f},
                                       .size = {24.0f, 40.0f}},
                                      {.fontSize = 22, .text = "  "});
    }
    return dlg->gameObject();
}

// A player row: the sensor's name and a button per player 1 to 4 with its mark.
GameObject* BuildPlayerRow(Transform* view, int index) {
    auto* dlg = AddSensorRow<PopBlueToothDlg2>(view, index);
    Transform* row = dlg->gameObject()->transform();
    // Players count from 1 in the object's name, the caption and the callback, while the handle
    // arrays count from 0, hence n = player - 1. The x positions are 260, 415, 570 and 725.
    for (int player = 1; player <= PopBlueToothDlg2::kPlayers; ++player) {
        const auto n = static_cast<std::size_t>(player - 1);
        const ButtonParts button =
            AddButton(row,
                      {.name = "Player" + std::to_string(player),
                       .anchor = {0.0f, 0.5f},
                       .position = {260.0f + 155.0f * static_cast<float>(player - 1), 0.0f},
                       .size = {145.0f, 60.0f}},
                      kButtonColor, {.fontSize = 22, .alignment = TextAnchor::MiddleRight},
                      CallsWith(dlg, &PopBlueToothDlg2::ButClick_PlayNum, player));
        button.caption->setText("Player " + std::to_string(player));
        dlg->m_PlayName[n] = Handle<Text>(button.caption);
        dlg->m_PlayIcon[n] = AddLabel(button.button->transform(),
                                      {.name = "Icon",
                                       .anchor = {0.0f, 0.5f},
                                       .position = {14.0f, 0.0f},
                                       .size = {24.0f, 40.0f}},
                                      {.fontSize = 22, .text = "  "});
    }
    return dlg->gameObject();
}

// Assignment popup: title, two tab buttons with their highlight, the two views of five rows,
// and the close button.
void BuildPopBlueTooth2() {
    // The language is read once for the title and the close button, so those two keep it as long
    // as this popup exists.
    const int lang = GolfDocment::gPlay.GetLangMode();
    GameObject* root = PopupRoot(PopBlueTooth2::kSceneName);
    auto* pop = root->AddComponent<PopBlueTooth2>();
    Image* panel =
        AddPanel(root->transform(), {.name = "Panel", .size = {960.0f, 600.0f}}, kPanelColor);
    Transform* at = panel->transform();
    pop->m_TitleCap =
        AddLabel(at, {.name = "Title", .position = {0.0f, 255.0f}, .size = {600.0f, 50.0f}},
                 {.fontSize = 32, .text = SensorLangString::Pop1_ListTitle(lang)});
    // Made before the tabs so that it shows behind them. It is centred on tab 0 at x = -110 and is
    // 210 x 50 against the tab's 200 x 44, which leaves a border of 5 px at the sides and 3 px
    // above and below.
    Image* highlight = AddPanel(
        at, {.name = "TabSel", .position = {-110.0f, 205.0f}, .size = {210.0f, 50.0f}}, kMarkColor);
    highlight->setRaycastTarget(false);
    pop->m_TabMode_MeshSel = Of(highlight);
    static constexpr std::array<const char*, 2> kTabs{"Club", "Player"};
    for (int view = 0; view < 2; ++view) {
        const auto n = static_cast<std::size_t>(view);
        const ButtonParts tab =
            AddButton(at,
                      {.name = "Tab" + std::to_string(view),
                       .position = {-110.0f + 220.0f * static_cast<float>(view), 205.0f},
                       .size = {200.0f, 44.0f}},
                      kButtonColor, {.fontSize = 24, .text = kTabs[n]},
                      CallsWith(pop, &PopBlueTooth2::ButClick_TabMode, view));
        pop->m_TabMode_MeshBut[n] = Of(tab.button);
        pop->m_TabMode_TextCap[n] = Handle<Text>(tab.caption);
        Image* viewPanel =
            AddPanel(at, {.name = "View" + std::to_string(view), .stretch = true}, kClearColor);
        // Each view is stretched over the whole panel, and the second is created after both tabs.
        // If the views took touches, their empty areas would block the tab buttons beneath. The
        // rows inside still react.
        viewPanel->setRaycastTarget(false);
        pop->m_TabMode_MeshView[n] = Of(viewPanel);
        for (int row = 0; row < PopBlueTooth2::kRows; ++row) {
            const auto r = static_cast<std::size_t>(row);
            // View 0 assigns clubs and view 1 players. Both get the full set of rows at once, at
            // the same positions, so switching tabs needs no rebuilding but only one view may be
            // visible.
            if (view == 0) {
                pop->m_ViewLine1[r] = BuildClubRow(viewPanel->transform(), row);
            } else {
                pop->m_ViewLine2[r] = BuildPlayerRow(viewPanel->transform(), row);
            }
        }
    }
    AddButton(at,
              {.name = "Exit",
               .anchor = {0.5f, 0.0f},
               .position = {0.0f, 30.0f},
               .size = {220.0f, 70.0f}},
              kButtonColor, {.fontSize = 30, .text = _GolfLib::GolfLangString::But_Exit(lang)},
              Calls(pop, &PopBlueTooth2::ButClick_Exit));
}

// Sensor-play choice: the message above the two choice buttons.
void BuildPopMsgSafety2() {
    GameObject* root = PopupRoot(PopMsgSafety2::kSceneName);
    auto* pop = root->AddComponent<PopMsgSafety2>();
    Image* panel =
        AddPanel(root->transform(), {.name = "Panel", .size = {900.0f, 600.0f}}, kPanelColor);
    Transform* at = panel->transform();
    pop->m_Mesh = Of(panel);
    pop->m_MsgLine =
        AddLabel(at, {.name = "MsgLine", .position = {0.0f, 60.0f}, .size = {840.0f, 440.0f}},
                 {.fontSize = 24});
    // Button 0 stands at x = -170 and button 1 at 170; at 300 px wide they leave 40 px between
    // them. Both captions are worded by the component through m_ButCap.
    for (int button = 0; button < 2; ++button) {
        const ButtonParts choice =
            AddButton(at,
                      {.name = button == 0 ? "ButYes" : "ButNo",
                       .anchor = {0.5f, 0.0f},
                       .position = {-170.0f + 340.0f * static_cast<float>(button), 36.0f},
                       .size = {300.0f, 76.0f}},
                      kButtonColor, {.fontSize = 28},
                      // Button 0 chooses sensor play (1), button 1 the touch screen (0).
                      CallsWith(pop, &PopMsgSafety2::ButClick_SenPlay, button == 0 ? 1 : 0));
        pop->m_ButCap[static_cast<std::size_t>(button)] = Handle<Text>(choice.caption);
    }
}

// Low-battery notice: the blinking panel with the text, and the OK button below it.
void BuildPopMsgBox01() {
    GameObject* root = PopupRoot(PopMsgBox01::kSceneName);
    auto* pop = root->AddComponent<PopMsgBox01>();
    Image* panel = AddPanel(root->transform(),
                            {.name = "Panel", .position = {0.0f, 40.0f}, .size = {760.0f, 260.0f}},
                            kPanelColor);
    pop->m_MsgMesh = Of(panel);
    pop->m_MsgText =
        AddLabel(panel->transform(), {.name = "MsgText", .stretch = true}, {.fontSize = 30});
    // The button hangs on the root and not on the panel, so it stays visible and clickable while
    // the panel blinks. The panel ends at 40 - 130 = -90 and the button begins at -150 + 38 =
    // -112, 22 px lower.
    pop->m_ButText =
        AddButton(root->transform(),
                  {.name = "ButOk", .position = {0.0f, -150.0f}, .size = {240.0f, 76.0f}},
                  kButtonColor, {.fontSize = 30}, Calls(pop, &PopMsgBox01::ButClick_Exit))
            .caption;
}

}  // namespace

void RegisterSensorScenes() {
    // Each name is the constant its builder also passes to PopupRoot, so the scene and its root
    // canvas carry the same name. Nothing is built at this point.
    SceneManager::Register(PopBlueTooth1::kSceneName, BuildPopBlueTooth1);
    SceneManager::Register(PopBlueTooth2::kSceneName, BuildPopBlueTooth2);
    SceneManager::Register(PopMsgSafety2::kSceneName, BuildPopMsgSafety2);
    SceneManager::Register(PopMsgBox01::kSceneName, BuildPopMsgBox01);
}
