#pragma once

namespace content {

struct CanteenLevel;
struct DigLevel;
struct LaundryLevel;

// The parts of the work rooms that carry out their reward boosts. Call each once the room's machines, desks or mop
// floor and its player are in place.

/// Fast machines and big gloves.
void AddLaundryBoosts(LaundryLevel& laundry);
/// Big gloves, on reward points of their own, and self-cleaning tables.
void AddCanteenBoosts(CanteenLevel& canteen);
/// The wider mop.
void AddMopBoost(DigLevel& dig);

}  // namespace content
