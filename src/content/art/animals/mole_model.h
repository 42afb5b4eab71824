#pragma once

#include "content/art/animals/animal_rig.h"

namespace content::animals {

struct MoleRig : Rig {
    /// On its helmet, shining along +Z.
    engine::SceneObject& lamp;
};

engine::ClipPtr MoleIdle();

/// A stout mole in a miner's helmet, 0.85 tall and facing +Z, with the parameters and clip events of MoleAnimator.
MoleRig AddMole(engine::SceneObject& model);

}  // namespace content::animals
