/*
 * Works through the world items in reach whenever the interaction changes: pickable ones are
 * picked first, then the rest go to an idle stack or an input storage until CanAdd says no.
 */
#include "idle/stacks/item_handlers.h"

#include "engine/engine.h"
#include "idle/economy/resource_item.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/input_storage.h"

namespace game {

void BaseItemHandler::TryAddItems() {
    std::erase(items, nullptr);
    if (canCollectPickable) PickItems();
    StackItems();
}

void BaseItemHandler::PickItems() {
    // Loops over a copy, since RemoveItem takes items out of the list.
    for (const auto& item : std::vector(items)) {
        if (!item->Pickable()) continue;
        item->Pick(GetTransform());
        RemoveItem(*item);
    }
}

void BaseItemHandler::StackItems() {
    for (const auto& item : GetInteractionItems()) {
        if (!CanAdd()) return;
        if (!item->CanCollect() || item->Pickable()) continue;
        RemoveItem(*item);
        AddItemToStacker(*item);
        item->SetCollectedOnce(true);
    }
}

// AddOneItem does not close the collect lock, so one pass can stack several items until the stack
// is Full.
bool IdleStackItemHandler::CanAdd() const { return !idleStack->IsCollectDisabled(); }
void IdleStackItemHandler::AddItemToStacker(WorldResourceItem& item) { idleStack->AddOneItem(*item.item); }

bool IdleStackItemHandler::CanInteract(WorldResourceItem& item) {
    return (canCollectPickable || !item.Pickable()) && BaseItemHandler::CanInteract(item);
}

bool StorageItemHandler::CanAdd() const { return !storage->IsFull(); }

void StorageItemHandler::AddItemToStacker(WorldResourceItem& item) {
    StartRoutine(storage->AddItem(item.item, 0.45f, ProduceMethod::JumpOut));
}

}  // namespace game
