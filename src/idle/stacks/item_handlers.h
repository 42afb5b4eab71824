#pragma once

#include "foundation/interaction/interactable_item_handler.h"
#include "idle/economy/world_resource_item.h"

namespace game {

class IdleStack;
class InputStorage;

/// Takes the world items in reach: pickable ones are credited, and the rest are piled up while there is room.
class BaseItemHandler : public InteractableItemHandler<WorldResourceItem> {
public:
    // Authored.
    bool canCollectPickable = true;

    void TryAddItems();
    virtual bool CanAdd() const = 0;
    virtual void AddItemToStacker(WorldResourceItem& item) = 0;

private:
    void ChangeAction(bool, bool) override { TryAddItems(); }
    void OnItemAdded(WorldResourceItem&) override {}
    void OnItemRemoved(WorldResourceItem&) override {}

    void PickItems();
    void StackItems();
};

class IdleStackItemHandler : public BaseItemHandler {
public:
    // Authored.
    engine::Ref<IdleStack> idleStack;

    bool CanAdd() const override;
    void AddItemToStacker(WorldResourceItem& item) override;

private:
    bool CanInteract(WorldResourceItem& item) override;
};

class StorageItemHandler : public BaseItemHandler {
public:
    // Authored.
    engine::Ref<InputStorage> storage;

    bool CanAdd() const override;
    void AddItemToStacker(WorldResourceItem& item) override;
};

}  // namespace game
