/*
 * Registers the builders of the two scenes that lead into play, along with the green grid's marker
 * templates. Registration only stores functions; the objects are made when a builder runs. The
 * loader's builder creates its canvas, adds the component, connects the widgets to it and finally
 * has it set up its gauge.
 */
#include "play/PlayScenes.h"

#include "kit/WidgetKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "play/GamePlay_Base.h"
#include "play/GreenProps.h"
#include "play/PopLoading.h"

using namespace WidgetKit;

namespace {

constexpr Color kGaugeBackColor{0.12f, 0.17f, 0.27f, 1.0f};
constexpr Color kGaugeFillColor{0.30f, 0.70f, 0.35f, 1.0f};
constexpr Color kMarkerColor{1.0f, 0.85f, 0.25f, 1.0f};
constexpr Vector2 kGaugeSize{900.0f, 24.0f};

void BuildPopLoading() {
    // This scene is a single object; everything it does is in the component.
    GameObject::Create("PopLoading")->AddComponent<PopLoading>();
}

void BuildGamePlayBase() {
    GameObject* root = CreateCanvasRoot("GamePlay_Base", kPopupOrder);
    Image* back = AddPanel(root->transform(), {.name = "LoadMesh", .stretch = true}, kBackColor);
    AddLabel(back->transform(),
             {.name = "Caption", .position = {0.0f, 60.0f}, .size = {900.0f, 80.0f}},
             {.fontSize = 48, .text = "LOADING"});
    Image* gauge = AddPanel(
        back->transform(),
        {.name = "Gauge", .anchor = {0.5f, 0.0f}, .position = {0.0f, 140.0f}, .size = kGaugeSize},
        kGaugeBackColor);
    Image* fill = AddPanel(gauge->transform(), {.name = "Fill", .stretch = true}, kGaugeFillColor);
    // The fill amount governs a Filled image only, so the type is set along with it. The panel is
    // stretched over the whole gauge and starts at 0, showing nothing.
    fill->setType(Image::Type::Filled);
    fill->setFillMethod(Image::FillMethod::Horizontal);
    fill->setFillAmount(0.0f);
    // The round head of the fill, riding on the gauge.
    Image* marker = AddPanel(gauge->transform(), {.name = "Marker", .size = {36.0f, 36.0f}},
                             kMarkerColor, "02_Ui/Circle");

    // The component is added before the message box because the OK button's callback needs it as
    // its target. The box comes after the loading screen under the same root, so it is drawn over
    // it.
    auto* loader = root->AddComponent<GamePlay_Base>();
    Image* box =
        AddPanel(root->transform(), {.name = "MsgBox", .size = {720.0f, 320.0f}}, kPanelColor);
    Text* text = AddLabel(box->transform(),
                          {.name = "Text", .position = {0.0f, 50.0f}, .size = {660.0f, 160.0f}},
                          {.fontSize = 32});
    const ButtonParts button = AddButton(box->transform(),
                                         {.name = "Button",
                                          .anchor = {0.5f, 0.0f},
                                          .position = {0.0f, 30.0f},
                                          .size = {240.0f, 70.0f}},
                                         kButtonColor, {.fontSize = 28, .text = "OK"},
                                         Calls(loader, &GamePlay_Base::MsgBox_ButClick));
    box->gameObject()->SetActive(false);

    loader->m_LoadMesh = back->gameObject();
    loader->m_LoadGaugeImage = fill;
    loader->m_LoadGaugeImage2 = marker;
    loader->m_MsgBox_Mesh = box->gameObject();
    loader->m_MsgBox_Text = text;
    // This field takes the button's caption, not the button, so the loader can change the wording.
    loader->m_MsgBox_But = button.caption;
    // Runs last, once the gauge's images are assigned, so the first view has its widgets.
    loader->LoadGauge_SetView();
}

}  // namespace

void RegisterPlayScenes() {
    SceneManager::Register("PopLoading", BuildPopLoading);
    SceneManager::Register(PopLoading::kLoaderScene, BuildGamePlayBase);
    GreenProps::RegisterTemplates();
}
