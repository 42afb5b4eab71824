/*
 * Turns a scene object into a diggable block, with its mesh, collider, strike points and dust all
 * measured from one size. AddBlock does the whole job and hands on to SetSnapPoint if the spec
 * names a point; SetSnapPoint also works alone on a finished block.
 */
#include "content/templates/blocks.h"

#include "content/art/block_art.h"
#include "content/templates/effects.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace content {

using engine::Vector3;

game::Block& AddBlock(engine::SceneObject& object, const BlockSpec& spec) {
    const Vector3 size = spec.size;
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    // The mesh is made for the object's position, so place the object before this call.
    renderer.mesh = block_art::Body(engine::Bounds::Around(object.GetTransform().Position(), size));
    renderer.SetMaterial(spec.data.material);
    renderer.castShadows = renderer.receiveShadows = false;
    object.AddComponent<engine::MeshCollider>().SetMesh(engine::MakeBoxMesh(size));

    auto& block = object.AddComponent<game::Block>();
    block.data = spec.data;
    block.filter = renderer;
    block.optimized = spec.data.healthGroups.empty();
    block.axisType = block.axisTypeSub = engine::Axis::Z;
    block.meshOffset = engine::kZero;
    // Offsets run from the block's centre. A size of {1, 1.2, 1} gives a basicOffset z of 0.5, a
    // sizeX of 0.8 and a top strike at y 0.6.
    block.basicOffset = {0, 0, size.z / 2};
    block.sizeX = size.x / 2 + 0.3f;
    block.blockHitType = spec.hitType;
    block.moleHitOffsetTop = {0, size.y / 2, 0};
    block.moleHitOffsetBot = Vector3(0.5f, -0.5f, 0.3f) * size;
    block.botOffset = {0, -0.35f, 0};
    block.priority = spec.priority;
    block.canBeDestroyed = spec.canBeDestroyed;
    if (spec.snapPoint) SetSnapPoint(block, *spec.snapPoint);

    auto& cloud = effects::Burst(object, "dust", block.basicOffset);
    block.onDestroyed.AddAuthored(&cloud, [&cloud] { cloud.PlayEffect(); });
    return block;
}

void SetSnapPoint(game::Block& block, Vector3 position) {
    block.snapOverriden = true;
    // A second call moves the same child.
    if (!block.snapPoint) block.snapPoint = block.GetObject().AddChild("SnapPoint").GetTransform();
    block.snapPoint->SetPosition(position);
}

}  // namespace content
