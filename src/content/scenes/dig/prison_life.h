#pragma once

#include "content/scenes/dig.h"

namespace content {

/// The places where people act, in the cells and in the yard, and the guards who walk between them.
void AddSpotsAndGuards(DigLevel& dig);
/// The inmates who have no cell of their own in view: they sit and train in the yard by day.
void AddExtras(DigLevel& dig);
void AddGang(DigLevel& dig);
/// The player's ring, and the quest that counts the purses.
void AddStealQuest(DigLevel& dig);

}  // namespace content
