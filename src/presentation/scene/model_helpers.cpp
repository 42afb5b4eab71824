/*
 * Small scene components that adjust materials, meshes and the active state of objects, either
 * when they are created or enabled, or on a call or developer event.
 */
#include "presentation/scene/model_helpers.h"

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "firstplay/devtools/hack.h"

namespace game {

void MaterialTileRemapper::OnCreate() {
    engine::Material& material = *GetComponent<engine::Renderer>()->OwnMaterial();
    const engine::Vector3 scale = GetTransform().LocalScale();
    // The texture's two axes follow the object's x and z: a scale of (4, 1, 2) with multiplier 0.5
    // tiles 2 by 1. Done once, so later scaling does not tile it again.
    material.textureScale = engine::Vector2(scale.x, scale.z) * tileMapMultiplier;
    material.textureOffset = offset;
}

void MeshChanger::ChangeMesh(engine::MeshPtr mesh) { filter->mesh = std::move(mesh); }

void RandomModelSelector::OnEnable() {
    if (models.empty()) return;
    // Clears the previous pick, which would otherwise stay visible beside the new one. The same
    // model may be picked again.
    for (const engine::Ref<engine::SceneObject>& model : models) model->SetActive(false);
    models[engine::Random::Range(0, static_cast<int>(models.size()))]->SetActive(true);
}

void BlockActivityToggler::OnEnable() { Hack::OnBlockToggleTrigger.Add(this, &BlockActivityToggler::Toggle); }
void BlockActivityToggler::OnDisable() { Hack::OnBlockToggleTrigger.Remove(this, &BlockActivityToggler::Toggle); }
// Flips the item's own state, so items that start out opposite stay opposite.
void BlockActivityToggler::Toggle() { item->SetActive(!item->ActiveSelf()); }

void Test::Test1(const engine::Transform& target) { GetTransform().LookAt(target.Position()); }

}  // namespace game
