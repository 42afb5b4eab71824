#pragma once

#include <vector>

#include "idle/buildings/building.h"

namespace game {

class InputStorage;
class OutputStorage;
class ResourceItem;
class Storage;
struct ProduceItem;

/// A building that puts a batch of items into its output storage once in each period.
class Producer : public Building {
public:
    // Authored.
    engine::Ref<OutputStorage> outputStorage;
    engine::Ref<engine::Transform> resourcesSpawnPoint;
    /// An item's flight into the storage.
    float jumpDuration = 0.25f;

    virtual const game::ProduceItem& ProduceItem() const;
    /// It has finished opening, and its output has room.
    bool CanProduce() const;

    virtual void Tick();
    /// Stops short when the output is full.
    virtual engine::Routine GenerateResource(float duration, int amount);
    /// One item at the spawn point; none when the output is full.
    virtual engine::Ref<ResourceItem> GenerateResource();
    /// Fits the storages to the record.
    virtual void UpdateData();
    void OnBuildingLevelUpgrade(engine::Ref<engine::Object>) override { UpdateData(); }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    float _miningTimer = 0;
};

/// A producer that uses up one input item for each item that it makes.
class Crafter : public Producer {
public:
    // Authored.
    engine::Ref<InputStorage> inputStorage;
    engine::Ref<engine::Transform> craftingPoint;
    /// Its local position is taken as local to the spawn point.
    engine::Ref<engine::Transform> exitPoint;

    const game::ProduceItem& ProduceItem() const override;
    bool HasInputResources() const;
    bool HasOutputResources() const;

    using Producer::GenerateResource;
    /// Makes one item, whatever the amount.
    engine::Routine GenerateResource(float duration, int amount) override;
    void UpdateData() override;

protected:
    void OnFrame() override;

private:
    engine::Tween Carry(ResourceItem& item, engine::Vector3 localPosition) const;
};

/// A building that only sizes its storages.
class FoodSupply : public Building {
public:
    // Authored.
    std::vector<engine::Ref<Storage>> storages;

    void UpdateData();
    void OnBuildingLevelUpgrade(engine::Ref<engine::Object>) override { UpdateData(); }

protected:
    void OnStart() override;
};

}  // namespace game
