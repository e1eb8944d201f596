/*
 * Add builds a hidden bar under the field and a component that holds both; Update then shows,
 * blinks and places the bar from the field's focus and text.
 */
#include "kit/FieldCaret.h"

#include <cmath>

#include "kit/WidgetKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

FieldCaret* FieldCaret::Add(InputField* field, Text* text, float height) {
    if (field == nullptr || text == nullptr) {
        return nullptr;
    }
    Image* bar = WidgetKit::AddPanel(field->transform(), {.name = "Caret", .size = {2.0f, height}},
                                     text->color());
    // Touches pass through the bar to the field.
    bar->setRaycastTarget(false);
    bar->gameObject()->SetActive(false);
    auto* caret = field->gameObject()->AddComponent<FieldCaret>();
    caret->m_Field = Handle<InputField>(field);
    caret->m_Text = Handle<Text>(text);
    caret->m_Bar = Handle<GameObject>(bar->gameObject());
    return caret;
}

void FieldCaret::Update() {
    const InputField* field = m_Field.get();
    const Text* text = m_Text.get();
    GameObject* bar = m_Bar.get();
    if (field == nullptr || text == nullptr || bar == nullptr) {
        return;
    }
    if (!field->isFocused()) {
        // Restarting the time makes the bar light up at once on the next focus.
        m_Time = 0.0f;
        bar->SetActive(false);
        return;
    }
    // Unscaled time keeps the blink running while the game's time is paused.
    m_Time += Time::unscaledDeltaTime();
    // At 0.7 s the bar is hidden; at 1.2 s the remainder is 0.2, so it is lit.
    const bool lit = std::fmod(m_Time, 2.0f * kBlink) < kBlink;
    bar->SetActive(lit);
    const float half = text->text().empty() ? 0.0f : text->preferredWidth() * 0.5f;
    RectTransform::Of(bar)->setAnchoredPosition({half + 2.0f, 0.0f});
}
