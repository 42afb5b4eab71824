#pragma once

namespace content {

struct DigLevel;

/// The pet that digs along while the flag "mole_hired" is raised, and the slot for its offer.
void AddMinerMole(DigLevel& dig);

}  // namespace content
