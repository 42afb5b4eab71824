#pragma once

namespace engine {

/// Shakes the attached game controllers, at a strength from 0 to 1. Answers whether any of them could.
bool Rumble(float strength, float seconds);

}  // namespace engine
