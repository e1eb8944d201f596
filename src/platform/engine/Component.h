#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class GameObject;
class Transform;
class Collider;
struct Collision;

// A behaviour attached to a GameObject. The engine calls, on the main thread:
//   Awake       when created on an active object (else at its first activation); inside a
//               scene or template build, once the whole build is done;
//   OnEnable    after Awake and whenever it becomes enabled and active again;
//   Start       once, at the start of the first frame after it was created (and enabled);
//   Update, LateUpdate  once a frame while enabled and active;
//   OnGUI       in the draw step;
//   OnDisable   when disabled, deactivated or before OnDestroy;
//   OnDestroy   when destroyed, always (scene replacement and unload included);
//   contact callbacks from the physics step.
// Routines belong to the component and stop when its object becomes inactive; Invokes go on
// (they fire on time on an inactive object too) until cancelled or the component is destroyed.
class Component : public Object {
  public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;

    // Enabled switch of the behaviour itself (a Transform is always enabled).
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults tell the engine the component has no such callback, so its passes skip it.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnGUI();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    // A named message with one text argument (GameObject::SendMessage). Unknown names are
    // ignored by the default.
    virtual void OnMessage(const std::string& /*name*/, const std::string& /*argument*/) {}

    // Runs the routine at once up to its first wait, then resumes it on later frames.
    // Ignored (the routine is dropped) when the object is inactive.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();
    int runningRoutineCount() const;

    // Calls `fn` once `seconds` of scaled time from now, in the routine step of a frame, whether
    // or not the object is active then. A named call can be cancelled by its name.
    void Invoke(std::function<void()> fn, float seconds);
    void Invoke(std::string name, std::function<void()> fn, float seconds);
    // Cancels every pending call, or those with this name.
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    template <class T>
    T* GetComponent() const;

  private:
    friend class GameObject;
    friend class World;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // OnEnable called and OnDisable not yet
    bool inUpdateList_ = true;     // false for Transform
    bool buildPending_ = false;    // Awake waits for the end of a scene or template build
    std::uint8_t listedIn_ = 0;    // bit per World::Callback: in that callback's list
    std::uint8_t lacks_ = 0;       // bit per World::Callback: found not to define it
    std::uint64_t order_ = 0;      // creation order

    struct RoutineSlot {
        RoutineId id = 0;
        Routine routine;
        bool stopped = false;
        int waitFrame = 0;  // frame in which the current wait began
    };
    struct InvokeSlot {
        std::string name;  // empty for an unnamed call
        std::function<void()> fn;
        double due = 0.0;  // scaled game time
        bool cancelled = false;
    };
    std::vector<std::unique_ptr<RoutineSlot>> routines_;
    std::vector<InvokeSlot> invokes_;
    bool runningRoutines_ = false;
    bool scheduledOwner_ = false;  // listed in World::scheduledOwners
};
