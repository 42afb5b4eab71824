/*
 * Runs the production timers of buildings and moves the resulting items into storage. Each frame a
 * building checks whether it may work, and if so Tick adds to the timer; a full period starts a
 * GenerateResource routine, which runs on beside the timer. Crafter reuses that timer and
 * overrides the routine, so that each run takes an input item, carries it to the crafting point
 * and brings a product out. UpdateData sets currencies and capacities from the record, at the
 * start and again on each level upgrade.
 */
#include "idle/buildings/producer.h"

#include "engine/engine.h"
#include "foundation/pooling/object_pools.h"
#include "idle/economy/idle_persist_data.h"
#include "idle/economy/resource_item.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"

namespace game {
namespace {

engine::Ref<Currency> CurrencyOf(engine::Template& itemTemplate) { return ResourceItem::Of(itemTemplate).currency; }

}  // namespace

const ProduceItem& Producer::ProduceItem() const { return BuildingItem()->produceItem; }

bool Producer::CanProduce() const { return currentBuildingState >= BuildingState::Idle && !outputStorage->IsFull(); }

void Producer::Tick() {
    // A timer of exactly 0 marks the first frame of a period, so the reset below also makes the
    // next tick report Started.
    currentBuildingState = _miningTimer == 0 ? BuildingState::Started : BuildingState::Working;
    _miningTimer += engine::Time::Delta();
    if (_miningTimer < persistData->produceDuration) return;
    // Time beyond the period is not carried over: with a duration of 1 and frames of 0.4, the
    // timer reaches 1.2 on the third tick and restarts from 0, not 0.2.
    _miningTimer = 0;
    StartRoutine(GenerateResource(jumpDuration, ProduceItem().amount));
}

engine::Routine Producer::GenerateResource(float duration, int amount) {
    for (int i = 0; i < amount; ++i) {
        const engine::Ref<ResourceItem> item = GenerateResource();
        // Room is checked again before each item. With an amount of 5 and room for 2, the third
        // call returns nothing and the rest of the batch is given up, not saved for later.
        if (!item) break;
        co_await outputStorage->AddItem(item, duration, produceMethod);
    }
}

engine::Ref<ResourceItem> Producer::GenerateResource() {
    if (outputStorage->IsFull()) return {};
    ResourceItem& item = ObjectPools::CreateObject<ResourceItem>(*ProduceItem().yieldResource);
    item.GetTransform().SetParent(resourcesSpawnPoint);
    item.GetTransform().SetLocalPosition(engine::kZero);
    return item;
}

void Producer::UpdateData() {
    if (persistData) outputStorage->SetFields(CurrencyOf(*ProduceItem().yieldResource), persistData->outputCapacity);
}

void Producer::OnStart() {
    Init();
    UpdateData();
}

void Producer::OnFrame() {
    // While the output is full the timer stands still and keeps its value, so production resumes
    // where it paused.
    if (CanProduce()) Tick();
}

const ProduceItem& Crafter::ProduceItem() const { return BuildingItem()->craftItem; }
bool Crafter::HasInputResources() const { return inputStorage->HasItem(); }
bool Crafter::HasOutputResources() const { return outputStorage->HasItem(); }

engine::Routine Crafter::GenerateResource(float duration, int) {
    const engine::Ref<ResourceItem> input = inputStorage->TakeLastItem();
    // Ends before the state changes if the input has been emptied since the frame check.
    if (!input) co_return;
    currentBuildingState = BuildingState::Working;
    const engine::Tween inward = Carry(*input, craftingPoint->Position());
    co_await inward;

    // Crafts overlap, so an earlier one may take the last place at either stage.
    while (outputStorage->IsFull()) co_await engine::NextFrame();
    // The input is destroyed only once there is room. No suspension lies between the check and the
    // call below, so GenerateResource finds that room and returns a product.
    ObjectPools::DestroyObject(input->GetObject());
    const engine::Ref<ResourceItem> product = GenerateResource();
    const engine::Tween outward = Carry(*product, exitPoint->LocalPosition());
    co_await outward;

    while (outputStorage->IsFull()) co_await engine::NextFrame();
    co_await outputStorage->AddItem(product, duration, produceMethod);
    currentBuildingState = BuildingState::Finished;
}

void Crafter::UpdateData() {
    if (persistData)
        inputStorage->SetFields(CurrencyOf(*BuildingItem()->craftItem.resource), persistData->inputCapacity);
    Producer::UpdateData();
}

void Crafter::OnFrame() {
    // An unfilled wait zone holds the crafter back only when it is both mandatory and present.
    const bool isManned = !hasMandatoryWaitZone || !waitZone || IsMantadoryWaitZoneFilled();
    if (isManned && HasInputResources() && CanProduce()) Tick();
}

engine::Tween Crafter::Carry(ResourceItem& item, engine::Vector3 localPosition) const {
    // Each leg takes half the period: a produceDuration of 2 gives 1 second in and 1 second out,
    // and the jump into storage comes on top.
    return ItemAnimation::ApplyProduceMethod(item.GetTransform(), localPosition, persistData->produceDuration / 2,
                                             produceMethod, true, false);
}

void FoodSupply::UpdateData() {
    if (!persistData) return;
    const engine::Ref<Currency> currency = CurrencyOf(*BuildingItem()->produceItem.yieldResource);
    // Each storage gets the whole capacity, not a share: with 10 and three storages, each holds
    // 10.
    for (const engine::Ref<Storage>& storage : storages) storage->SetFields(currency, persistData->inputCapacity);
}

void FoodSupply::OnStart() {
    Init();
    UpdateData();
}

}  // namespace game
