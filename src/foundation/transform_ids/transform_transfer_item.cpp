/*
 * Looks up the anchor for an id in the item's own list, where the first matching entry wins.
 */
#include "foundation/transform_ids/transform_transfer_item.h"

#include <algorithm>

namespace game {

std::string TransformTransferItem::GetTargetId(std::string_view id) const {
    std::string anchorId;
    Id1Contains(id, anchorId);
    return anchorId;
}

bool TransformTransferItem::Id1Contains(std::string_view id, std::string& id2, bool /*logEnabled*/) const {
    const auto entry = std::ranges::find(ids, id, &PairedId::id1);
    // Written on a miss too, so GetTargetId can ignore the result.
    id2 = entry != ids.end() ? entry->id2 : "";
    return entry != ids.end();
}

}  // namespace game
