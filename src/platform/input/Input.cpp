/*
 * Turns queued input events into a state that holds still for a whole frame. Enqueue only stores
 * events; BeginFrame clears the last frame's one-frame signals, then applies the queue through
 * Apply for keys, mouse and text, or ApplyTouch for fingers. The Get functions read the result,
 * giving the same answers until the next BeginFrame or Reset. Touch events that would hide a phase
 * go back into the queue for a later frame. All state sits in g_State, with no locking.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace {

constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);

// `held` lasts from press to release, while `down`, `up` and `text` are cleared by each
// BeginFrame. Assigning State{} must give a valid idle state, as Reset relies on it.
struct State {
    std::array<bool, kKeys> held{};
    std::array<bool, kKeys> down{};  // went down this frame
    std::array<bool, kKeys> up{};    // went up this frame
    Vector2 mouse{};                 // pixels
    std::vector<Touch> touches{};
    std::string text{};               // typed this frame
    std::vector<InputEvent> queue{};  // waiting for the next BeginFrame
};

State g_State;

// Index of a real key, or kKeys for None, Count and anything out of range.
std::size_t KeyIndex(KeyCode key) {
    const auto index = static_cast<std::size_t>(key);
    // kKeys doubles as the answer for "no such key", so callers must test for it before indexing
    // the arrays.
    return key > KeyCode::None && index < kKeys ? index : kKeys;
}

// Relies on the mouse buttons being consecutive in KeyCode: button 2 gives Mouse0 + 2. Any other
// number gives None, which the key queries report as not pressed.
KeyCode MouseKey(int button) {
    return button >= 0 && button < Input::kMouseButtons
               ? static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button)
               : KeyCode::None;
}

bool IsTouchEvent(InputEventType type) {
    return type == InputEventType::TouchBegin || type == InputEventType::TouchMove ||
           type == InputEventType::TouchEnd || type == InputEventType::TouchCancel;
}

// Such a touch stays in the list for the rest of the frame so it can be seen, and is removed by
// the next BeginFrame.
bool HasLeft(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

Touch* FindTouch(int fingerId) {
    const auto it = std::find_if(g_State.touches.begin(), g_State.touches.end(),
                                 [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    // The pointer goes into the vector, so it is valid only until a touch is added or removed.
    return it == g_State.touches.end() ? nullptr : &*it;
}

// Applies one touch event; false when it must wait for the next frame because applying it now
// would hide the phase this frame already shows (Began, or Ended / Canceled).
bool ApplyTouch(const InputEvent& event) {
    Touch* touch = FindTouch(event.fingerId);
    switch (event.type) {
        case InputEventType::TouchBegin:
            if (touch == nullptr) {
                g_State.touches.push_back({.fingerId = event.fingerId,
                                           .position = event.position,
                                           .deltaPosition = {},
                                           .phase = TouchPhase::Began});
                return true;
            }
            // If the same finger id left during this frame, its new Begin waits, so Ended or
            // Canceled is seen for one frame.
            return !HasLeft(*touch);  // a Begin for a finger already down is dropped
        case InputEventType::TouchMove:
            if (touch == nullptr || HasLeft(*touch) || touch->position == event.position) {
                return true;
            }
            // Moves within a frame add up: from (0,0) to (3,1) to (5,1) gives a delta of (5,1). A
            // touch that began this frame keeps Began and a zero delta; only its position follows.
            if (touch->phase != TouchPhase::Began) {
                touch->deltaPosition += event.position - touch->position;
                touch->phase = TouchPhase::Moved;
            }
            touch->position = event.position;
            return true;
        case InputEventType::TouchEnd:
        case InputEventType::TouchCancel:
            if (touch == nullptr || HasLeft(*touch)) {
                return true;
            }
            // A quick tap whose Begin and End arrive together shows Began in this frame and Ended
            // in the next.
            if (touch->phase == TouchPhase::Began) {
                return false;
            }
            if (event.type == InputEventType::TouchEnd) {
                touch->deltaPosition += event.position - touch->position;
                touch->position = event.position;
                touch->phase = TouchPhase::Ended;
            } else {
                // A cancel keeps the last known position and does not use the one in the event.
                touch->phase = TouchPhase::Canceled;
            }
            return true;
        default:
            return true;
    }
}

void Apply(const InputEvent& event) {
    switch (event.type) {
        case InputEventType::KeyDown:
            // Repeated KeyDown events for a held key are ignored, so `down` is set once per press.
            // A press and release in the same frame set both `down` and `up` and leave `held`
            // false, so GetKey alone would miss it.
            if (const std::size_t i = KeyIndex(event.key); i < kKeys && !g_State.held[i]) {
                g_State.held[i] = true;
                g_State.down[i] = true;
            }
            break;
        case InputEventType::KeyUp:
            if (const std::size_t i = KeyIndex(event.key); i < kKeys && g_State.held[i]) {
                g_State.held[i] = false;
                g_State.up[i] = true;
            }
            break;
        case InputEventType::MouseMove:
            g_State.mouse = event.position;
            break;
        case InputEventType::Text:
            g_State.text += event.text;
            break;
        default:
            break;
    }
}

}  // namespace

void Input::BeginFrame() {
    g_State.down.fill(false);
    g_State.up.fill(false);
    g_State.text.clear();
    // Must come before the loop below, which overwrites the phase that HasLeft tests.
    std::erase_if(g_State.touches, HasLeft);
    for (Touch& touch : g_State.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }

    std::vector<InputEvent> events;
    // Swapped out so that events put back during the loop land in a separate queue and are not
    // taken up again in this frame.
    events.swap(g_State.queue);
    // Fingers whose remaining events wait for the next frame, keeping their order.
    std::vector<int> waiting;
    for (InputEvent& event : events) {
        if (!IsTouchEvent(event.type)) {
            Apply(event);
            continue;
        }
        // Once one event of a finger waits, its later ones wait too, or they would overtake it.
        // Begin, End, Begin for one finger in a single batch show as Began, Ended and Began over
        // three frames.
        const bool alreadyWaiting =
            std::find(waiting.begin(), waiting.end(), event.fingerId) != waiting.end();
        if (alreadyWaiting || !ApplyTouch(event)) {
            if (!alreadyWaiting) {
                waiting.push_back(event.fingerId);
            }
            g_State.queue.push_back(std::move(event));
        }
    }
}

// Drops queued events as well. Held keys are forgotten without an `up`, and a later KeyUp for them
// is ignored.
void Input::Reset() {
    g_State = State{};
}

bool Input::GetKey(KeyCode key) {
    const std::size_t i = KeyIndex(key);
    return i < kKeys && g_State.held[i];
}

bool Input::GetKeyDown(KeyCode key) {
    const std::size_t i = KeyIndex(key);
    return i < kKeys && g_State.down[i];
}

bool Input::GetKeyUp(KeyCode key) {
    const std::size_t i = KeyIndex(key);
    return i < kKeys && g_State.up[i];
}

bool Input::anyKey() {
    // Mouse buttons count too, since they are stored as keys.
    return std::any_of(g_State.held.begin(), g_State.held.end(), [](bool b) { return b; });
}

bool Input::anyKeyDown() {
    return std::any_of(g_State.down.begin(), g_State.down.end(), [](bool b) { return b; });
}

Vector2 Input::mousePosition() {
    return g_State.mouse;
}

bool Input::GetMouseButton(int button) {
    return GetKey(MouseKey(button));
}

bool Input::GetMouseButtonDown(int button) {
    return GetKeyDown(MouseKey(button));
}

bool Input::GetMouseButtonUp(int button) {
    return GetKeyUp(MouseKey(button));
}

int Input::touchCount() {
    return static_cast<int>(g_State.touches.size());
}

// Returns a copy, or a default Touch when out of range. An index may mean another finger in the
// next frame, because removed touches shift the rest; fingerId is what identifies one.
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) {
        return {};
    }
    return g_State.touches[static_cast<std::size_t>(index)];
}

std::string Input::inputString() {
    return g_State.text;
}

// Has no effect on the queries until the next BeginFrame.
void Input::Enqueue(InputEvent event) {
    g_State.queue.push_back(std::move(event));
}
