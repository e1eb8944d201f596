#pragma once

#include <string>

// A part of the platform that takes a share of every frame (physics, pointer events, drawing).
// Each hook has its fixed place in the frame (see Engine); within one hook, systems are called
// in registration order. Systems are not owned by the engine.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    // Start of the frame, after input is polled and the clocks advance: queued events from
    // other threads (Bluetooth, the window) are delivered here, before any Start or Update.
    virtual void BeginFrame() {}
    // Physics step for the frame's scaled time; contact callbacks are sent from here.
    virtual void Simulate(float /*scaledDeltaTime*/) {}
    // Pointer events of the widgets, after every system's physics step, so a handler sees this
    // frame's physics.
    virtual void PointerEvents() {}
    // Draw step: BeginDraw, then every OnGUI, then EndDraw.
    virtual void BeginDraw() {}
    virtual void EndDraw() {}
    // The engine is being reset (tests): drop everything kept between frames.
    virtual void OnEngineReset() {}
};

// The frame loop. One frame, in this order, whichever system or component came first: poll
// input; advance time; the systems' BeginFrame; Start for components created since the last
// frame; physics (Simulate); pointer events; Update of every active component in creation
// order; due routines and Invokes; animators (Animator); LateUpdate; pending scene loads and
// unloads in request order; pending destroys; draw (BeginDraw, OnGUI, EndDraw).
class Engine {
  public:
    // Runs one frame whose real duration is `realDeltaSeconds` (negative taken as 0).
    static void Step(float realDeltaSeconds);
    // Destroys every object (OnDestroy included), clears scenes, time and input; registered
    // scene builders and templates stay.
    static void Reset();

    static void AddSystem(EngineSystem* system);
    static void RemoveSystem(EngineSystem* system);

    // Number of live objects and of components with an Update slot (diagnostics and tests).
    static int objectCount();
    static int componentCount();
    // True while a frame is being run.
    static bool inFrame();
};
