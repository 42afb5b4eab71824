#pragma once

#include "engine/world/component.h"

namespace engine {
class NavAgent;
}

namespace game {

class IdleStack;
class Storage;
class WorkerWorldData;

/// The storage routing of one worker: which storage it has claimed, where it walks, and when its carried stack may
/// use storage zones. Each room kind decides in Logic().
class WorkerLogicHandler : public engine::Component {
public:
    /// A worker uses a storage only this near to its worker point, so it collects from or drops into nothing else on
    /// its way there.
    static constexpr float InteractionDistance = 1.2f;

    // Set by the worker that owns it.
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<WorkerWorldData> worldData;
    engine::Ref<IdleStack> stacker;
    /// Take no new work.
    bool isDisabled = false;
    /// Picks this worker's own point at a storage.
    int Index = 0;
    /// The first candidate storage instead of the closest.
    bool getFirst = false;

    virtual void Logic() = 0;

    /// Walks to the storage's worker point and lets the stack use zones only there; with none, it uses no zone at all.
    void UpdateStackerState(engine::Ref<Storage> st);
    void TryActivateStacker(engine::Vector3 position);
    /// Registers this worker on the storage, which other workers then count as taken.
    void AssignStorage(engine::Ref<Storage> storage);
    void UnAssignStorage();
    void WarpAgent(engine::Vector3 position);

    bool HasStorage() const { return _hasStorage; }
    engine::Ref<Storage> St() const { return _st; }
    engine::Ref<engine::NavAgent> Agent() const { return agent; }
    engine::Ref<IdleStack> Stacker() const { return stacker; }
    bool IsDisabled() const { return isDisabled; }
    void SetIsDisabled(bool state) { isDisabled = state; }

protected:
    void OnDestroy() override { UnAssignStorage(); }

    /// Carries any currency, counting items in flight.
    bool IsCarrying() const;

private:
    bool _hasStorage = false;
    engine::Ref<Storage> _st;
};

}  // namespace game
