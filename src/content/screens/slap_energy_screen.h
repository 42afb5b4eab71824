#pragma once

#include "content/art/ui_kit.h"

namespace game {
class SlapUIUtilsContainer;
}

namespace content {

struct Hud;

/// The way to the slap fights from the dig levels by day: a button in the feature column with the time until the next
/// free fight, and the panel that lets the player in, or sells another entry by ads, gems or the energy product.
/// The resident scene needs a slap manager, started before these.
void AddSlapEnergy(const Hud& hud);

/// The ways to another fight now, as a column named "Claims" at the foot of `body`: an ad, gems, and the energy pass
/// with its card. The owner's panel initialises them.
game::SlapUIUtilsContainer& AddSlapClaims(kit::Node body);

}  // namespace content
