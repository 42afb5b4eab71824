#pragma once

namespace content {

struct Hud;

/// The way to the slap fights from the dig levels by day: a button in the feature column with the time until the next
/// free fight, and the panel that lets the player in, or sells another entry by ads, gems or the energy product.
/// The resident scene needs a slap manager, started before these.
void AddSlapEnergy(const Hud& hud);

}  // namespace content
