/*
 * Builds the restore and file-check popups as widget trees and ties each one to its controller
 * component. A builder makes the root canvas, puts the controller on it, then creates the panels
 * and stores the labels, buttons and gauge in the controller's public fields. The controller has
 * to exist before its buttons, because their callbacks are bound to its pointer. The builders set
 * only the starting look; what a press does is up to the controller's methods.
 */
#include "kit/WidgetKit.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "shell/PopFileCheck.h"
#include "shell/PopRestore.h"
#include "shell/ShellScenes.h"

using namespace WidgetKit;
using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

namespace {

constexpr Color kGaugeBack{0.25f, 0.28f, 0.35f, 1.0f};
constexpr Color kGaugeColor{0.30f, 0.80f, 0.45f, 1.0f};
constexpr Vector2 kPanelSize{760.0f, 420.0f};

// The popup's root: its canvas, a dimmed screen that takes the touches meant for the scene
// below, and a centred panel of kPanelSize per state.
GameObject* PopupRoot(const char* name) {
    GameObject* root = CreateCanvasRoot(name, kPopupOrder);
    // Added before any panel, so that the panels hung on the root later lie over the dim and not
    // under it.
    AddPanel(root->transform(), {.name = "Dim", .stretch = true}, kDimColor);
    return root;
}

Image* StatePanel(GameObject* root, const char* name) {
    return AddPanel(root->transform(), {.name = name, .size = kPanelSize}, kPanelColor);
}

WidgetDef Message(const char* name) {
    return {.name = name, .position = {0.0f, 60.0f}, .size = {700.0f, 220.0f}};
}

// x counts from the middle of the panel's bottom edge. At -140 and 140 the 240-wide buttons span
// -260 to -20 and 20 to 260, which leaves 40 between them; a lone button takes 0.
WidgetDef BottomButton(const char* name, float x) {
    return {.name = name, .anchor = {0.5f, 0.0f}, .position = {x, 40.0f}, .size = {240.0f, 76.0f}};
}

}  // namespace

void BuildPopRestore() {
    GameObject* root = PopupRoot("POP_RESTORE");
    auto* pop = root->AddComponent<PopRestore>();

    Image* state1 = StatePanel(root, "State1");
    pop->m_State1_MsgCap = AddLabel(state1->transform(), Message("MsgCap"), {.fontSize = 32});
    // Index 0 is Yes and 1 is No. The captions get no text here, so the controller is handed the
    // labels and not the buttons.
    pop->m_State1_ButCap[0] =
        AddButton(state1->transform(), BottomButton("ButYes", -140.0f), kButtonColor,
                  {.fontSize = 30}, Calls(pop, &PopRestore::ButClick_Yes))
            .caption;
    pop->m_State1_ButCap[1] =
        AddButton(state1->transform(), BottomButton("ButNo", 140.0f), kButtonColor,
                  {.fontSize = 30}, Calls(pop, &PopRestore::ButClick_No))
            .caption;

    Image* state2 = StatePanel(root, "State2");
    Image* gaugeBack = AddPanel(
        state2->transform(),
        {.name = "GaugeBack", .position = {0.0f, 20.0f}, .size = {600.0f, 40.0f}}, kGaugeBack);
    Image* gauge =
        AddPanel(gaugeBack->transform(), {.name = "Gauge", .stretch = true}, kGaugeColor);
    // The gauge covers its whole back and is cut by the fill amount instead of being resized: at 0
    // the bare back shows, at 0.5 half of the 600 width is covered.
    gauge->setType(Image::Type::Filled);
    gauge->setFillMethod(Image::FillMethod::Horizontal);
    gauge->setFillOrigin(0);
    gauge->setFillAmount(0.0f);
    pop->m_State2_Img = gauge;
    pop->m_State2_MsgCap = AddLabel(
        state2->transform(),
        {.name = "MsgCap", .position = {0.0f, -50.0f}, .size = {600.0f, 60.0f}}, {.fontSize = 32});

    Image* state3 = StatePanel(root, "State3");
    pop->m_State3_MsgCap = AddLabel(state3->transform(), Message("MsgCap"), {.fontSize = 30});
    pop->m_State3_ButCap =
        AddButton(state3->transform(), BottomButton("ButClose", 0.0f), kButtonColor,
                  {.fontSize = 30}, Calls(pop, &PopRestore::ButClick_Close))
            .caption;

    // The three panels lie on the same centre and would cover one another if shown together. The
    // order counts: index 0 is State1, 1 is State2, 2 is State3.
    pop->m_StateMesh = {state1->gameObject(), state2->gameObject(), state3->gameObject()};
}

void BuildPopFileCheck() {
    GameObject* root = PopupRoot("POP_FILECHECK");
    auto* pop = root->AddComponent<PopFileCheck>();
    // Read once while building: the two captions keep this language for as long as the popup
    // lives.
    const int lang = GolfDocment::gPlay.GetLangMode();

    Image* panel = StatePanel(root, "Panel");
    const WidgetDef text{.name = "MsgCap1", .position = {0.0f, 50.0f}, .size = {700.0f, 280.0f}};
    pop->m_MsgCap1 = AddLabel(panel->transform(), text, {.fontSize = 26});
    // A copy of the first label's definition, so both texts share one rectangle and moving the
    // first moves the second with it.
    WidgetDef result = text;
    result.name = "MsgCap2";
    pop->m_MsgCap2 = AddLabel(panel->transform(), result, {.fontSize = 26});
    // The captions are already set, so the controller gets the button's object, not its label.
    pop->m_ButOk = AddButton(panel->transform(), BottomButton("ButOk", -140.0f), kButtonColor,
                             {.fontSize = 30, .text = GolfLangString::But_OkCancel(lang, true)},
                             Calls(pop, &PopFileCheck::ButtonClick_Ok))
                       .button->gameObject();
    pop->m_ButExit = AddButton(panel->transform(), BottomButton("ButExit", 140.0f), kButtonColor,
                               {.fontSize = 30, .text = GolfLangString::But_Exit(lang)},
                               Calls(pop, &PopFileCheck::ButtonClick_Exit))
                         .button->gameObject();
}
