/*
 * Effects on renderers: shadow casting, the fade of one material, and a random mesh.
 */
#include "presentation/effects/renderer_effects.h"

#include "engine/render/skinned_mesh_renderer.h"
#include "engine/tween/tween.h"
#include "foundation/extensions/list_extensions.h"
#include "prison/fights/material_value_setter.h"

namespace game {

void CastShadowEffect::GetRefs() { myRenderer = GetComponent<engine::Renderer>(); }
void CastShadowEffect::PlayEffect() { myRenderer->castShadows = true; }
void CastShadowEffect::ResetEffect() { myRenderer->castShadows = false; }

void MaterialFadeEffect::RunTween(const TweenVectorData& data) {
    // Only the x of the vector is used, as the value to reach; `index` picks the material slot.
    MaterialValueSetter::SetValue(targetRenderer->OwnMaterial(index), data.vector.x, data.duration, data.delay)
        .Target(*targetRenderer);
}

// The draw knows nothing of the current mesh, so playing twice may show the same one.
void MeshRandomizerEffect::PlayEffect() { meshRenderer->mesh = KelvoStudio::ListExtensions::RandomElement(meshes); }
void MeshRandomizerEffect::ResetEffect() { meshRenderer->mesh = defaultMesh; }

}  // namespace game
