#pragma once

#include <string>

#include "foundation/extensions/distance_finder.h"
#include "foundation/interaction/interaction_handler.h"
#include "foundation/interaction/interaction_item.h"

namespace game {

/// A handler of the interaction items whose ids it lists. Its action is on while one of them is usable.
template <class T>
class InteractableItemHandler : public InteractionHandler<T> {
public:
    // Authored.
    std::vector<std::string> interactableIdList;

protected:
    bool CanInteract(T& item) override { return std::ranges::count(interactableIdList, item.ID()) > 0; }
    bool CanExecuteAction() override { return !GetInteractionItems().empty(); }

    void OnItemAdded(T& item) override {
        if (item.InteractDisabled())
            item.onInteractionEnabled.Add(this, &InteractableItemHandler::OnInteractionEnabled);
    }

    /// The usable items, in order of entry.
    std::vector<engine::Ref<T>> GetInteractionItems() const {
        std::vector<engine::Ref<T>> usable = this->items;
        std::erase_if(usable, [](engine::Ref<T> item) { return !item || item->InteractDisabled(); });
        return usable;
    }

    /// Empty when no item is usable.
    engine::Ref<T> GetClosestItem(engine::Vector3 position) const {
        return DistanceFinder::GetClosest(position, GetInteractionItems());
    }

private:
    void OnInteractionEnabled(InteractionItem& item) {
        item.onInteractionEnabled.Remove(this, &InteractableItemHandler::OnInteractionEnabled);
        this->UpdateAction();
    }
};

/// Only keeps track of what is in reach, for others to ask.
class BasicInteractableItemHandler : public InteractableItemHandler<InteractionItem> {
    void ChangeAction(bool, bool) override {}
    void OnItemRemoved(InteractionItem&) override {}
};

}  // namespace game
