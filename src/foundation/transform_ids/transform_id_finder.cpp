/*
 * Finds the template for an item id by reading the components of each prototype, so the search
 * instantiates nothing.
 */
#include "foundation/transform_ids/transform_id_finder.h"

#include <algorithm>

#include "engine/world/template.h"
#include "foundation/transform_ids/transform_transfer_item.h"

namespace game {

bool TransformIdFinder::CreateObject(std::string_view id, engine::Ref<engine::Template>& item) const {
    const auto found = std::ranges::find_if(items, [id](const engine::Ref<engine::Template>& candidate) {
        std::string anchorId;
        return candidate->Prototype().GetComponent<TransformTransferItem>()->Id1Contains(id, anchorId);
    });
    // A miss resets the output, so a reference the caller held there before does not survive.
    item = found != items.end() ? *found : engine::Ref<engine::Template>();
    return item != nullptr;
}

}  // namespace game
