#include "presentation/effects/renderer_effects.h"

#include "engine/render/skinned_mesh_renderer.h"
#include "engine/tween/tween.h"
#include "foundation/extensions/list_extensions.h"

namespace game {

void CastShadowEffect::GetRefs() { myRenderer = GetComponent<engine::Renderer>(); }
void CastShadowEffect::PlayEffect() { myRenderer->castShadows = true; }
void CastShadowEffect::ResetEffect() { myRenderer->castShadows = false; }

void MaterialFadeEffect::RunTween(const TweenVectorData& data) {
    const engine::MaterialPtr material = targetRenderer->OwnMaterial(index);
    engine::tween::Float(
        targetRenderer, [material] { return material->color.a; },
        [material](float alpha) { material->color.a = alpha; }, data.vector.x, data.duration)
        .Delay(data.delay);
}

void MeshRandomizerEffect::PlayEffect() { meshRenderer->mesh = KelvoStudio::ListExtensions::RandomElement(meshes); }
void MeshRandomizerEffect::ResetEffect() { meshRenderer->mesh = defaultMesh; }

}  // namespace game
