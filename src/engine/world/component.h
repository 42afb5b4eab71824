#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/world/lookup.h"
#include "engine/world/routine.h"

namespace engine {

class Collider;
class SceneObject;
class Transform;
class UiComponent;
struct Contact;

/// The engine's own components are created at this order, so that they are ready when game code first runs.
inline constexpr int kEngineOrder = -10000;

/// A piece of behaviour on a scene object. The world owns it and calls it; keep a Ref to it, not a pointer.
class Component : public Object, public ComponentLookup {
public:
    /// Lower orders are created, started and ticked first; equal ones in build order. Set it before creation.
    int executionOrder = 0;

    SceneObject& GetObject() const { return *_object; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _live; }
    /// Itself when it is one of the interface's components: as a cast, but cheap enough for the canvases' walks,
    /// which ask it of every component on every walk.
    UiComponent* AsUiComponent() const { return _uiComponent; }

    /// Runs the routine up to its first wait. It dies when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    /// Does nothing when the routine is over. One that stops itself runs on to its next wait.
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines() { ++_routineEpoch; }

    std::string LogName() const override;

protected:
    /// Once, when the object first becomes active, also if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, when enabled, after everything loaded with it has been created and before its first frame.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

    // These reach every created component of an active object, enabled or not.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnLowMemory() {}
    virtual void OnQuit() {}
    /// An operation called by name, as clip events do. Answer whether the name was known.
    virtual bool OnMessage(std::string_view /*name*/, const std::string& /*argument*/) { return false; }
    /// This object or one above it got another parent.
    virtual void OnParentChanged() {}

private:
    friend class Lifecycle;
    friend class RoutineScheduler;
    friend class SceneObject;
    friend struct Callbacks;
    friend class UiComponent;

    enum Tick : uint8_t { kFrameTick = 1, kPhysicsTick = 2, kAfterFrameTick = 4 };

    // A component that does not override one of these takes itself off that list at the first call.
    virtual void OnFrame() { _wantedTicks &= ~kFrameTick; }
    virtual void OnPhysicsStep() { _wantedTicks &= ~kPhysicsTick; }
    virtual void OnAfterFrame() { _wantedTicks &= ~kAfterFrameTick; }

    UiComponent* _uiComponent = nullptr;
    uint32_t _routineEpoch = 0;
    uint8_t _wantedTicks = kFrameTick | kPhysicsTick | kAfterFrameTick;
    uint8_t _listedTicks = 0;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _dying = false;
    bool _destroyed = false;
};

/// The callbacks that the engine's systems deliver, for use with SceneObject::Send.
struct Callbacks {
    static constexpr auto kTriggerEnter = &Component::OnTriggerEnter;
    static constexpr auto kTriggerStay = &Component::OnTriggerStay;
    static constexpr auto kTriggerExit = &Component::OnTriggerExit;
    static constexpr auto kContactEnter = &Component::OnContactEnter;
    static constexpr auto kContactStay = &Component::OnContactStay;
    static constexpr auto kContactExit = &Component::OnContactExit;
    static constexpr auto kFocus = &Component::OnFocus;
    static constexpr auto kPause = &Component::OnPause;
    static constexpr auto kLowMemory = &Component::OnLowMemory;
    static constexpr auto kQuit = &Component::OnQuit;
};

/// Removes one component from its object at the end of the frame.
void Destroy(Component& component);

}  // namespace engine
