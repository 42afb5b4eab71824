#pragma once

#include <vector>

#include "engine/world/component.h"

namespace engine {
class ParticleSystem;
class Template;
}  // namespace engine

namespace game {

class OutputStorage;
class ResourceItem;

/// A kitchen station that cooks its food item by item into its storage. It pauses while the storage is full and
/// starts again as soon as somebody takes an item.
class FoodProducer : public engine::Component {
public:
    /// Somebody took an item from the storage.
    engine::Event<> onItemRemoved;

    // Authored.
    engine::Ref<OutputStorage> outputStorage;
    /// Pooled.
    engine::Ref<engine::Template> itemToProduce;
    /// The jump of a finished item into the storage.
    float produceDuration = 0.3f;
    /// How long a new item grows at its spawn position before it jumps; also the pause of each cycle.
    float spawnDuration = 0.5f;
    /// Given to the storage at the start.
    int capacity = 3;
    /// Used in turn.
    std::vector<engine::Ref<engine::Transform>> spawnPositions;

    /// Whether a cycle is under way.
    bool IsProducing() const { return static_cast<bool>(_generateRoutine); }
    /// The next spawn position, back to the first after the last.
    void UpdateSpawnPositionIndex();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    /// One cycle: an item grows, jumps into the storage, and the next cycle starts. A full storage ends production.
    virtual engine::Routine GenerateResource(float duration);
    virtual void OnItemAdd(ResourceItem& /*item*/) {}
    virtual void OnItemRemoved(ResourceItem& item);

    /// Starts the next cycle and keeps it.
    void StartCycle();
    /// Called by a cycle that finds the storage full.
    void ForgetCycle() { _generateRoutine = {}; }
    /// The end of a cycle: the finished item jumps into the storage, and then the next cycle starts.
    engine::Routine Deliver(engine::Ref<ResourceItem> item, float duration);
    /// Clears away what a cycle that died half-way left at the spawn positions.
    virtual void ClearUnfinished();

    /// Made, and not yet handed to the storage.
    engine::Ref<ResourceItem> _unfinished;

    int _spawnPositionIndex = 0;
    engine::RoutineHandle _generateRoutine;
    engine::Wait _spawnCounter;

private:
    bool _started = false;
};

class AppleProducer : public FoodProducer {};
class SausageProducer : public FoodProducer {};
class SoupProducer : public FoodProducer {};

/// One layer of a sandwich, shown while the sandwich is put together.
struct SandwichIngredient {
    engine::Ref<engine::SceneObject> item;
    /// Played when it lands.
    engine::Ref<engine::ParticleSystem> particle;
    /// The height that it adds to the pile.
    float offset = 0;
};

/// Piles its ingredients one on another at the first spawn position before each sandwich is made.
class SandwichProducer : public FoodProducer {
public:
    static constexpr float kIngredientJumpPower = 0.35f;
    static constexpr float kIngredientJumpDuration = 0.2f;

    // Authored.
    std::vector<SandwichIngredient> sandwichIngredients;

protected:
    engine::Routine GenerateResource(float duration) override;
    void ClearUnfinished() override;
};

}  // namespace game
