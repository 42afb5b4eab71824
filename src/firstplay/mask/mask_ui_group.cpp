/*
 * Remembers a control's parent and place among its siblings, for putting it back later.
 */
#include "firstplay/mask/mask_ui_group.h"

#include "engine/world/transform.h"

namespace game {

void TransformParentPair::MatchPair(const engine::Transform& t) {
    parent = t.Parent();
    siblingIndex = target->SiblingIndex();
}

}  // namespace game
