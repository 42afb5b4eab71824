/*
 * Turns changes of the active and enabled flags into component callbacks, ticks live components
 * and destroys condemned ones. Refresh updates the flags of whole trees and passes the affected
 * components to Sync, which creates, enables or disables them. Newly enabled components wait in
 * _starting until RunStarts, and only then join the lists that RunTicks goes through. Condemn
 * queues destruction and DestroyCondemned carries it out, so a callback can ask for it while lists
 * are being walked.
 */
#include "engine/world/lifecycle.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/world/routine_scheduler.h"
#include "engine/world/world.h"

namespace engine {
namespace {

/// A copy of the list, so that callbacks may change the tree.
std::vector<Component*> ComponentsInTree(SceneObject& root) {
    std::vector<Component*> components;
    root.ForEachInTree([&](SceneObject& object) {
        for (const auto& component : object.Components()) components.push_back(component.get());
    });
    return components;
}

}  // namespace

bool Lifecycle::RunsBefore(const Component* a, const Component* b) {
    if (a->executionOrder != b->executionOrder) return a->executionOrder < b->executionOrder;
    return a->InstanceId() < b->InstanceId();
}

void Lifecycle::SortLiving(std::vector<Ref<Component>>& components) {
    std::erase_if(components, [](Ref<Component> component) { return !component; });
    std::sort(components.begin(), components.end(), RunsBefore);
}

void Lifecycle::Propagate(SceneObject& object, std::vector<Component*>& changed) {
    const bool active = object.ShouldBeActive();
    // An unchanged flag ends the descent; a change further down needs a Refresh of its own.
    if (active == object._activeInHierarchy) return;
    object._activeInHierarchy = active;
    for (const auto& component : object._components) {
        if (!active) component->StopAllRoutines();
        if (component.get() != object._transform) changed.push_back(component.get());
    }
    for (Transform* child : object._transform->_children) Propagate(child->GetObject(), changed);
}

void Lifecycle::Refresh(std::span<SceneObject* const> roots) {
    // Every flag is set before the first callback, so that each callback sees the trees as they will be.
    std::vector<Component*> changed;
    for (SceneObject* root : roots) Propagate(*root, changed);
    std::sort(changed.begin(), changed.end(), RunsBefore);
    for (Component* component : changed) Sync(*component);
}

void Lifecycle::Refresh(SceneObject& root) { Refresh(std::array{&root}); }

void Lifecycle::Sync(Component& component) {
    // Asked again after OnCreate, which may itself have deactivated the object.
    const auto isPresent = [&] { return component.GetObject()._activeInHierarchy && !component._dying; };
    if (isPresent() && !component._created) {
        // Set before the callback, so that a Sync nested in OnCreate does not create it twice.
        component._created = true;
        _createdTypes.insert(&typeid(component));
        Guarded(&component, [&] { component.OnCreate(); });
    }

    const bool live = isPresent() && component._enabled;
    if (live == component._live) return;
    component._live = live;
    if (!live) return Guarded(&component, [&] { component.OnDisable(); });

    if (component._started) {
        JoinTicks(component);
    } else {
        // A component disabled and enabled again before RunStarts is listed twice; _started makes
        // RunStarts skip the second entry.
        _starting.emplace_back(component);
    }
    Guarded(&component, [&] { component.OnEnable(); });
}

void Lifecycle::SendParentChanged(SceneObject& root) {
    for (Component* component : ComponentsInTree(root)) {
        if (component->_created) Guarded(component, [&] { component->OnParentChanged(); });
    }
}

void Lifecycle::RunStarts() {
    // An OnStart may enable further components; they are started in another batch within this
    // call.
    while (!_starting.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(_starting, {});
        SortLiving(batch);
        for (Component* component : batch) {
            if (!component->_live || component->_started) continue;
            component->_started = true;
            JoinTicks(*component);
            Guarded(component, [&] { component->OnStart(); });
        }
    }
}

void Lifecycle::JoinTicks(Component& component) {
    // With wanted 7 and listed 2, missing is 7 & ~2 = 5: the component joins the frame and
    // after-frame lists but is not put on the physics list twice.
    const uint8_t missing = component._wantedTicks & ~component._listedTicks;
    component._listedTicks |= missing;
    if (missing & Component::kFrameTick) _frame.joining.emplace_back(component);
    if (missing & Component::kPhysicsTick) _physicsStep.joining.emplace_back(component);
    if (missing & Component::kAfterFrameTick) _afterFrame.joining.emplace_back(component);
}

void Lifecycle::RunFrame() { RunTicks(_frame, Component::kFrameTick, &Component::OnFrame); }
void Lifecycle::RunPhysicsStep() { RunTicks(_physicsStep, Component::kPhysicsTick, &Component::OnPhysicsStep); }
void Lifecycle::RunAfterFrame() { RunTicks(_afterFrame, Component::kAfterFrameTick, &Component::OnAfterFrame); }

void Lifecycle::RunTicks(TickList& list, uint8_t tick, void (Component::*callback)()) {
    std::vector<Ref<Component>>& running = list.running;
    if (!list.joining.empty()) {
        std::erase_if(running, [](Ref<Component> component) { return !component; });
        SortLiving(list.joining);
        const auto joined = running.insert(running.end(), list.joining.begin(), list.joining.end());
        // Both parts are sorted by now, as inplace_merge requires. JoinTicks adds only to joining,
        // so running does not grow under the loop below.
        std::inplace_merge(running.begin(), joined, running.end(), RunsBefore);
        list.joining.clear();
    }

    // Entries that stay are copied down over those that go: if the second of three is disabled,
    // the third lands in slot 1 and kept ends at 2.
    size_t kept = 0;
    for (const Ref<Component>& entry : running) {
        Component* component = entry.Get();
        if (!component) continue;
        if (component->_live) Guarded(component, [&] { (component->*callback)(); });
        // Read after the callback, which may have disabled the component or, in the base version,
        // cleared its wanted bit.
        if (component->_live && (component->_wantedTicks & tick)) {
            running[kept++] = entry;
        } else {
            // Clearing the bit lets JoinTicks list the component again once it is re-enabled.
            component->_listedTicks &= ~tick;
        }
    }
    running.resize(kept);
}

void Lifecycle::Condemn(SceneObject& object, float delay) {
    if (delay > 0) return _delayed.push_back({object, Time::Now() + delay});
    if (!std::exchange(object._condemned, true)) _condemnedObjects.emplace_back(object);
}

void Lifecycle::Condemn(Component& component) { _condemnedComponents.emplace_back(component); }

void Lifecycle::DestroyCondemned() {
    std::erase_if(_delayed, [this](const Delayed& delayed) {
        // The delay of 0 sends the object to _condemnedObjects, so _delayed is not appended to
        // while erase_if goes through it.
        if (delayed.object && Time::HasElapsed(Time::Now(), delayed.time)) Condemn(*delayed.object, 0);
        return !delayed.object || delayed.object->_condemned;
    });
    // OnDisable and OnDestroy may condemn more, which the next round takes.
    while (!_condemnedObjects.empty() || !_condemnedComponents.empty()) {
        DestroyBatch(std::exchange(_condemnedObjects, {}), std::exchange(_condemnedComponents, {}));
    }
}

// All of a batch is disabled, then told, then freed, so that its members can still reach each other meanwhile.
void Lifecycle::DestroyBatch(const std::vector<Ref<SceneObject>>& objects,
                             const std::vector<Ref<Component>>& components) {
    std::vector<SceneObject*> roots;
    for (SceneObject* object : objects) {
        if (object) roots.push_back(object);
    }
    for (SceneObject* root : roots) root->_held = true;
    Refresh(roots);
    for (Component* component : components) {
        if (!component) continue;
        // With _dying set, Sync can only disable the component, not create or enable it.
        component->_dying = true;
        component->StopAllRoutines();
        Sync(*component);
    }

    for (Component* component : components) {
        if (component) SendDestroy(*component);
    }
    for (SceneObject* root : roots) {
        for (Component* component : ComponentsInTree(*root)) SendDestroy(*component);
    }

    // The routines were ended above, so their coroutine frames are destroyed here, while the
    // components they may refer to still exist.
    World::Get<RoutineScheduler>().DropStopped();
    for (Component* component : components) {
        if (!component) continue;
        component->Retire();
        SceneObject& object = component->GetObject();
        std::erase_if(object._components, [&](const auto& owned) { return owned.get() == component; });
        object._transform->NoteTreeChange();
    }
    // The refs are tested again, since an object below another condemned one is freed with that
    // one's tree.
    for (SceneObject* object : objects) {
        if (object) Free(*object);
    }
}

void Lifecycle::SendDestroy(Component& component) {
    component._dying = true;
    // A component condemned by itself may also lie in a condemned tree; it is told once, and not
    // at all if it was never created.
    if (std::exchange(component._destroyed, true) || !component._created) return;
    Guarded(&component, [&] { component.OnDestroy(); });
}

void Lifecycle::Free(SceneObject& root) {
    root._transform->Detach();
    std::vector<SceneObject*> objects;
    root.ForEachInTree([&](SceneObject& object) {
        objects.push_back(&object);
        object.Retire();
        for (const auto& component : object._components) component->Retire();
    });
    // Deleted only after the walk, which still needs the tree, and once all of it is retired.
    for (SceneObject* object : objects) delete object;
}

}  // namespace engine
