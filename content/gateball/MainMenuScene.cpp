/*
 * Builds the start menu's widget tree in code and ties it to a GameSelect01 component, which goes
 * on the canvas root first so that the buttons can be bound to its methods as they are made. A
 * click then runs through Calls or CallsWith into one of its ButClick_ methods, while the handles
 * stored in its m_ fields let the component reach the widgets later. Captions that follow the
 * language are registered with LangCaption together with the function that supplies their text.
 * Creation order matters where widgets overlap, because later siblings draw over earlier ones.
 */
#include <array>
#include <string>

#include "gateball/GameSelect01.h"
#include "gateball/GateBallMenuScenes.h"
#include "golf/GolfScenes.h"
#include "kit/LangCaption.h"
#include "kit/WidgetKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"

using _GolfLib::GolfLangString;
using namespace WidgetKit;

namespace {

constexpr Color kModeColor{0.16f, 0.52f, 0.34f, 1.0f};
constexpr Color kSmallColor{0.18f, 0.26f, 0.40f, 1.0f};
constexpr Color kLogoColor{0.95f, 0.80f, 0.25f, 1.0f};
constexpr Color kLinkOnColor{0.25f, 0.55f, 0.95f, 1.0f};
constexpr Color kLinkOffColor{0.35f, 0.35f, 0.40f, 1.0f};

// Deduces the widget type from the argument, so the assignments below need not spell out the
// Handle's template parameter.
template <class T>
Handle<T> Hold(T* widget) {
    return Handle<T>(widget);
}

}  // namespace

// The menu: the logo and title across the top, the three mode buttons in the middle, the
// language buttons under them, the guides, settings and exit along the bottom, the sensor
// button at the top right and the version in the bottom-left corner.
void BuildGameSelect01() {
    GameObject* root = CreateCanvasRoot(GameSelect01::kSceneName, kScreenOrder);
    auto* menu = root->AddComponent<GameSelect01>();
    Image* back = AddPanel(root->transform(), {.name = "BackImg", .stretch = true}, kBackColor);
    Transform* at = back->transform();

    // The anchor (0.5, 1) is the middle of the top edge, so y = -90 goes down from there. The
    // title is a child stretched over this panel and therefore moves and hides with it.
    Image* logo = AddPanel(at,
                           {.name = "Logo",
                            .anchor = {0.5f, 1.0f},
                            .position = {0.0f, -90.0f},
                            .size = {520.0f, 110.0f}},
                           kClearColor);
    AddLabel(logo->transform(), {.name = "Title", .stretch = true},
             {.fontSize = 72, .color = kLogoColor, .text = "TOVARIX"});
    menu->m_Company_Logo = Hold(logo);

    constexpr std::array<const char*, 3> kModes{"Practice", "Court", "Computer"};
    // Runs parallel to kModes: index i picks the widget name, the method called and the slots in
    // m_ModeMesh and m_ModeNameCap. A change of order in one array must be made in the other too,
    // or a button starts the wrong mode.
    constexpr std::array<void (GameSelect01::*)(), 3> kModeCalls{
        &GameSelect01::ButClick_GateBallPractice1, &GameSelect01::ButClick_GateBallCourt1,
        &GameSelect01::ButClick_GateBallCourt2};
    // Subtracting 1 centres three buttons: i = 0, 1, 2 gives x = -380, 0, 380, and a width of 340
    // leaves gaps of 40. The strings in kModes only name the widgets; the visible captions are
    // reached through m_ModeNameCap.
    for (std::size_t i = 0; i < kModes.size(); ++i) {
        const ButtonParts mode =
            AddButton(at,
                      {.name = kModes[i],
                       .position = {(static_cast<float>(i) - 1.0f) * 380.0f, 40.0f},
                       .size = {340.0f, 160.0f}},
                      kModeColor, {.fontSize = 32}, Calls(menu, kModeCalls[i]));
        menu->m_ModeMesh[i] = Of(mode.button);
        menu->m_ModeNameCap[i] = Hold(mode.caption);
    }

    // The languages a player can choose here; Chinese traditional comes only from the
    // settings screen.
    constexpr std::array<std::pair<const char*, int>, 4> kLanguages{
        {{"English", 0}, {"한국어", 1}, {"日本語", 2}, {"中文", 3}}};
    RectTransform* languages =
        AddWidget(at, {.name = "Language", .position = {0.0f, -120.0f}, .size = {760.0f, 60.0f}});
    // Subtracting 1.5 centres four buttons: x = -285, -95, 95, 285. They span 3 * 190 + 170 = 740,
    // which fits the row's width of 760.
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        // The number, not the loop index, names the widget and goes to ButClick_Language, so
        // entries can be reordered without changing which language they select. The captions are
        // fixed texts in each language's own script and are not handed to LangCaption.
        const auto& [caption, number] = kLanguages[i];
        AddButton(languages->transform(),
                  {.name = "Lang" + std::to_string(number),
                   .position = {(static_cast<float>(i) - 1.5f) * 190.0f, 0.0f},
                   .size = {170.0f, 56.0f}},
                  kSmallColor, {.fontSize = 24, .text = caption},
                  CallsWith(menu, &GameSelect01::ButClick_Language, number));
    }

    // The caption is held as a function taking the language mode rather than as a finished string,
    // so that LangCaption can be given the source of the text and not one translation of it.
    struct Small {
        const char* name;
        std::string (*caption)(int langMode);
        void (GameSelect01::*call)();
    };
    const std::array<Small, 4> kSmall{{
        {"GameGuide", &GolfLangString::But_GameGuide, &GameSelect01::ButClick_GameGuide},
        {"GateGuide", &GolfLangString::But_GateGuide, &GameSelect01::ButClick_GateGuide},
        {"Option", &GolfLangString::But_Settings, &GameSelect01::ButClick_Option},
        {"Exit", &GolfLangString::But_Exit, &GameSelect01::ButClick_Exit},
    }};
    // Same centring as the language row with a step of 230: x = -345, -115, 115, 345. The anchor
    // is on the bottom edge, so y = 70 goes up from it.
    for (std::size_t i = 0; i < kSmall.size(); ++i) {
        const ButtonParts small =
            AddButton(at,
                      {.name = kSmall[i].name,
                       .anchor = {0.5f, 0.0f},
                       .position = {(static_cast<float>(i) - 1.5f) * 230.0f, 70.0f},
                       .size = {210.0f, 64.0f}},
                      kSmallColor, {.fontSize = 24}, Calls(menu, kSmall[i].call));
        LangCaption::Keep(small.caption, kSmall[i].caption);
    }

    const ButtonParts sensor =
        AddButton(at,
                  {.name = "Bluetooth",
                   .anchor = {1.0f, 1.0f},
                   .position = {-90.0f, -60.0f},
                   .size = {130.0f, 70.0f}},
                  kClearColor, {.fontSize = 20}, Calls(menu, &GameSelect01::ButClick_Bluetooth));
    // The button's own caption is switched off because the two images stacked on it below bring
    // their own labels.
    sensor.caption->gameObject()->SetActive(false);
    Transform* icon = sensor.button->transform();
    Image* on = AddPanel(icon, {.name = "Img1", .stretch = true}, kLinkOnColor);
    LangCaption::Keep(
        AddLabel(on->transform(), {.name = "Text", .stretch = true}, {.fontSize = 20}),
        GolfLangString::But_Sensor);
    Image* off = AddPanel(icon, {.name = "Img2", .stretch = true}, kLinkOffColor);
    LangCaption::Keep(
        AddLabel(off->transform(), {.name = "Text", .stretch = true}, {.fontSize = 20}),
        GolfLangString::But_Sensor);
    // Both images cover the whole button; with their raycasts off, a pointer hit falls through to
    // the button's own graphic.
    on->setRaycastTarget(false);
    off->setRaycastTarget(false);
    // The linked image is slot 0 and the unlinked one slot 1. Nothing here hides either, so the
    // second covers the first until one of them is switched off.
    menu->m_Bluetooth_Img = {Of(on), Of(off)};
    // The sensor overlay of the main root shows the connection; this mark stays hidden.
    Image* mark = AddPanel(at,
                           {.name = "BluetoothMark",
                            .anchor = {1.0f, 1.0f},
                            .position = {-180.0f, -60.0f},
                            .size = {40.0f, 40.0f}},
                           kLinkOnColor);
    menu->m_Bluetooth_Mesh = Of(mark);

    menu->m_VersionText1 = Hold(AddLabel(at,
                                         {.name = "Version1",
                                          .anchor = {0.0f, 0.0f},
                                          .position = {150.0f, 24.0f},
                                          .size = {280.0f, 32.0f}},
                                         {.fontSize = 20, .alignment = TextAnchor::MiddleLeft}));
    menu->m_VersionText2 = Hold(AddLabel(at,
                                         {.name = "Version2",
                                          .anchor = {1.0f, 0.0f},
                                          .position = {-150.0f, 24.0f},
                                          .size = {280.0f, 32.0f}},
                                         {.fontSize = 20, .alignment = TextAnchor::MiddleRight}));

    // The way into the golf game: a button at the top left and the panel it opens, over all.
    const ButtonParts golf =
        AddButton(at,
                  {.name = "Golf",
                   .anchor = {0.0f, 1.0f},
                   .position = {110.0f, -60.0f},
                   .size = {170.0f, 70.0f}},
                  kModeColor, {.fontSize = 28}, Calls(menu, &GameSelect01::ButClick_Golf));
    // The panel's parent is the canvas root, not the background that holds the menu. Being added
    // after that background, it draws over the whole menu; building it earlier would put it
    // behind.
    menu->m_GolfPanel = BuildGolfMenuPanel(root->transform(), golf.caption);
}
