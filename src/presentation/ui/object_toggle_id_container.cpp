/*
 * Searches the pairs in order and passes the state to the match; an unknown id is ignored.
 */
#include "presentation/ui/object_toggle_id_container.h"

#include <algorithm>

namespace game {

void ObjectToggleIdContainer::SetToggle(std::string_view id, bool state) {
    const auto pair = std::ranges::find(pairs, id, &ObjectToggleIdContainerPair::id);
    if (pair != pairs.end()) pair->effectsContainer.SetActivity(state);
}

}  // namespace game
