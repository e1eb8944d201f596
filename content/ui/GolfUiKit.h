#pragma once

#include <array>
#include <functional>
#include <string>

#include "kit/WidgetKit.h"
#include "platform/engine/Handle.h"

class Slider;
class Text;

// Rows the golf settings screen and the golf dialogs share: a field with a caption on the left
// and a value, with a minus and a plus button at the value where the row changes something.
namespace GolfUiKit {

inline constexpr Color kFieldColor{0.08f, 0.11f, 0.18f, 1.0f};
inline constexpr Color kMarkColor{0.95f, 0.75f, 0.20f, 0.45f};
inline constexpr float kRowWidth = 700.0f;
inline constexpr float kRowHeight = 60.0f;

using Pair = std::array<Handle<Text>, 2>;

struct ValueRow {
    GameObject* object = nullptr;
    Pair texts;
    std::array<Handle<GameObject>, 2> steps;  // minus, plus (empty for a row without them)
};

// A row at `y`; with `minus` and `plus` set it carries the two step buttons.
ValueRow AddValueRow(Transform* at, const std::string& name, float y,
                     std::function<void()> minus = {}, std::function<void()> plus = {});
// A slider over 0..10 in whole steps in a row's value place.
Slider* AddRowSlider(Transform* row);
// A label as the controllers hold it.
Handle<Text> Label(Transform* at, const WidgetKit::WidgetDef& def,
                   const WidgetKit::LabelDef& label);

}  // namespace GolfUiKit
