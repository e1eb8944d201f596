#include "gateball/GateBallInputScenes.h"

#include <functional>

#include "gateball/GamePlay_GateBallSenPlay.h"
#include "gateball/GamePlay_UserInfo1.h"
#include "kit/WidgetKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

using namespace WidgetKit;

namespace {

constexpr Color kCircleColor{1.0f, 1.0f, 1.0f, 0.55f};
constexpr Color kGaugeBoxColor{0.05f, 0.09f, 0.16f, 0.75f};
constexpr Color kGaugeFillColor{0.95f, 0.55f, 0.15f, 0.9f};
constexpr Color kGaugeBarColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kArrowColor{1.0f, 0.85f, 0.25f, 0.9f};
constexpr Color kHelpColor{0.0f, 0.0f, 0.0f, 0.55f};

// A flat shape that lets pointers through to whatever lies below.
Image* Shape(Transform* parent, const WidgetDef& def, Color color) {
    Image* image = AddPanel(parent, def, color);
    image->setRaycastTarget(false);
    return image;
}

// A help panel with its left-aligned text, hidden until its controller shows it.
Text* AddHelpPanel(Transform* parent, const WidgetDef& def, GameObject*& panel) {
    Image* back = Shape(parent, def, kHelpColor);
    panel = back->gameObject();
    Text* text = AddLabel(
        back->transform(), {.name = "Text", .stretch = true},
        {.fontSize = 18, .alignment = TextAnchor::MiddleLeft, .color = Color::white(), .text = {}});
    return text;
}

// The start circle on the right; below it the gauge the finger pulls down, whose top edge is
// the circle's centre height; the aim arrow low in the middle; the help panel top left.
void BuildTouchSwing() {
    GameObject* root = CreateCanvasRoot("GamePlay_GateBallSenPlay", kOverlayOrder);
    RectTransform* mesh = AddWidget(root->transform(), {.name = "Mesh", .stretch = true});
    RectTransform* touch = AddWidget(mesh->transform(), {.name = "TouchMesh", .stretch = true});

    Image* circle = Shape(touch->transform(),
                          {.name = "StartCircle",
                           .anchor = {1.0f, 0.5f},
                           .position = {-80.0f, 200.0f},
                           .size = {150.0f, 150.0f}},
                          kCircleColor);
    Image* box = Shape(touch->transform(),
                       {.name = "GaugeBox",
                        .anchor = {1.0f, 0.5f},
                        .position = {-110.0f, 0.0f},
                        .size = {90.0f, 400.0f}},
                       kGaugeBoxColor);
    Image* fill = Shape(box->transform(), {.name = "GaugeFill", .stretch = true}, kGaugeFillColor);
    fill->setType(Image::Type::Filled);
    fill->setFillMethod(Image::FillMethod::Vertical);
    fill->setFillOrigin(1);
    fill->setFillAmount(0.0f);
    Image* bar = Shape(box->transform(),
                       {.name = "GaugeBar", .position = {0.0f, 200.0f}, .size = {130.0f, 14.0f}},
                       kGaugeBarColor);
    Image* arrow = Shape(touch->transform(),
                         {.name = "DirArrow",
                          .anchor = {0.5f, 0.0f},
                          .position = {0.0f, 60.0f},
                          .size = {14.0f, 180.0f}},
                         kArrowColor);
    Shape(
        arrow->transform(),
        {.name = "Head", .anchor = {0.5f, 1.0f}, .position = {0.0f, 0.0f}, .size = {40.0f, 24.0f}},
        kArrowColor);

    GameObject* help = nullptr;
    Text* helpText = AddHelpPanel(mesh->transform(),
                                  {.name = "HelpText",
                                   .anchor = {0.0f, 1.0f},
                                   .position = {20.0f, -110.0f},
                                   .size = {470.0f, 170.0f}},
                                  help);

    auto* controller = root->AddComponent<GamePlay_GateBallSenPlay>();
    controller->m_Mesh = mesh->gameObject();
    controller->m_TouchMesh = touch->gameObject();
    controller->m_Touch_StepMesh = {circle->gameObject(), fill->gameObject(), box->gameObject()};
    controller->m_Touch_GaugeBack = fill;
    controller->m_Touch_GaugeBar = bar->gameObject();
    controller->m_Touch_DirMesh = arrow->gameObject();
    controller->m_HelpText = help;
    controller->m_HelpText_Msg = helpText;
}

// A camera-turn button of the ball tag passing its turn angle.
std::function<void()> TurnsCamera(GamePlay_UserInfo1* display, float degrees) {
    return [h = Handle<GamePlay_UserInfo1>(display), degrees] {
        if (GamePlay_UserInfo1* d = h.get()) {
            d->ButClick_Rotion(degrees);
        }
    };
}

// The tag's caption with a camera-turn button on either side, which the controller moves over
// the ball; the distance label, which it moves to the target; the help panel top left.
void BuildUserInfo() {
    GameObject* root = CreateCanvasRoot("GamePlay_UserInfo1", kOverlayOrder);
    auto* controller = root->AddComponent<GamePlay_UserInfo1>();
    RectTransform* mesh = AddWidget(root->transform(), {.name = "Mesh", .stretch = true});
    RectTransform* nameMesh = AddWidget(mesh->transform(), {.name = "NameMesh", .stretch = true});
    Text* name = AddLabel(nameMesh->transform(),
                          {.name = "NameCap", .anchor = {0.0f, 0.0f}, .size = {150.0f, 44.0f}},
                          {.fontSize = 32, .text = " "});
    RectTransform::Of(name->gameObject())->setPivot({0.5f, 0.5f});
    const ButtonParts left = AddButton(
        name->transform(), {.name = "ButLeft", .position = {-105.0f, 0.0f}, .size = {52.0f, 44.0f}},
        kButtonColor, {.fontSize = 28, .text = "<"}, TurnsCamera(controller, -15.0f));
    const ButtonParts right = AddButton(
        name->transform(), {.name = "ButRight", .position = {105.0f, 0.0f}, .size = {52.0f, 44.0f}},
        kButtonColor, {.fontSize = 28, .text = ">"}, TurnsCamera(controller, 15.0f));

    Image* dist =
        Shape(mesh->transform(),
              {.name = "DistMesh", .anchor = {0.0f, 0.0f}, .size = {190.0f, 40.0f}}, kHelpColor);
    RectTransform::Of(dist->gameObject())->setPivot({0.5f, 0.0f});
    Text* distText = AddLabel(dist->transform(), {.name = "Text", .stretch = true},
                              {.fontSize = 24, .text = {}});

    GameObject* help = nullptr;
    Text* helpText = AddHelpPanel(mesh->transform(),
                                  {.name = "HelpText",
                                   .anchor = {0.0f, 1.0f},
                                   .position = {20.0f, -110.0f},
                                   .size = {470.0f, 170.0f}},
                                  help);

    controller->m_Mesh = mesh->gameObject();
    controller->m_NameMesh = nameMesh->gameObject();
    controller->m_NameCap = name;
    controller->m_NameBut = {left.button->gameObject(), right.button->gameObject()};
    controller->m_DistMesh = dist->gameObject();
    controller->m_DistCap = distText;
    controller->m_HelpText_Mesh = help;
    controller->m_HelpText_Msg = helpText;
}

}  // namespace

void RegisterGateBallInputScenes() {
    SceneManager::Register("GamePlay_UserInfo1", BuildUserInfo);
    SceneManager::Register("GamePlay_GateBallSenPlay", BuildTouchSwing);
}
