#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioEvent.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/input/KeyCode.h"

class SyntheticCamera;
struct GUICall;
// Headless test harness: a clean process state per test, scenes built by name, frames stepped
// at a fixed step, taps, drags and key presses through the input feed, and scripted random
// draws. Construct one per test (or as a fixture member); making it and its going both put back
// everything on its reset list, so no test sees what another left behind.
class Harness {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The reset list holds the platform's services (the engine first, since components still
    // use the others while they are destroyed) and then whatever was added here. The harness
    // links only the platform, so the game's test support adds the game's own process-wide
    // state (tests/support/game). Answers true, so a file can add its reset from a static
    // initialiser; resets run in the order added.
    static bool AddReset(std::function<void()> reset);

    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Builds a scene at once in place of the current ones (as at start-up); false when the
    // name has no builder.
    bool LoadScene(const std::string& name);
    // Runs `frames` frames of `step` seconds each.
    void Step(int frames = 1, float step = kFrame);
    // Runs frames of `step` until at least `seconds` have passed; returns the frames run.
    int StepSeconds(float seconds, float step = kFrame);

    // Pointer down and up at a screen point (pixels, origin bottom left), a frame each.
    void Tap(Vector2 screenPoint);
    // Pointer down at `from`, moved to `to` over `frames` frames, then released.
    void Drag(Vector2 from, Vector2 to, int frames = 5);
    // Key down for one frame, then up on the next.
    void PressKey(KeyCode key);
    void HoldKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void Type(const std::string& utf8);

    // Widgets by object name or path ("Canvas/Panel/Ok"); only active objects are found.
    // The screen centre of a widget's rectangle, or none when it has no rectangle.
    std::optional<Vector2> WidgetCentre(std::string_view path) const;
    // Taps the centre of a widget; false when the widget is not found.
    bool TapWidget(std::string_view path);
    // The text of a Text widget, or none.
    std::optional<std::string> TextOf(std::string_view path) const;
    // Active in the hierarchy and, for graphics, enabled.
    bool IsShown(std::string_view path) const;

    // The immediate-mode GUI: taps the centre of a GUI rectangle (pixels from the top left, as
    // GUI calls give them); a button there acts in the frame of the release, the second frame.
    void TapGUI(const Rect& guiRect);
    // This frame's GUI calls whose text is exactly `text`, and those whose text holds `part`,
    // in call order.
    std::vector<const GUICall*> GUICallsWithText(std::string_view text) const;
    std::vector<const GUICall*> GUICallsContaining(std::string_view part) const;
    // The first call whose text is exactly `text`, or none.
    const GUICall* FindGUICall(std::string_view text) const;

    // The harness starts without a camera; this installs the synthetic one with `devices`
    // cameras, sending frames of width x height (0 x 0: the size each camera requests).
    std::shared_ptr<SyntheticCamera> UseSyntheticCamera(int devices = 1, int width = 0,
                                                        int height = 0);

    // The next random draws return these values, in order, each forced into its range.
    void ScriptRandom(std::vector<double> values);

    // What the audio backend was asked to play since the harness started or ClearSounds.
    const std::vector<AudioEvent>& Sounds() const;
    // The clip names of every Play and OneShot request, oldest first.
    std::vector<std::string> PlayedClips() const;
    void ClearSounds();
};
