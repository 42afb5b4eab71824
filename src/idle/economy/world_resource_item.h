#pragma once

#include <string>

#include "foundation/interaction/interaction_item.h"

namespace game {

class ResourceItem;

/// A resource item that lies in the world until someone picks it up.
class WorldResourceItem : public InteractionItem {
public:
    // Authored.
    engine::Ref<game::ResourceItem> item;
    std::string pickSoundId = "gold";

    engine::Ref<game::ResourceItem> ResourceItem() const { return item; }
    /// The id of the item's currency.
    const std::string& Id() const;
    bool CollectedOnce() const { return _collectedOnce; }
    void SetCollectedOnce(bool collected) { _collectedOnce = collected; }

    /// One back in its pool is no longer in the world, even where a hand that saw it still keeps it in reach.
    bool CanCollect() const { return !_collectedOnce && !InteractDisabled() && IsActiveAndEnabled(); }
    bool Pickable() const;
    /// Flies to the target, where it is credited and destroyed.
    void Pick(engine::Transform& target);
    void Reset() { _collectedOnce = false; }

private:
    void OnDisable() override { Reset(); }
    void OnPicked();

    bool _collectedOnce = false;
};

}  // namespace game
