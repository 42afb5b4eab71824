#pragma once

namespace content {

struct DigLevel;

/// The mop floor with its machine, the doorways to the work rooms, and the line that leads to the current quest.
void AddDayWork(DigLevel& dig);

}  // namespace content
