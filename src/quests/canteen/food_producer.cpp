#include "quests/canteen/food_producer.h"

#include "engine/engine.h"
#include "engine/render/particle_system.h"
#include "foundation/pooling/object_pools.h"
#include "idle/economy/resource_item.h"
#include "idle/storages/output_storage.h"

namespace game {
namespace {

ResourceItem& TakeFromPool(engine::Template& itemTemplate, engine::Transform& parent) {
    // A template without a pool still gives a plain copy, as the storages' own items do.
    auto& item = ObjectPools::CreateObject<ResourceItem>(itemTemplate, nullptr, false, true);
    item.GetTransform().SetParent(&parent);
    item.GetTransform().SetLocalPosition(engine::kZero);
    return item;
}

}  // namespace

void FoodProducer::OnStart() {
    _spawnCounter = engine::Seconds(spawnDuration);
    engine::Ref<Currency> currency = outputStorage->currencies.empty() ? ResourceItem::Of(*itemToProduce).currency
                                                                       : outputStorage->currencies.front();
    outputStorage->SetFields(currency, capacity);
    StartCycle();
}

void FoodProducer::OnEnable() {
    outputStorage->onTakeItem.Add(this, &FoodProducer::OnItemRemoved);
    outputStorage->onAddItem.Add(this, &FoodProducer::OnItemAdd);
    // A cycle dies with the object: a station that was switched off and on again clears away what that cycle left and
    // goes on cooking.
    if (_started && !IsProducing()) {
        ClearUnfinished();
        StartCycle();
    }
}

void FoodProducer::OnDisable() {
    outputStorage->onTakeItem.Remove(this, &FoodProducer::OnItemRemoved);
    outputStorage->onAddItem.Remove(this, &FoodProducer::OnItemAdd);
}

void FoodProducer::ClearUnfinished() {
    if (const auto item = std::exchange(_unfinished, {})) ObjectPools::DestroyObject(item->GetObject(), 0, true);
}

void SandwichProducer::ClearUnfinished() {
    FoodProducer::ClearUnfinished();
    for (const SandwichIngredient& ingredient : sandwichIngredients) {
        if (!ingredient.item) continue;
        engine::tween::KillOf(ingredient.item->GetTransform());
        ingredient.item->SetActive(false);
        ingredient.item->GetTransform().SetLocalPosition(engine::kZero);
    }
}

void FoodProducer::OnItemRemoved(ResourceItem&) {
    if (!IsProducing()) StartCycle();
    onItemRemoved.Raise();
}

void FoodProducer::StartCycle() {
    _started = true;
    _generateRoutine = StartRoutine(GenerateResource(produceDuration));
}

engine::Routine FoodProducer::Deliver(engine::Ref<ResourceItem> item, float duration) {
    _unfinished = nullptr;
    if (!item) co_return ForgetCycle();
    if (outputStorage->IsFull()) {
        // Something else filled the storage meanwhile: the item would be refused and left hanging.
        ObjectPools::DestroyObject(item->GetObject(), 0, true);
        co_return ForgetCycle();
    }
    co_await outputStorage->AddItem(item, duration, ProduceMethod::JumpOut);
    StartCycle();
}

void FoodProducer::UpdateSpawnPositionIndex() {
    if (++_spawnPositionIndex >= std::ssize(spawnPositions)) _spawnPositionIndex = 0;
}

engine::Routine FoodProducer::GenerateResource(float duration) {
    if (outputStorage->IsFull()) co_return ForgetCycle();

    const engine::Ref<ResourceItem> item = _unfinished =
        TakeFromPool(*itemToProduce, *spawnPositions.at(_spawnPositionIndex));
    UpdateSpawnPositionIndex();
    engine::Transform& transform = item->GetTransform();
    const engine::Vector3 fullSize = transform.LocalScale();
    transform.SetLocalScale(engine::kZero);
    const engine::Tween growth =
        engine::tween::Scale(transform, outputStorage->doHide ? engine::kZero : fullSize, spawnDuration)
            .Ease(engine::Ease::OutBack);
    co_await _spawnCounter;

    // The growth and the wait end in the same frame, but the flight would cut the growth's last step short.
    growth.Complete();
    co_await Deliver(item, duration);
}

engine::Routine SandwichProducer::GenerateResource(float duration) {
    if (outputStorage->IsFull()) co_return ForgetCycle();

    engine::Transform& spawn = *spawnPositions.at(0);
    float height = 0;
    for (const SandwichIngredient& ingredient : sandwichIngredients) {
        ingredient.item->SetActive(true);
        engine::tween::Jump(ingredient.item->GetTransform(), spawn.Position() + engine::Vector3(0, height, 0),
                            kIngredientJumpPower, 1, kIngredientJumpDuration);
        height += ingredient.offset;
        co_await engine::Seconds(kIngredientJumpDuration);
        // The wait ends in the frame of the jump's last step, just before that step would be taken.
        engine::tween::CompleteOf(ingredient.item->GetTransform());
        if (ingredient.particle) ingredient.particle->Play();
    }

    const engine::Ref<ResourceItem> sandwich = _unfinished = TakeFromPool(*itemToProduce, spawn);
    sandwich->GetTransform().SetLocalScale(engine::kOne);
    for (const SandwichIngredient& ingredient : sandwichIngredients) {
        engine::Transform& transform = ingredient.item->GetTransform();
        ingredient.item->SetActive(false);
        transform.SetLocalPosition(engine::kZero);
    }

    co_await Deliver(sandwich, duration);
}

}  // namespace game
