/*
 * Builds the replay button and the live picture panel under one canvas and hands their widgets to
 * two controllers on the canvas object. Nothing is returned: the controllers reach their widgets
 * through handles set here.
 */
#include "hud/VideoPanels.h"

#include "hud/GameModeDlg_Video.h"
#include "hud/GameModeDlg_VideoView.h"
#include "kit/WidgetKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/RectTransform.h"

using namespace WidgetKit;

namespace {

// The widgets below use anchor {0, 0}, which is also their pivot, so positions give lower left
// corners.
constexpr Vector2 kViewCorner{20.0f, 140.0f};  // lower left of the live panel, px
constexpr Vector2 kViewSize{328.0f, 248.0f};   // a 320 x 240 picture in a 4 px frame
constexpr float kFrame = 4.0f;

}  // namespace

void AddVideoPanels(GameObject* screenRoot) {
    GameObject* canvas = CreateCanvas(screenRoot->transform(), "VideoPanels", kScreenOrder);
    Transform* t = canvas->transform();

    Image* body = AddPanel(
        t,
        {.name = "VideoView", .anchor = {0.0f, 0.0f}, .position = kViewCorner, .size = kViewSize},
        kPanelColor);
    // Stretching first makes the picture fill the panel; the offsets then pull each edge in by
    // kFrame, leaving 328 - 2 * 4 = 320 by 248 - 2 * 4 = 240.
    RectTransform* picture = AddWidget(body->transform(), {.name = "Image", .stretch = true});
    picture->setOffsetMin({kFrame, kFrame});
    picture->setOffsetMax({-kFrame, -kFrame});
    auto* view = canvas->AddComponent<GameModeDlg_VideoView>();
    view->m_Mesh = Handle<GameObject>(body->gameObject());
    view->m_ViewImage = Handle<RawImage>(picture->gameObject()->AddComponent<RawImage>());
    view->m_ViewImageRect = Handle<RectTransform>(picture);

    // Added before the button, because the click action needs the controller to call. The button's
    // bottom is at 140 - 70 = 70 and its top at 126, 14 px below the panel.
    auto* replay = canvas->AddComponent<GameModeDlg_Video>();
    const ButtonParts button = AddButton(t,
                                         {.name = "RePlay",
                                          .anchor = {0.0f, 0.0f},
                                          .position = {kViewCorner.x, kViewCorner.y - 70.0f},
                                          .size = {160.0f, 56.0f}},
                                         kButtonColor, {.fontSize = 26, .text = "REPLAY"},
                                         Calls(replay, &GameModeDlg_Video::ButClick_RePlay));
    replay->m_Mesh = Handle<GameObject>(button.button->gameObject());
}
