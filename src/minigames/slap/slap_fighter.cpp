/*
 * Sets up the opponent's look; LoadData calls it for each fight.
 */
#include "minigames/slap/slap_fighter.h"

namespace game {

void SlapFighter::InitProperties() { GetAppearance(); }

}  // namespace game
