/*
 * Builds the field rows of the golf dialogs: a panel holding a caption, a value and, on request,
 * two step buttons. AddValueRow makes the panel first and hangs the rest under its transform, so
 * child positions count from the row's centre. The labels come back as handles without text for
 * the caller to fill, and AddRowSlider uses the same value place.
 */
#include "ui/GolfUiKit.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

using namespace WidgetKit;

namespace GolfUiKit {

Handle<Text> Label(Transform* at, const WidgetDef& def, const LabelDef& label) {
    return Handle<Text>(AddLabel(at, def, label));
}

ValueRow AddValueRow(Transform* at, const std::string& name, float y, std::function<void()> minus,
                     std::function<void()> plus) {
    Image* field = AddPanel(
        at, {.name = name, .position = {0.0f, y}, .size = {kRowWidth, kRowHeight}}, kFieldColor);
    Transform* t = field->transform();
    ValueRow row{field->gameObject(), {}, {}};
    row.texts[0] =
        Label(t, {.name = "Caption", .position = {-190.0f, 0.0f}, .size = {300.0f, 52.0f}},
              {.fontSize = 24, .alignment = TextAnchor::MiddleLeft});
    row.texts[1] = Label(t, {.name = "Value", .position = {160.0f, 0.0f}, .size = {200.0f, 52.0f}},
                         {.fontSize = 24});
    // Both callbacks are needed: with just one set, no button is built and both step handles stay
    // empty. The value spans x = 60 to 260, between minus (4 to 56) and plus (269 to 321).
    if (minus && plus) {
        const auto one = [&](const char* button, float x, const char* glyph,
                             std::function<void()> click) {
            return Handle<GameObject>(
                AddButton(t, {.name = button, .position = {x, 0.0f}, .size = {52.0f, 52.0f}},
                          kButtonColor, {.fontSize = 28, .text = glyph}, std::move(click))
                    .button->gameObject());
        };
        row.steps = {one("Minus", 30.0f, "-", std::move(minus)),
                     one("Plus", 295.0f, "+", std::move(plus))};
    }
    return row;
}

Slider* AddRowSlider(Transform* row) {
    return AddLevelSlider(
        row, {.name = "Slider", .position = {160.0f, 0.0f}, .size = {190.0f, 30.0f}}, 10.0f);
}

}  // namespace GolfUiKit
