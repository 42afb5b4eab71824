#pragma once

#include <vector>

#include "idle/buildings/building.h"

namespace engine {
class MeshRenderer;
class SplineFollower;
class Template;
}  // namespace engine

namespace game {

class AudioSourceController;
class InputStorage;
class OutputStorage;
class ResourceItem;
class TileMachine;

/// A carrier on a tile machine's conveyor. The points of its path call its last three operations.
class MachineSlot : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::SplineFollower> splineController;

    void Bind(engine::Ref<TileMachine> machine) { _tileMachine = machine; }
    bool IsCarrying() const { return _resourceItem != nullptr; }
    void StartSpline(float speed, ResourceItem& item);

    void TriggerMachineAnimation();
    void CraftItem();
    /// Waits where it is while the output is full.
    void DropToOutputStorage();

private:
    engine::Routine DropWhenThereIsRoom();

    engine::Ref<ResourceItem> _resourceItem;
    engine::Ref<TileMachine> _tileMachine;
    engine::RoutineHandle _drop;
};

/// A conveyor that pulls items from its input and turns each into the yield item on the way to its output.
class TileMachine : public Building {
public:
    engine::Event<ResourceItem&> onItemCrafted;

    // Authored.
    engine::Ref<engine::MeshRenderer> tileRenderer;
    float tileOffsetSpeed = 0;
    float itemMoveSpeed = 1.25f;
    float itemPullInterval = 0.75f;
    /// With the trigger "Anim".
    engine::Ref<engine::Animator> machineAnimator;
    engine::Ref<engine::Template> yieldResourceItem;
    engine::Ref<AudioSourceController> audioSourceController;
    engine::Ref<InputStorage> inputStorage;
    engine::Ref<OutputStorage> outputStorage;
    /// What the input storage starts with, and from then on what it holds.
    std::vector<engine::Ref<ResourceItem>> items;
    std::vector<engine::Ref<MachineSlot>> slots;

    bool IsWorking() const { return _isWorking; }

    void AnimateMachine();
    /// Destroys the item, and makes the yield item at the transform's origin.
    ResourceItem& GenerateItem(ResourceItem& destroyItem, engine::Transform& newTransform);
    void DecreaseItemCount();
    void ResetIndex() { _currentIndex = 0; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void ScrollBelt();
    void CheckPull();

    size_t _currentIndex = 0;
    bool _isWorking = false;
    int _itemCount = 0;
    float _tempTime = 0;
    float _offset = 0;
};

}  // namespace game
