#pragma once

#include <array>

#include "engine/math/math.h"
#include "engine/render/mesh.h"

namespace content::props {

inline constexpr float kDieSize = 0.07f;
inline constexpr float kDiceTableHeight = 0.62f;

/// A white die with its pips, centred on the origin: 1 up, 6 down, 2 at +Z, 5 at -Z, 3 at +X and 4 at -X.
engine::MeshPtr Die();
/// The outward direction of each face, 1 to 6 at indices 0 to 5.
const std::array<engine::Vector3, 6>& DieFaceNormals();
/// A small round table with a felt top, standing on the origin.
engine::MeshPtr DiceTable();

}  // namespace content::props
