#include "support/Harness.h"

#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputFeed.h"

namespace {
constexpr std::uint32_t kSeed = 12345;

void Clean() {
    Engine::Reset();
    Random::ClearScript();
    Random::InitState(kSeed);
}
}  // namespace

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
    while (elapsed < seconds && step > 0.0f) {
        Engine::Step(step);
        elapsed += step;
        ++frames;
    }
    return frames;
}

void Harness::Tap(Vector2 screenPoint) {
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
    const int n = frames > 0 ? frames : 1;
    for (int i = 1; i <= n; ++i) {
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
    InputFeed::KeyDown(key);
}

void Harness::ReleaseKey(KeyCode key) {
    InputFeed::KeyUp(key);
}

void Harness::Type(const std::string& utf8) {
    InputFeed::Text(utf8);
}

void Harness::ScriptRandom(std::vector<double> values) {
    Random::Script(std::move(values));
}
