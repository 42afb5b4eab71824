/*
 * Shows storage counts, icons and state effects, redrawn when a storage raises onUpdated.
 * Listeners subscribe to that event and then read the storage's current fields, since the event
 * carries no data. The count views also draw once at their start, so they need not wait for a
 * first change.
 */
#include "idle/storages/storage_ui.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/bars/fill_bar_controller.h"

namespace game {

void StorageAmountView::SetAmountText(int value, int max) {
    amountText->SetText(fmt::format("{0}/{1}", value, max));
    // The cast avoids integer division, so 3 of 10 fills 0.3, and a capacity of 0 gives an empty
    // bar instead of a division by zero.
    if (useFillBar) fillBar->SetFillAmountWithTween(max > 0 ? static_cast<float>(value) / max : 0, 0.25f);
}

void StorageUI::SetIcon(std::shared_ptr<engine::Sprite> sprite) { icon->SetSprite(std::move(sprite)); }

void StorageCapacityListener::OnStart() {
    storage->onUpdated.Add(this, &StorageCapacityListener::Reload);
    Reload();
}

void StorageCapacityListener::Reload() { SetAmountText(storage->itemCount, storage->capacity); }

void CapacityListenerActivityHandler::OnStart() {
    for (const auto& listener : capacityListeners) {
        // Subscribes to the storage itself, so the handler's updates do not depend on the listener
        // object that it switches off.
        listener->storage->onUpdated.Add(this, &CapacityListenerActivityHandler::Reload);
    }
    Reload();
}

void CapacityListenerActivityHandler::Reload() {
    for (const auto& listener : capacityListeners) {
        listener->GetObject().SetActive(listener->storage->capacity > 0 && !listener->storage->IsFull());
    }
}

void StorageStateListener::OnEnable() { storage->onUpdated.Add(this, &StorageStateListener::LoadStates); }

void StorageStateListener::OnDisable() {
    // The storage may already be gone when this component is disabled.
    if (storage) storage->onUpdated.Remove(this, &StorageStateListener::LoadStates);
}

void StorageStateListener::LoadStates() {
    // Every pair is set on each update, so the effects of the state just left are switched off
    // too.
    for (StorageActionPair& pair : actionPairs) pair.LoadState(storage->CurrentState());
}

}  // namespace game
