#pragma once

#include <functional>
#include <vector>

#include "engine/world/component.h"

namespace engine {
class Template;
}

namespace game {

class IdleStack;
class ResourceItem;

/// So many copies of one carried item.
struct ResourceCost {
    int amount = 0;
    engine::Ref<engine::Template> item;
};

/// Sends carried items one after another, from a spawn point, onto a stack.
class ResourceGenerator : public engine::Component {
public:
    using Created = std::function<void(ResourceItem&)>;
    using Completed = std::function<void()>;

    // Authored.
    engine::Ref<engine::Transform> spawnPoint;
    std::vector<ResourceCost> pairs;

    /// Every pair sends this many.
    void SetAmounts(int amount);
    /// To the stack of the level's player; nothing without one.
    void SendToPlayerStacker(float duration, Completed onComplete = {}, Created onCreated = {});
    /// The whole batch takes about `duration`. A running batch is replaced.
    void StartRoutine(IdleStack& stacker, float duration, Completed onComplete = {}, Created onCreated = {});
    /// Items not yet sent are not sent.
    void StopRoutine();
    bool IsSending() const { return _sending; }
    /// The pause between two items of the running or last batch.
    float Wait() const { return _wait; }
    int Total() const;

private:
    engine::Routine SendRoutine(engine::Ref<IdleStack> stacker, Completed onComplete, Created onCreated);

    float _wait = 0.1f;
    engine::RoutineHandle _sendRoutine;
    bool _sending = false;
};

}  // namespace game
