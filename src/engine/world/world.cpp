/*
 * Keeps the one world of the process and drives it a frame at a time. Systems come into being on
 * their first Get, are stored in `_systems`, and then run in that order for each phase Step names.
 * Step reads the clock first, opens a requested scene, then goes through input, physics,
 * components, queued actions and routines before it draws. Quit tells everyone while the world
 * still stands; the destructor then takes it apart.
 */
#include "engine/world/world.h"

#include <stdexcept>

#include "engine/core/dispatcher.h"
#include "engine/core/time.h"
#include "engine/storage/data_folder.h"
#include "engine/world/lifecycle.h"
#include "engine/world/routine_scheduler.h"
#include "engine/world/scene.h"

namespace engine {
namespace {

World* current = nullptr;

template <class Callback, class... Args>
void SendToAll(Callback callback, Args... args) {
    for (const Ref<Transform>& transform : FindComponents<Transform>()) transform->GetObject().Send(callback, args...);
}

}  // namespace

World::World() {
    if (current) throw std::logic_error("there is a world already; destroy it before making another");
    // Must come before the Get calls below: Get installs a system through Current(), which throws
    // while this is null.
    current = this;
    // The count is static and outlives a world, so this makes search results kept from an earlier
    // world stale.
    NoteTreeChange();
    _era = std::make_unique<Object>();
    EventBase::SetEra(_era.get());
    Time::Reset();
    Get<Lifecycle>();
    Get<RoutineScheduler>();
    Get<Scenes>();
}

World::~World() {
    _quitting = true;
    Get<Scenes>().DestroyEverything();
    // The actions are dropped without being run. The second call, further down, drops what the
    // systems queued while they were being destroyed.
    Dispatcher::TakeAll();
    while (!_systems.empty()) {
        // Last installed goes first. A system whose constructor Gets another is installed after
        // it, so it can still use that other one in its destructor.
        Installed last = std::move(_systems.back());
        _systems.pop_back();
        // The cache is a static inside Get and outlives the world. Left set, it would hand the
        // next world a dangling pointer instead of making a new system.
        last.system.reset();
        *last.cache = nullptr;
    }
    Dispatcher::TakeAll();
    EventBase::SetEra(nullptr);
    _era.reset();
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("there is no world; make an engine::World first");
    return *current;
}

bool World::Exists() { return current; }

void World::Boot(std::string_view firstScene) {
    onBeforeFirstScene.Raise();
    Scenes& scenes = Get<Scenes>();
    scenes.Open(std::string(firstScene), LoadMode::Single, [this] { onAfterFirstScene.Raise(); });
}

void World::Step(float realSeconds) {
    Lifecycle& lifecycle = Get<Lifecycle>();
    RoutineScheduler& routines = Get<RoutineScheduler>();

    Time::Advance(realSeconds);
    // Taken now, so that what this frame queues waits for the next.
    const std::vector<Dispatcher::Action> dispatched = Dispatcher::TakeAll();
    Get<Scenes>().RunNextRequest();

    RunSystems(Phase::Input);
    RunPhysicsSteps();
    lifecycle.RunStarts();
    lifecycle.RunFrame();
    for (const Dispatcher::Action& action : dispatched) Guarded(nullptr, action);
    routines.ResumeFrameWaits();
    RunSystems(Phase::Tweens);
    routines.Resume(Wait::Kind::Finished);
    RunSystems(Phase::Agents);
    RunSystems(Phase::Animators);
    lifecycle.RunAfterFrame();
    for (Phase phase : {Phase::Cameras, Phase::Effects, Phase::Layout, Phase::Draw}) RunSystems(phase);
    routines.Resume(Wait::Kind::EndOfFrame);
    lifecycle.DestroyCondemned();
    RunSystems(Phase::FrameEnd);
}

void World::SetFocus(bool hasFocus) {
    if (hasFocus == _hasFocus) return;
    _hasFocus = hasFocus;
    SendToAll(Callbacks::kFocus, hasFocus);
    SendToAll(Callbacks::kPause, !hasFocus);
    // The size is read anew each time round, since a handler may Get a new system and make the
    // vector grow, which would break iterators.
    for (size_t i = 0; i < _systems.size(); ++i) Guarded(nullptr, [&] { _systems[i].system->OnFocus(hasFocus); });
    if (!hasFocus) DataFolder::Flush();
}

void World::SendLowMemory() { SendToAll(Callbacks::kLowMemory); }

void World::Quit() {
    if (_quitting) return;
    // Comes before `_quitting` is set, so focus handlers still see a world that is not quitting.
    // If the focus is already lost, this does nothing.
    SetFocus(false);
    _quitting = _quitRequested = true;
    onQuitting.Raise();
    SendToAll(Callbacks::kQuit);
    for (size_t i = 0; i < _systems.size(); ++i) Guarded(nullptr, [&] { _systems[i].system->OnQuit(); });
    // SetFocus may have flushed already, but the quit handlers above can have written more since.
    DataFolder::Flush();
}

void World::Install(std::unique_ptr<System> system, System** cache) {
    *cache = system.get();
    _systems.push_back({std::move(system), cache});
}

// A frame may hold several physics steps or none; AfterPhysics runs once either way.
void World::RunPhysicsSteps() {
    while (Time::TakePhysicsStep()) {
        Get<Lifecycle>().RunPhysicsStep();
        RunSystems(Phase::Simulate);
        Get<RoutineScheduler>().Resume(Wait::Kind::PhysicsStep);
    }
    RunSystems(Phase::AfterPhysics);
}

// By index: a system may cause another to be made.
void World::RunSystems(Phase phase) {
    for (size_t i = 0; i < _systems.size(); ++i) Guarded(nullptr, [&] { _systems[i].system->Run(phase); });
}

}  // namespace engine
