/*
 * Limits what flies into a storage to the currencies it accepts, and shows the count on an
 * optional display. The variants hook into the base storage's events and flight steps: one cleans
 * itself once full, one moves a liquid with the count, and one destroys items as they land.
 */
#include "idle/storages/input_storage.h"

#include "engine/engine.h"
#include "engine/render/particle_system.h"
#include "idle/economy/currency.h"
#include "idle/economy/resource_item.h"
#include "idle/storages/storage_ui.h"

namespace game {

void InputStorage::OnStart() {
    if (!storageUI) return;
    if (!currencies.empty()) storageUI->SetIcon(currencies.front()->icon);
    UpdateUI();
}

engine::Routine InputStorage::AddItem(engine::Ref<ResourceItem> item, float duration, ProduceMethod method) {
    // A refused item is left untouched, with its parent unchanged. The check is virtual, so a
    // variant can widen what it accepts.
    if (HasCurrency(item->currency)) co_await Storage::AddItem(item, duration, method);
}

void InputStorage::UpdateUI() {
    if (storageUI) storageUI->SetAmountText(itemCount, capacity);
}

void DirtyPlateStorage::OnEnable() {
    InputStorage::OnEnable();
    onAddItem.Add(this, &DirtyPlateStorage::CleanWhenFull);
}

void DirtyPlateStorage::OnDisable() {
    InputStorage::OnDisable();
    onAddItem.Remove(this, &DirtyPlateStorage::CleanWhenFull);
}

void DirtyPlateStorage::CleanWhenFull() {
    if (!IsFull()) return;
    particleSystem->Play();
    StartRoutine(CleanWithDelay(cleanDuration, false));
}

void LiquidStorage::OnEnable() {
    InputStorage::OnEnable();
    onAddItem.Add(this, &LiquidStorage::MoveLiquid);
    onTakeItem.Add(this, &LiquidStorage::MoveLiquid);
}

void LiquidStorage::OnDisable() {
    InputStorage::OnDisable();
    onAddItem.Remove(this, &LiquidStorage::MoveLiquid);
    onTakeItem.Remove(this, &LiquidStorage::MoveLiquid);
}

void LiquidStorage::SetFields(engine::Ref<Currency> currency, int newCapacity) {
    InputStorage::SetFields(currency, newCapacity);
    // A threshold of 2 and a capacity of 8 give 0.25 per item, so 3 items put the liquid at 0.75.
    // A capacity of 0 would divide by zero.
    _moveTick = capacity > 0 ? moveThreshold / capacity : 0;
    MoveLiquid();
}

void LiquidStorage::MoveLiquid() { engine::tween::LocalMoveY(*liquid, _moveTick * itemCount, 0.2f); }

void TrashStorage::OnFlightStarted(ResourceItem& item, float duration) {
    // Shrinking takes as long as the flight, so the item is gone from sight as it lands.
    engine::tween::Scale(item.GetTransform(), 0.0f, duration).Ease(engine::Ease::InCirc);
}

void TrashStorage::Clear(bool) {
    DestroyItems(false);
    ClearItems();
}

}  // namespace game
