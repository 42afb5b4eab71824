#pragma once

namespace game {

/// Where the digging player faces, as seen on the screen.
enum class LookDirection { Up, Right, Down, Left };

}  // namespace game
