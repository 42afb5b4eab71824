/*
 * Feeds items from the input storage onto a ring of slots, which carry them along a spline to the
 * output. CheckPull hands the last input item to the current slot; points on the slot's path then
 * trigger the animation, swap the item for the product and drop it. The machine counts items
 * pulled and not yet dropped, and the belt and its sound run while that count is above zero. A
 * slot is free again once its item reference is cleared, so a full output holds slots, and in the
 * end pulling, back.
 */
#include "idle/buildings/tile_machine.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/spline/spline_follower.h"
#include "foundation/saving/persist_manager.h"
#include "idle/economy/resource_item.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"
#include "presentation/audio/audio_source_controller.h"

namespace game {

void MachineSlot::StartSpline(float speed, ResourceItem& item) {
    _resourceItem = item;
    splineController->speed = speed;
    splineController->SetEnabled(true);
    splineController->Play();
}

void MachineSlot::TriggerMachineAnimation() { _tileMachine->AnimateMachine(); }

void MachineSlot::CraftItem() {
    if (!_resourceItem) return;
    // The old item is destroyed inside this call, so the slot must take over the product at once
    // to have something to drop.
    _resourceItem = _tileMachine->GenerateItem(*_resourceItem, GetTransform());
    _tileMachine->onItemCrafted.Raise(*_resourceItem);
}

void MachineSlot::DropToOutputStorage() {
    // The handle keeps a second call from starting another drop while the first still waits for
    // room.
    if (_resourceItem && !_drop) _drop = StartRoutine(DropWhenThereIsRoom());
}

engine::Routine MachineSlot::DropWhenThereIsRoom() {
    constexpr float kDropDuration = 0.4f;
    splineController->speed = 0;
    const engine::Ref<OutputStorage> output = _tileMachine->outputStorage;
    while (output->IsFull()) co_await engine::NextFrame();

    // The exchange frees the slot at once, and the flight into storage runs as its own routine, so
    // the slot returns to the start without waiting for it.
    StartRoutine(output->AddItem(std::exchange(_resourceItem, nullptr), kDropDuration, ProduceMethod::JumpOut));
    _tileMachine->DecreaseItemCount();
    splineController->SetDistance(0);
    splineController->SetEnabled(false);
}

void TileMachine::AnimateMachine() {
    if (machineAnimator) machineAnimator->SetTrigger("Anim");
}

ResourceItem& TileMachine::GenerateItem(ResourceItem& destroyItem, engine::Transform& newTransform) {
    engine::Destroy(destroyItem.GetObject());
    engine::SceneObject& product = yieldResourceItem->Instantiate(&newTransform);
    product.GetTransform().SetLocalPosition(engine::kZero);
    return *product.GetComponent<ResourceItem>();
}

void TileMachine::DecreaseItemCount() {
    if (--_itemCount <= 0) _isWorking = false;
}

void TileMachine::OnCreate() {
    inputStorage->items = items;
    inputStorage->itemCount = static_cast<int>(items.size());
    // Added after the first fill, so from here on the list follows the storage.
    inputStorage->onUpdated.Add(this, [this] { items = inputStorage->items; });
    for (const engine::Ref<MachineSlot>& slot : slots) slot->Bind(this);
    ResetIndex();
}

void TileMachine::OnStart() {
    Init();
    // Keeps a locked machine silent, as OnFrame returns before it reaches the sound.
    audioSourceController->EnableSound(false);
}

void TileMachine::OnFrame() {
    if (!isUnlocked) return;
    audioSourceController->EnableSound(_isWorking && PersistManager::Instance()->SoundsEnabled());
    if (_isWorking) ScrollBelt();
    CheckPull();
}

void TileMachine::ScrollBelt() {
    _offset += engine::Time::Delta() * tileOffsetSpeed;
    // Keeps the offset below 1, where the texture repeats: 0.98 plus 0.05 becomes 0.03.
    if (_offset >= 1) _offset -= 1;
    tileRenderer->OwnMaterial()->textureOffset.y = _offset;
}

void TileMachine::CheckPull() {
    const engine::Ref<ResourceItem> item = inputStorage->PeekLastItem();
    if (!item) {
        _tempTime = 0;
        return;
    }
    _tempTime += engine::Time::Delta();
    MachineSlot& slot = *slots.at(_currentIndex);
    // A full output backs the belt up.
    if (_tempTime <= itemPullInterval || slot.IsCarrying()) return;

    _tempTime = 0;
    ++_itemCount;
    _isWorking = true;
    slot.StartSpline(itemMoveSpeed, *item);
    inputStorage->TakeLastItem(&slot.GetTransform());
    if (++_currentIndex == slots.size()) ResetIndex();
}

}  // namespace game
