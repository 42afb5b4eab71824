/*
 * Asks for the appearance on creation, provided a group is set.
 */
#include "minigames/slap/slap_player_fighter.h"

namespace game {

void SlapPlayerFighter::OnCreate() {
    if (appearanceAttributeGroup) GetAppearance();
}

}  // namespace game
