#include "hud/HudTemplates.h"

#include <string>

#include "hud/ButtonEffect.h"
#include "hud/GateEffect.h"
#include "hud/GateResult01.h"
#include "hud/GateTouch.h"
#include "hud/Miss01.h"
#include "kit/RevealAtStart.h"
#include "kit/WidgetKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

using namespace WidgetKit;

namespace {

// Captions on the light box the banners fade with (its colour is (1, 1, 1, alpha)).
constexpr Color kShadowColor{0.0f, 0.0f, 0.0f, 0.35f};
constexpr float kShadowOffset = 2.0f;  // px the shadow lies right of and below the face
constexpr float kToastRaise = 200.0f;  // px a toast stands above the screen's middle
constexpr const char* kToastBack = "02_Ui/ToastBack";  // scripts/make_placeholder_images.py
constexpr Color kGateColor{0.10f, 0.22f, 0.50f, 1.0f};
constexpr Color kTouchColor{0.05f, 0.38f, 0.55f, 1.0f};
constexpr Color kFoulColor{0.70f, 0.10f, 0.10f, 1.0f};
constexpr Color kMissColor{0.78f, 0.05f, 0.05f, 1.0f};

struct Box {
    Image* back = nullptr;
    Text* shadow = nullptr;
    Text* face = nullptr;
};

// A box on its own canvas at `position` from the screen centre, with a shadowed caption.
Box AddBox(GameObject& root, Vector2 position, Vector2 size, int fontSize, Color textColor,
           Color shadowColor = kShadowColor) {
    root.AddComponent<Canvas>()->setSortingOrder(kEffectOrder);
    Box box;
    box.back = AddPanel(root.transform(), {.name = "Box", .position = position, .size = size},
                        Color::white());
    box.back->setRaycastTarget(false);
    const CaptionPair caption =
        AddShadowedCaption(box.back->transform(), fontSize, textColor, shadowColor);
    box.shadow = caption.shadow;
    box.face = caption.face;
    return box;
}

template <class T>
void RegisterBanner(const char* path, Color textColor, Vector2 position = {0.0f, 120.0f}) {
    Resources::RegisterTemplate(path, [textColor, position](GameObject& root) {
        const Box box = AddBox(root, position, {560.0f, 84.0f}, 40, textColor);
        auto* banner = root.AddComponent<T>();
        banner->m_Mesh = Handle<GameObject>(box.back->gameObject());
        banner->m_ImageBack = Handle<Image>(box.back);
        banner->m_Text = {Handle<Text>(box.shadow), Handle<Text>(box.face)};
        SettleLayout(&root);
        RevealAtStart::Add(&root);
    });
}

void RegisterResultBanner() {
    Resources::RegisterTemplate(GateResult01::kTemplate, [](GameObject& root) {
        const Box box = AddBox(root, {0.0f, 40.0f}, {720.0f, 80.0f}, 28, Color::white(),
                               Color{0.0f, 0.0f, 0.0f, 0.8f});
        box.back->setColor(kPanelColor);
        auto* banner = root.AddComponent<GateResult01>();
        banner->m_Mesh = Handle<GameObject>(box.back->gameObject());
        banner->m_ImageBack = Handle<Image>(box.back);
        banner->m_Text = {Handle<Text>(box.shadow), Handle<Text>(box.face)};
        SettleLayout(&root);
        RevealAtStart::Add(&root);
    });
}

template <class T>
void RegisterToast() {
    Resources::RegisterTemplate(T::kTemplate, [](GameObject& root) {
        root.AddComponent<Canvas>()->setSortingOrder(kEffectOrder);
        // The toast places its box in screen pixels from the lower left: it lies in a
        // full-screen frame whose own origin is that corner.
        // The frame is raised so the toast stands above the middle, where the ball's tags and
        // the banners are.
        RectTransform* frame = AddWidget(root.transform(), {.name = "Frame", .stretch = true});
        frame->setPivot({0.0f, 0.0f});
        frame->setOffsetMin({0.0f, kToastRaise});
        frame->setOffsetMax({0.0f, kToastRaise});
        // The toast fades its box with a white tint: the box's colour is its picture's.
        Image* back = AddPanel(frame->transform(),
                               {.name = "Box", .anchor = {0.0f, 0.0f}, .size = {520.0f, 72.0f}},
                               Color::white(), kToastBack);
        back->rectTransform()->setPivot({0.5f, 0.5f});
        back->setRaycastTarget(false);
        Text* text =
            AddLabel(back->transform(), {.name = "Text", .stretch = true}, {.fontSize = 30});
        auto* toast = root.AddComponent<T>();
        toast->m_Mesh = Handle<GameObject>(back->gameObject());
        toast->m_ImgBack = Handle<Image>(back);
        toast->m_MsgText = Handle<Text>(text);
        SettleLayout(&root);
        RevealAtStart::Add(&root);
    });
}

}  // namespace

void RegisterHudTemplates() {
    RegisterBanner<GateEffect01>(GateEffect01::kTemplate, kGateColor);
    RegisterBanner<GateEffect02>(GateEffect02::kTemplate, kGateColor);
    RegisterBanner<GateEffect03>(GateEffect03::kTemplate, kGateColor);
    RegisterBanner<GateEffect04>(GateEffect04::kTemplate, kGateColor);
    RegisterBanner<GateTouch01>(GateTouch01::kTemplate, kTouchColor, {0.0f, 20.0f});
    RegisterBanner<GateTouch02>(GateTouch02::kTemplate, kFoulColor, {0.0f, 20.0f});
    RegisterBanner<Miss01>(Miss01::kTemplate, kMissColor);
    RegisterResultBanner();
    RegisterToast<ButtonEffect01>();
    RegisterToast<ButtonEffect02>();
    RegisterToast<ButtonEffect03>();
    RegisterToast<ButtonEffect04>();
}

CaptionPair AddShadowedCaption(Transform* at, int fontSize, Color textColor, Color shadowColor) {
    const LabelDef caption{.fontSize = fontSize, .color = textColor};
    CaptionPair pair;
    pair.shadow = AddLabel(at, {.name = "Shadow", .stretch = true}, caption);
    pair.shadow->setColor(shadowColor);
    pair.shadow->rectTransform()->setOffsetMin({kShadowOffset, -kShadowOffset});
    pair.shadow->rectTransform()->setOffsetMax({kShadowOffset, -kShadowOffset});
    pair.face = AddLabel(at, {.name = "Text", .stretch = true}, caption);
    return pair;
}
