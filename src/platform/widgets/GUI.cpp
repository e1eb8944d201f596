/*
 * Each widget call becomes one GUICall in a list held by a single function-local State, next to
 * the colour, the font size and the mouse press being followed. Calls pass through Record, which
 * stamps them with the settings in force; a Button first asks TakeClick whether the click is its
 * own. GUISystem clears the list and the settings in BeginDraw, so settings must be made again
 * each frame, before the calls they affect.
 */
#include "platform/widgets/GUI.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/os/Screen.h"

namespace {

struct State {
    std::vector<GUICall> calls;
    Color color = Color::white();
    int fontSize = GUI::kDefaultFontSize;
    int pointerFrame = -1;  // frame whose mouse events are taken into account below
    bool pressed = false;   // the button went down and has not been released before this frame
    Vector2 pressAt{};      // GUI coordinates
    bool released = false;  // it was released this frame
    Vector2 releaseAt{};
    bool clickTaken = false;
};

State& GetState() {
    static State state;
    return state;
}

// Brings the press state up to the current frame's mouse events (once per frame).
void TrackPointer() {
    State& s = GetState();
    const int frame = Time::frameCount();
    // A second pass in a release frame would clear released and pressed below, then see the same
    // button-up with no press left, and later buttons would miss the click.
    if (s.pointerFrame == frame) {
        return;
    }
    s.pointerFrame = frame;
    // The press outlives its release by one frame, so that buttons called during the release frame
    // can still test both points.
    if (s.released) {
        s.pressed = false;
        s.released = false;
    }
    const Vector2 at = GUI::ScreenToGUIPoint(Input::mousePosition());
    if (Input::GetMouseButtonDown(0)) {
        s.pressed = true;
        s.pressAt = at;
        s.clickTaken = false;
    }
    if (Input::GetMouseButtonUp(0)) {
        // A release counts only after a press seen here. Down and up within one frame set pressed,
        // then released, with pressAt equal to releaseAt: a full click.
        s.released = s.pressed;
        s.releaseAt = at;
    } else if (!Input::GetMouseButton(0)) {
        // Neither held nor released now: the release went unseen, so the press is dropped and
        // cannot pair with a later one.
        s.pressed = false;
    }
}

class GUISystem : public EngineSystem {
  public:
    void BeginDraw() override {
        State& s = GetState();
        s.calls.clear();
        s.color = Color::white();
        s.fontSize = GUI::kDefaultFontSize;
        // Runs even when no widget call follows, so a press in such a frame is still noted.
        TrackPointer();
    }
    void OnEngineReset() override {
        State& s = GetState();
        s = State{};
    }
};

// The kind's own alignment for a call without a style.
TextAnchor DefaultAlignment(GUICallKind kind) {
    switch (kind) {
        case GUICallKind::Box:
            return TextAnchor::UpperCenter;
        case GUICallKind::Button:
            return TextAnchor::MiddleCenter;
        case GUICallKind::Label:
        case GUICallKind::Texture:
            break;
    }
    return TextAnchor::UpperLeft;
}

void Record(GUICallKind kind, const Rect& rect, std::string_view text, const GUIStyle* style,
            bool clicked = false, std::shared_ptr<Texture2D> texture = nullptr) {
    GUI::Install();
    TrackPointer();
    State& s = GetState();
    GUICall call;
    call.kind = kind;
    call.rect = rect;
    // Copied, since the view's characters may be gone by the time the list is drawn.
    call.text = std::string(text);
    call.color = s.color;
    call.clicked = clicked;
    call.texture = std::move(texture);
    if (style != nullptr) {
        call.fontSize = style->fontSize < 1 ? 1 : style->fontSize;
        call.textColor = style->textColor * s.color;
        call.bold = style->fontStyle == FontStyle::Bold;
        call.alignment = style->alignment;
        call.richText = style->richText;
    } else {
        call.fontSize = s.fontSize;
        call.textColor = s.color;
        call.alignment = DefaultAlignment(kind);
    }
    s.calls.push_back(std::move(call));
}

// Whether a button at `rect` takes this frame's click (the first one called that qualifies).
bool TakeClick(const Rect& rect) {
    GUI::Install();
    TrackPointer();
    State& s = GetState();
    // With y inside, a press at x 20 and a release at x 200 miss a rect spanning 10 to 110; both
    // at 20 hit it, and a second button over the same spot then gets false.
    const bool clicked =
        s.released && !s.clickTaken && rect.Contains(s.pressAt) && rect.Contains(s.releaseAt);
    if (clicked) {
        s.clickTaken = true;
    }
    return clicked;
}

}  // namespace

void GUI::Install() {
    // The engine is handed this address, so the object has to be static; the initialiser below
    // runs once however often Install is called.
    static GUISystem system;
    static const bool registered = [] {
        Engine::AddSystem(&system);
        return true;
    }();
    (void)registered;
}

void GUI::Box(const Rect& rect, std::string_view text) {
    Record(GUICallKind::Box, rect, text, nullptr);
}

void GUI::Label(const Rect& rect, std::string_view text) {
    Record(GUICallKind::Label, rect, text, nullptr);
}

bool GUI::Button(const Rect& rect, std::string_view text) {
    const bool clicked = TakeClick(rect);
    Record(GUICallKind::Button, rect, text, nullptr, clicked);
    return clicked;
}

void GUI::Box(const Rect& rect, std::string_view text, const GUIStyle& style) {
    Record(GUICallKind::Box, rect, text, &style);
}

void GUI::Label(const Rect& rect, std::string_view text, const GUIStyle& style) {
    Record(GUICallKind::Label, rect, text, &style);
}

bool GUI::Button(const Rect& rect, std::string_view text, const GUIStyle& style) {
    const bool clicked = TakeClick(rect);
    Record(GUICallKind::Button, rect, text, &style, clicked);
    return clicked;
}

void GUI::DrawTexture(const Rect& rect, std::shared_ptr<Texture2D> texture) {
    if (texture == nullptr) {
        return;
    }
    Record(GUICallKind::Texture, rect, {}, nullptr, false, std::move(texture));
}

Color GUI::color() {
    return GetState().color;
}

void GUI::setColor(Color c) {
    GetState().color = c;
}

int GUI::fontSize() {
    return GetState().fontSize;
}

void GUI::setFontSize(int size) {
    GetState().fontSize = size < 1 ? 1 : size;
}

const std::vector<GUICall>& GUI::calls() {
    // This is the live list: a further widget call can reallocate it and BeginDraw empties it, so
    // copy what must last longer.
    return GetState().calls;
}

Vector2 GUI::ScreenToGUIPoint(Vector2 screenPoint) {
    // On a screen 600 pixels high, y 450 becomes 150; applying the flip twice gives the first
    // point back.
    return {screenPoint.x, static_cast<float>(Screen::Height()) - screenPoint.y};
}
