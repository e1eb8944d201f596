/*
 * Puts process-wide services back to a start state around a test, then drives the engine from
 * outside by feeding input events and running frames. The gestures place Step calls between their
 * input events, so a press and its release fall in different frames. Queries read back what those
 * frames left: GUI calls, widgets found by path, and recorded audio events. The harness object
 * holds no data of its own, so two alive at once share one state, and the end of either resets it
 * for both.
 */
#include "support/Harness.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/ble/BleCentral.h"
#include "platform/camera/CameraBackend.h"
#include "platform/camera/SyntheticCamera.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputFeed.h"
#include "platform/os/ActivityBridgeHost.h"
#include "platform/os/AppPaths.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/Permissions.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/PlatformLog.h"
#include "platform/os/RealClock.h"
#include "platform/os/Screen.h"
#include "platform/os/SleepService.h"
#include "platform/widgets/GUI.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace {
// Clean passes this same seed each time, so unscripted draws repeat from one run to the next.
constexpr std::uint32_t kSeed = 12345;

// The one list of what a test may leave behind, each entry putting one thing back to its start
// state: the platform's services here, the game's added through Harness::AddReset.
std::vector<std::function<void()>>& ResetList() {
    // A static inside the function is built on first use, so AddReset works from another file's
    // static initialiser, whatever order the files are initialised in.
    static std::vector<std::function<void()>> list = {
        [] { Engine::Reset(); },
        [] { BleCentral::Install(nullptr); },
        [] { CameraBackend::Install(nullptr); },
        [] { Screen::Reset(); },
        [] { AppPaths::Reset(); },
        [] { Permissions::Reset(); },
        [] { PlatformInfo::Reset(); },
        [] {
            // These are three separate settings; one left out here would carry its simulated
            // failure into the next test.
            AtomicFile::SetFaultHook({});
            AtomicFile::SetCopyFaultHook({});
            AtomicFile::SetDiskFull(false);
        },
        [] { RealClock::SetSource({}); },
        [] { SleepService::Install({}); },
        [] {
            ActivityBridgeHost::SetSpeechOutputMode(SpeechOutput::Silent);
            ActivityBridgeHost::SetAdapterPowerControl({});
        },
        [] {
            PlatformLog::SetEcho(true);
            PlatformLog::ClearTail();
        },
        [] {
            // Script and seed are separate state: seeding alone is not relied on to drop values a
            // test queued through ScriptRandom.
            Random::ClearScript();
            Random::InitState(kSeed);
        },
    };
    return list;
}

void Clean() {
    // Resets run at both ends of a harness's life, so they must bear being repeated. None may call
    // AddReset, because growing the vector would invalidate this loop, and none may throw, because
    // the destructor runs them too.
    for (const std::function<void()>& reset : ResetList()) {
        reset();
    }
}
}  // namespace

bool Harness::AddReset(std::function<void()> reset) {
    // Entries stay for the life of the process, so a reset must not capture anything that belongs
    // to one test. The same reset added twice runs twice.
    ResetList().push_back(std::move(reset));
    return true;
}

Harness::Harness() {
    Clean();
}

Harness::~Harness() {
    Clean();
}

bool Harness::LoadScene(const std::string& name) {
    return SceneManager::LoadSceneNow(name);
}

void Harness::Step(int frames, float step) {
    for (int i = 0; i < frames; ++i) {
        Engine::Step(step);
    }
}

int Harness::StepSeconds(float seconds, float step) {
    int frames = 0;
    double elapsed = 0.0;
    // The last frame may overshoot: 0.25 s in steps of 0.1 s runs 3 frames. A step of zero or less
    // runs none, where the loop would otherwise never end.
    while (elapsed < static_cast<double>(seconds) && step > 0.0f) {
        Engine::Step(step);
        elapsed += static_cast<double>(step);
        ++frames;
    }
    return frames;
}

void Harness::Tap(Vector2 screenPoint) {
    // The pointer moves before the button goes down, so the press happens at the new point.
    InputFeed::MouseMove(screenPoint);
    InputFeed::MouseButton(0, true);
    Step();
    InputFeed::MouseButton(0, false);
    Step();
}

void Harness::Drag(Vector2 from, Vector2 to, int frames) {
    InputFeed::MouseMove(from);
    InputFeed::MouseButton(0, true);
    Step();
    // At least one move is made, which avoids dividing by zero and still brings the pointer to
    // `to`.
    const int n = frames > 0 ? frames : 1;
    for (int i = 1; i <= n; ++i) {
        // Counting from 1 makes the last fraction exactly 1: five frames give 0.2, 0.4, 0.6, 0.8
        // and 1. With the press and release frames, that drag takes seven.
        InputFeed::MouseMove(Vector2::Lerp(from, to, static_cast<float>(i) / n));
        Step();
    }
    InputFeed::MouseButton(0, false);
    Step();
}

void Harness::PressKey(KeyCode key) {
    InputFeed::KeyDown(key);
    Step();
    InputFeed::KeyUp(key);
    Step();
}

void Harness::HoldKey(KeyCode key) {
    // No frame runs here, nor in ReleaseKey or Type; the test must call Step for the engine to act
    // on the event.
    InputFeed::KeyDown(key);
}

void Harness::ReleaseKey(KeyCode key) {
    InputFeed::KeyUp(key);
}

void Harness::Type(const std::string& utf8) {
    InputFeed::Text(utf8);
}

void Harness::TapGUI(const Rect& guiRect) {
    const Vector2 centre = guiRect.center();
    // GUI rectangles count y from the top and Tap from the bottom: on a screen 600 high, a centre
    // at y 40 is tapped at 560.
    Tap({centre.x, static_cast<float>(Screen::Height()) - centre.y});
}

std::vector<const GUICall*> Harness::GUICallsWithText(std::string_view text) const {
    std::vector<const GUICall*> found;
    // The pointers lead into the GUI's own list, not to copies, so read them before running
    // another frame.
    for (const GUICall& call : GUI::calls()) {
        if (call.text == text) {
            found.push_back(&call);
        }
    }
    return found;
}

std::vector<const GUICall*> Harness::GUICallsContaining(std::string_view part) const {
    std::vector<const GUICall*> found;
    for (const GUICall& call : GUI::calls()) {
        // An empty `part` is found in any text, so it selects all calls.
        if (call.text.find(part) != std::string::npos) {
            found.push_back(&call);
        }
    }
    return found;
}

const GUICall* Harness::FindGUICall(std::string_view text) const {
    const std::vector<const GUICall*> found = GUICallsWithText(text);
    return found.empty() ? nullptr : found.front();
}

std::shared_ptr<SyntheticCamera> Harness::UseSyntheticCamera(int devices, int width, int height) {
    auto camera = std::make_shared<SyntheticCamera>(devices);
    camera->SetFrameSize(width, height);
    CameraBackend::Install(camera);
    return camera;
}

void Harness::ScriptRandom(std::vector<double> values) {
    Random::Script(std::move(values));
}

const std::vector<AudioEvent>& Harness::Sounds() const {
    // The result is a reference, so the case without a recording backend needs an empty list that
    // outlives the call. To the caller it looks the same as silence.
    static const std::vector<AudioEvent> none;
    const RecordingAudioBackend* recording = AudioBackend::Recording();
    return recording != nullptr ? recording->events() : none;
}

std::vector<std::string> Harness::PlayedClips() const {
    std::vector<std::string> names;
    for (const AudioEvent& e : Sounds()) {
        if (e.kind == AudioEventKind::Play || e.kind == AudioEventKind::OneShot) {
            names.push_back(e.clipName);
        }
    }
    return names;
}

void Harness::ClearSounds() {
    if (RecordingAudioBackend* recording = AudioBackend::Recording()) {
        recording->Clear();
    }
}

std::optional<Vector2> Harness::WidgetCentre(std::string_view path) const {
    GameObject* go = GameObject::Find(path);
    const RectTransform* rt = go != nullptr ? go->GetComponent<RectTransform>() : nullptr;
    // One check covers both a missing object and an object without a rectangle.
    if (rt == nullptr) {
        return std::nullopt;
    }
    // Averaging the corners gives the centre for a turned rectangle too. Corners (0,0), (0,10),
    // (20,10) and (20,0) give (10,5); depth is ignored.
    const auto corners = rt->GetWorldCorners();
    Vector2 sum;
    for (const Vector3& c : corners) {
        sum += Vector2(c.x, c.y);
    }
    return sum / static_cast<float>(corners.size());
}

bool Harness::TapWidget(std::string_view path) {
    const auto centre = WidgetCentre(path);
    if (!centre) {
        return false;
    }
    // True means the centre was tapped, not that the widget reacted: whether another widget lies
    // over that point is not checked.
    Tap(*centre);
    return true;
}

std::optional<std::string> Harness::TextOf(std::string_view path) const {
    GameObject* go = GameObject::Find(path);
    const Text* text = go != nullptr ? go->GetComponent<Text>() : nullptr;
    if (text == nullptr) {
        return std::nullopt;
    }
    return text->text();
}

bool Harness::IsShown(std::string_view path) const {
    GameObject* go = GameObject::Find(path);
    if (go == nullptr) {
        return false;
    }
    const Graphic* graphic = go->GetComponent<Graphic>();
    // An object without a graphic counts as shown once it is found. Colour, transparency and
    // position are not considered.
    return graphic == nullptr || graphic->enabled();
}
