/*
 * Creates the sensor components on the persistent root and gives them a shared overlay canvas of
 * widgets. Control runs both ways: buttons call methods of the components, and the components hold
 * handles to the panels, images and texts they show, hide or fill. The components are therefore
 * added first and passed to each builder. The widgets here carry placeholder colours and letters;
 * which state is shown is decided by the components. Array positions matter throughout, since a
 * component addresses its images by index.
 */
#include "sensor/SensorOverlay.h"

#include <array>
#include <string>

#include "kit/WidgetKit.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "sensor/Main_Menu.h"
#include "sensor/Main_Ready.h"
#include "sensor/Main_Senser.h"

using namespace WidgetKit;

namespace {

constexpr Color kOn{0.20f, 0.70f, 0.95f, 1.0f};    // a sensor is active
constexpr Color kOff{0.45f, 0.48f, 0.55f, 1.0f};   // none is
constexpr Color kBox{0.08f, 0.11f, 0.18f, 0.92f};  // box panels
constexpr Color kGaugeBack{0.20f, 0.22f, 0.28f, 1.0f};
constexpr Color kGaugeFill{0.30f, 0.85f, 0.45f, 1.0f};
constexpr Color kWarn{0.95f, 0.60f, 0.15f, 1.0f};
constexpr Color kLow{0.90f, 0.25f, 0.20f, 1.0f};
constexpr Color kArmed{0.95f, 0.85f, 0.20f, 0.9f};
constexpr Color kReady{0.30f, 0.90f, 0.40f, 0.9f};

constexpr Vector2 kTopRight{1.0f, 1.0f};
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kBatterySize{44.0f, 26.0f};
// With gauges 44 px wide this leaves 8 px between neighbours.
constexpr float kBatteryStep = 52.0f;  // px between gauge centres
constexpr Vector2 kMenuSize{120.0f, 56.0f};

// Connection icon: a button showing "BT" on the colour of its state image.
void BuildConnectIcon(Transform* canvas, Main_Senser* senser) {
    const ButtonParts icon = AddButton(canvas,
                                       {.name = "Connect",
                                        .anchor = kTopRight,
                                        .position = {-16.0f, -16.0f},
                                        .size = {72.0f, 72.0f}},
                                       kClearColor, {.fontSize = 1},
                                       Calls(senser, &Main_Senser::ButClick_BlueToothSetup1));
    // AddButton makes a caption in any case. It is switched off here because the two state panels
    // carry their own text.
    icon.caption->gameObject()->SetActive(false);
    Transform* at = icon.button->transform();
    // Both panels fill the button and both start active, so the later one, Off, covers On until
    // one of them is hidden.
    Image* on = AddPanel(at, {.name = "On", .stretch = true}, kOn);
    AddLabel(on->transform(), {.name = "Text", .stretch = true}, {.fontSize = 26, .text = "BT"});
    Image* off = AddPanel(at, {.name = "Off", .stretch = true}, kOff);
    AddLabel(off->transform(), {.name = "Text", .stretch = true}, {.fontSize = 26, .text = "BT"});
    senser->m_Connect_Mesh = Of(icon.button);
    // Index 0 is the connected look and index 1 the unconnected one.
    senser->m_Connect_Images = {Of(on), Of(off)};
}

// Battery gauges, slot 0 rightmost: a dark bar with a fill from the left and the slot number.
void BuildBatteryGauges(Transform* canvas, Main_Senser* senser) {
    // The whole group is one button, wide enough for a step per gauge: 5 x 52 = 260 px.
    const float width = kBatteryStep * Main_Senser::kBatteryCount;
    const ButtonParts group = AddButton(canvas,
                                        {.name = "Battery",
                                         .anchor = kTopRight,
                                         .position = {-100.0f, -24.0f},
                                         .size = {width, 56.0f}},
                                        kClearColor, {.fontSize = 1},
                                        Calls(senser, &Main_Senser::ButClick_BlueToothSetup2));
    group.caption->gameObject()->SetActive(false);
    for (int i = 0; i < Main_Senser::kBatteryCount; ++i) {
        const auto n = static_cast<std::size_t>(i);
        Image* gauge = AddPanel(group.button->transform(),
                                {.name = "Battery" + std::to_string(i),
                                 .anchor = {1.0f, 0.5f},
                                 .position = {-4.0f - kBatteryStep * static_cast<float>(i), 0.0f},
                                 .size = kBatterySize},
                                kGaugeBack);
        Image* fill = AddPanel(gauge->transform(), {.name = "Fill", .stretch = true}, kGaugeFill);
        fill->setType(Image::Type::Filled);
        fill->setFillMethod(Image::FillMethod::Horizontal);
        // The gauge starts empty and shows only its dark bar until a level is set.
        fill->setFillAmount(0.0f);
        AddLabel(gauge->transform(), {.name = "Text", .stretch = true},
                 {.fontSize = 16, .text = std::to_string(i + 1)});
        senser->m_Battery_Mesh[n] = Of(gauge);
        senser->m_Battery_GaugeImg[n] = Handle<Image>(fill);
    }
}

// The connection message box: a state image on the left, the text, and the button that starts
// auto-connect again.
void BuildMessageBox(Transform* canvas, Main_Senser* senser) {
    Image* box = AddPanel(
        canvas,
        {.name = "MsgBox1", .anchor = kTop, .position = {0.0f, -110.0f}, .size = {660.0f, 110.0f}},
        kBox);
    // The position in this list is the index in m_MsgBox1_Image. All four images share one place
    // and size, so the component has to leave just one of them visible.
    const std::array<Color, 4> colours{kWarn, kButtonColor, kOn, kOff};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        Image* image = AddPanel(box->transform(),
                                {.name = "Image" + std::to_string(i),
                                 .anchor = {0.0f, 0.5f},
                                 .position = {20.0f, 0.0f},
                                 .size = {60.0f, 60.0f}},
                                colours[i]);
        senser->m_MsgBox1_Image[i] = Of(image);
    }
    Text* text = AddLabel(box->transform(),
                          {.name = "Text", .position = {-30.0f, 0.0f}, .size = {420.0f, 90.0f}},
                          {.fontSize = 28});
    // The button has no text yet; its caption is handed over below so that the component can word
    // it together with the message.
    const ButtonParts button =
        AddButton(box->transform(),
                  {.name = "Button",
                   .anchor = {1.0f, 0.5f},
                   .position = {-20.0f, 0.0f},
                   .size = {150.0f, 70.0f}},
                  kButtonColor, {.fontSize = 28}, Calls(senser, &Main_Senser::ButClick_SenRetScan));
    senser->m_MsgBox1 = Of(box);
    senser->m_MsgBox1_Text = Handle<Text>(text);
    senser->m_MsgBox1_ButMesh = Of(button.button);
    senser->m_MsgBox1_ButText = Handle<Text>(button.caption);
}

// The low-battery box: a battery picture (full, then blinking low and empty) and the text.
void BuildLowBatteryBox(Transform* canvas, Main_Senser* senser) {
    // Both message boxes are 110 px high and their positions are 130 px apart, so they can be open
    // together with a 20 px gap. A taller first box needs this one moved down.
    Image* box = AddPanel(
        canvas,
        {.name = "MsgBox2", .anchor = kTop, .position = {0.0f, -240.0f}, .size = {660.0f, 110.0f}},
        kBox);
    // Index 0 is the full battery, 1 the low one and 2 the empty one, stacked at the same place.
    // Blinking is a matter of swapping which of them is visible.
    const std::array<Color, 3> colours{kGaugeFill, kLow, kGaugeBack};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        Image* image = AddPanel(box->transform(),
                                {.name = "Image" + std::to_string(i),
                                 .anchor = {0.0f, 0.5f},
                                 .position = {24.0f, 0.0f},
                                 .size = {72.0f, 40.0f}},
                                colours[i]);
        senser->m_MsgBox2_Image[i] = Of(image);
    }
    Text* text = AddLabel(box->transform(),
                          {.name = "Text", .position = {50.0f, 0.0f}, .size = {520.0f, 96.0f}},
                          {.fontSize = 26});
    senser->m_MsgBox2 = Of(box);
    senser->m_MsgBox2_Text = Handle<Text>(text);
}

// The club icon group, moved to the ball's screen point: one bar per club class with its
// letters, and the gauge markers round it.
void BuildReadyIndicator(Transform* canvas, Main_Ready* ready) {
    RectTransform* group =
        AddWidget(canvas, {.name = "ClubMesh", .anchor = {0.0f, 0.0f}, .size = {120.0f, 120.0f}});
    // With the anchor in the canvas's lower left corner and a centred pivot, the anchored position
    // is the icon's centre measured from that corner. A ball's point on the canvas can then be
    // used without a half-size correction.
    group->setPivot({0.5f, 0.5f});
    Transform* at = group->transform();
    // Creation order is drawing order: the two base plates lie below, the ball and direction
    // markers over them and the club bars on top. The ball and direction markers use the clear
    // colour here.
    Image* base0 = AddPanel(at, {.name = "GaugeBase0", .size = {110.0f, 110.0f}}, kArmed);
    Image* base1 = AddPanel(at, {.name = "GaugeBase1", .size = {110.0f, 110.0f}}, kReady);
    Image* ball = AddPanel(at, {.name = "GaugeBall", .size = {20.0f, 20.0f}}, kClearColor);
    Image* dir = AddPanel(at, {.name = "GaugeDir", .size = {8.0f, 60.0f}}, kClearColor);
    // The order is the club index used for m_ClubImg. The array is sized by kClubImages, so
    // raising that constant without adding letters would leave null pointers to be used as text.
    const std::array<const char*, Main_Ready::kClubImages> letters{"DR", "WD", "IR", "WG", "PT"};
    for (std::size_t i = 0; i < letters.size(); ++i) {
        Image* club = AddPanel(at, {.name = "Club" + std::to_string(i), .size = {24.0f, 96.0f}},
                               Color::white());
        AddLabel(club->transform(), {.name = "Text", .stretch = true},
                 {.fontSize = 14, .color = Color::black(), .text = letters[i]});
        ready->m_ClubImg[i] = Of(club);
    }
    ready->m_ClubMesh = Of(group);
    ready->m_Gauge_Base = {Of(base0), Of(base1)};
    ready->m_Gauge_Ball = Of(ball);
    ready->m_Gauge_Dir = Of(dir);

    RectTransform* name =
        AddWidget(canvas, {.name = "NameMesh", .anchor = {0.0f, 0.0f}, .size = {200.0f, 40.0f}});
    Image* back = AddPanel(name->transform(), {.name = "NameBack", .size = {200.0f, 40.0f}}, kBox);
    Text* text =
        AddLabel(name->transform(), {.name = "NameText", .stretch = true}, {.fontSize = 24});
    // The group and the name tag are hidden only after being built; the handles taken before and
    // after this refer to the same objects.
    group->gameObject()->SetActive(false);
    name->gameObject()->SetActive(false);
    ready->m_NameMesh = Of(name);
    // The back is handed over as its rectangle and not as an image, so its size and position can
    // be changed directly.
    ready->m_NameBack = Handle<RectTransform>(back->GetComponent<RectTransform>());
    ready->m_NameText = Handle<Text>(text);
}

// The menu tab at the right and its entries, siblings of the tab, which the open list lays out
// leftwards from it.
void BuildMenu(Transform* canvas, Main_Menu* menu) {
    // All five buttons are created at this one place, the tab's own; the entries are spread out
    // only when the list opens.
    const WidgetDef place{.anchor = kTopRight, .position = {-16.0f, -104.0f}, .size = kMenuSize};
    auto add = [&](const char* name, const char* caption, void (Main_Menu::*method)()) {
        WidgetDef def = place;
        def.name = name;
        const ButtonParts parts = AddButton(canvas, def, kButtonColor,
                                            {.fontSize = 24, .text = caption}, Calls(menu, method));
        // Centred pivot, so twice the rectangle's x is the tab's width leftwards.
        RectTransform* rt = parts.button->GetComponent<RectTransform>();
        rt->setPivot({0.5f, 0.5f});
        // Moving the pivot from the top right corner to the centre would shift the button, so half
        // its size is taken off: (-16, -104) - (60, 28) = (-76, -132). Its right edge is again at
        // -76 + 60 = -16 and its top at -132 + 28 = -104.
        rt->setAnchoredPosition(place.position - kMenuSize * 0.5f);
        // Hidden until the menu offers it (the first scenes' views never do).
        parts.button->gameObject()->SetActive(false);
        return Of(parts.button);
    };
    menu->m_ObjTab = add("MenuTab", "MENU", &Main_Menu::ButClick_Tab);
    menu->m_ObjOption = add("MenuOption", "OPTION", &Main_Menu::ButClick_Option);
    menu->m_ObjSenser = add("MenuSenser", "SENSOR", &Main_Menu::ButClick_Senser);
    menu->m_ObjPrev = add("MenuPrev", "BACK", &Main_Menu::ButClick_Prev);
    menu->m_ObjExit = add("MenuExit", "EXIT", &Main_Menu::ButClick_Exit);
}

}  // namespace

void AddSensorOverlay(GameObject* root) {
    // These come before any widget because the callbacks need their targets, and the builders
    // write handles into them.
    auto* senser = root->AddComponent<Main_Senser>();
    auto* ready = root->AddComponent<Main_Ready>();
    auto* menu = root->AddComponent<Main_Menu>();
    Transform* canvas =
        CreateCanvas(root->transform(), "SensorOverlay", kOverlayOrder)->transform();
    // The order of these calls is the drawing order on the canvas, so the two message boxes, built
    // last, lie over everything else where they overlap.
    BuildConnectIcon(canvas, senser);
    BuildBatteryGauges(canvas, senser);
    BuildReadyIndicator(canvas, ready);
    BuildMenu(canvas, menu);
    BuildMessageBox(canvas, senser);
    BuildLowBatteryBox(canvas, senser);
}
