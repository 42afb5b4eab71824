/*
 * Moves the material of each listed object to one render queue at start; each object needs a
 * MeshRenderer.
 */
#include "foundation/rendering/mask_object.h"

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"

namespace game {
namespace {

constexpr int kMaskedQueue = 3002;

}  // namespace

void MaskObject::OnStart() {
    for (const auto& object : ObjMasked)
        object->GetComponent<engine::MeshRenderer>()->OwnMaterial()->renderQueue = kMaskedQueue;
}

}  // namespace game
