#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/world/component.h"

namespace engine {
class Template;
}

namespace game {

class TransformTransferItem;

/// One named anchor of a holder, and what sits on it.
struct TransformIdPair {
    using Items = std::vector<engine::Ref<TransformTransferItem>>;

    std::string id;
    engine::Ref<engine::Transform> target;
    Items items = {};

    /// The item hops over from where it is.
    void PlaceItem(TransformTransferItem& item);
    void PlaceItemInstant(TransformTransferItem& item);
    void PlaceItems(const Items& list);
    void CreateItem(engine::Template& itemTemplate);

    /// Takes the items off the list.
    Items GetItems() { return std::exchange(items, {}); }
    void ClearItems() { items.clear(); }
    void DestroyItems();
};

/// A holder of carried objects: a character or a station with named anchors.
class TransformIdPairHandler : public engine::Component {
public:
    // Authored.
    std::string id;
    std::vector<TransformIdPair> pairs;

    /// Does nothing when the settings list no such item, or this holder lacks its anchor.
    void CreateItem(std::string_view itemId);
    void CreateItems(const std::vector<std::string>& itemIds);

    /// Hands everything over. An item that has no anchor on the receiver stays where it is, on no list.
    void TransferItems(TransformIdPairHandler& receiver);
    void GetItems(const std::vector<TransformIdPair>& from);
    void AddItemTo(TransformTransferItem& item);

    /// The anchor at which this holder carries the item.
    std::string GetTargetId(const TransformTransferItem& item) const;
    bool FindPair(std::string_view pairId, TransformIdPair*& pair);

    void ClearPairs();
    void DestroyItems();
};

}  // namespace game
