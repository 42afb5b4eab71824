#pragma once

namespace content {

struct DigLevel;

/// The door whose lock can be picked by night, and never opens.
void AddEscapeDoor(DigLevel& dig);

/// The pipe at the tunnel's end. It leads to the second prison, also from the second prison itself.
void AddCrawlPipe(DigLevel& dig);

}  // namespace content
