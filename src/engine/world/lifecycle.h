#pragma once

#include <array>
#include <span>
#include <string>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "engine/world/scene_object.h"
#include "engine/world/system.h"

namespace engine {

/// Takes components through their callbacks, from creation to destruction. Internal to the engine.
class Lifecycle : public System {
public:
    /// Brings these trees' active flags up to date and sends the callbacks that follow from it.
    void Refresh(std::span<SceneObject* const> roots);
    void Refresh(SceneObject& root);
    /// Creates, enables or disables a component, as its flags and its object's ask.
    void Sync(Component& component);
    void SendParentChanged(SceneObject& root);

    void RunStarts();
    void RunFrame();
    void RunPhysicsStep();
    void RunAfterFrame();

    void Condemn(SceneObject& object, float delay);
    void Condemn(Component& component);
    void DestroyCondemned();

    /// The classes of all components created so far.
    const std::unordered_set<const std::type_info*>& CreatedTypes() const { return _createdTypes; }

private:
    struct TickList {
        std::vector<Ref<Component>> running;
        std::vector<Ref<Component>> joining;
    };
    struct Delayed {
        Ref<SceneObject> object;
        double time;
    };

    static bool RunsBefore(const Component* a, const Component* b);
    static void SortLiving(std::vector<Ref<Component>>& components);
    static void Propagate(SceneObject& object, std::vector<Component*>& changed);

    void JoinTicks(Component& component);
    void RunTicks(TickList& list, uint8_t tick, void (Component::*callback)());
    void SendDestroy(Component& component);
    void DestroyBatch(const std::vector<Ref<SceneObject>>& objects, const std::vector<Ref<Component>>& components);
    static void Free(SceneObject& root);

    std::vector<Ref<Component>> _starting;
    TickList _frame;
    TickList _physicsStep;
    TickList _afterFrame;
    std::vector<Ref<SceneObject>> _condemnedObjects;
    std::vector<Ref<Component>> _condemnedComponents;
    std::vector<Delayed> _delayed;
    std::unordered_set<const std::type_info*> _createdTypes;
};

}  // namespace engine
