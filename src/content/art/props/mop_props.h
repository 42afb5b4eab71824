#pragma once

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace content::props {

/// From the machine's driver to the middle of its brush.
inline constexpr engine::Vector3 kMopBrush{0, 0, 0.95f};

/// A floor scrubber, pushed from the origin towards +Z.
engine::MeshPtr MopMachine();
/// Its round brush, of radius 1.
engine::MeshPtr MopBrush();
/// Mud, spills and boot prints, for a whole floor.
engine::TexturePtr FloorGrime();

}  // namespace content::props
