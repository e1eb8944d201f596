/*
 * Builds widgets from small definitions, each builder resting on a simpler one: AddWidget makes
 * and places the object, AddPanel and AddLabel add a picture or text to it, and AddButton joins
 * both. SettleLayout runs once a tree is built, to fix the places of its widgets.
 */
#include "kit/WidgetKit.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

namespace WidgetKit {

GameObject* CreateCanvasRoot(const std::string& name, int sortingOrder) {
    return CreateCanvas(nullptr, name, sortingOrder);
}

GameObject* CreateCanvas(Transform* parent, const std::string& name, int sortingOrder) {
    GameObject* root = GameObject::Create(name, parent);
    root->AddComponent<Canvas>()->setSortingOrder(sortingOrder);
    // Below another widget the canvas lays out like one, so it fills its parent: the panels
    // anchored to its edges then sit at the screen's edges.
    RectTransform* rt = RectTransform::Of(root);
    rt->setAnchorMin({0.0f, 0.0f});
    rt->setAnchorMax({1.0f, 1.0f});
    rt->setOffsetMin({0.0f, 0.0f});
    rt->setOffsetMax({0.0f, 0.0f});
    return root;
}

RectTransform* AddWidget(Transform* parent, const WidgetDef& def) {
    GameObject* go = GameObject::Create(def.name, parent);
    RectTransform* rt = RectTransform::Of(go);
    // A stretched widget ignores the definition's anchor, position and size.
    if (def.stretch) {
        rt->setAnchorMin({0.0f, 0.0f});
        rt->setAnchorMax({1.0f, 1.0f});
        rt->setOffsetMin({0.0f, 0.0f});
        rt->setOffsetMax({0.0f, 0.0f});
        return rt;
    }
    rt->setAnchorMin(def.anchor);
    rt->setAnchorMax(def.anchor);
    // With the pivot on the anchor, the position is measured to the widget's matching corner or
    // edge: anchor {1, 1} and position {-20, -20} put its top right corner 20 px in from the
    // parent's.
    rt->setPivot(def.anchor);
    rt->setAnchoredPosition(def.position);
    rt->setSizeDelta(def.size);
    return rt;
}

Handle<GameObject> AddEmpty(Transform* parent, const std::string& name) {
    return Handle<GameObject>(AddWidget(parent, {.name = name, .stretch = true})->gameObject());
}

Image* AddPanel(Transform* parent, const WidgetDef& def, Color color, const std::string& sprite) {
    RectTransform* rt = AddWidget(parent, def);
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->setColor(color);
    if (!sprite.empty()) {
        image->setSprite(sprite);
    }
    return image;
}

Text* AddLabel(Transform* parent, const WidgetDef& def, const LabelDef& label) {
    RectTransform* rt = AddWidget(parent, def);
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->setFontSize(label.fontSize);
    text->setAlignment(label.alignment);
    text->setColor(label.color);
    text->setText(label.text);
    // Lets a touch on a caption reach the face of the button behind it.
    text->setRaycastTarget(false);
    return text;
}

ButtonParts AddButton(Transform* parent, const WidgetDef& def, Color color, const LabelDef& caption,
                      std::function<void()> onClick) {
    Image* face = AddPanel(parent, def, color);
    ButtonParts parts;
    parts.button = face->gameObject()->AddComponent<Button>();
    parts.button->onClick().AddListener(std::move(onClick));
    parts.caption = AddLabel(face->transform(), {.name = "Text", .stretch = true}, caption);
    return parts;
}

// Walks the tree from parent to child, since a widget's place depends on its parent's rectangle.
// An object without a rectangle is passed over, but its children are still visited.
void SettleLayout(GameObject* root) {
    if (root == nullptr) {
        return;
    }
    // A canvas takes its rectangle here at the latest, before its widgets are laid in it.
    RectTransform* rt = root->GetComponent<Canvas>() != nullptr
                            ? RectTransform::Of(root)
                            : root->GetComponent<RectTransform>();
    if (rt != nullptr) {
        // Called for the layout it brings about; the corners themselves are not used.
        rt->GetWorldCorners();
    }
    for (Transform* child : root->transform()->children()) {
        SettleLayout(child->gameObject());
    }
}

Slider* AddLevelSlider(Transform* parent, const WidgetDef& def, float maxValue, Color track) {
    RectTransform* area = AddWidget(parent, def);
    // The track's image lies on the slider's own object and takes the touches, which is why the
    // fill above it takes none.
    area->gameObject()->AddComponent<Image>()->setColor(track);
    Image* fill = AddPanel(area->transform(), {.name = "Fill", .stretch = true}, kButtonColor);
    fill->setRaycastTarget(false);
    auto* slider = area->gameObject()->AddComponent<Slider>();
    slider->setMinValue(0.0f);
    slider->setMaxValue(maxValue);
    slider->setWholeNumbers(true);
    // The slider sizes this rectangle to show its value, so the fill's stretched layout is just a
    // starting state.
    slider->setFillRect(fill->gameObject()->GetComponent<RectTransform>());
    return slider;
}

}  // namespace WidgetKit
