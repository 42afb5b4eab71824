/*
 * Gathers the renderers under a container once at start, then tweens the alpha of each of their
 * material slots when a collider with the camera's tag enters or leaves the trigger. Other
 * colliders are ignored.
 */
#include "presentation/effects/fader.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/ui/label.h"

namespace game {

void Fader::OnStart() {
    _renderers = (container ? *container : GetTransform()).GetComponentsInChildren<engine::Renderer>();
    // Renderers that carry a particle system or a label are dropped here, so no later fade touches
    // them.
    std::erase_if(_renderers, [](const engine::Ref<engine::Renderer>& renderer) {
        return renderer->GetComponentInChildren<engine::ParticleSystem>() ||
               renderer->GetComponentInChildren<engine::Label>();
    });
}

void Fader::OnTriggerEnter(engine::Collider& other) {
    if (other.GetObject().Tag() == kCameraTag) SetRendererAlphas(0.1f);
}

void Fader::OnTriggerExit(engine::Collider& other) {
    if (other.GetObject().Tag() == kCameraTag) SetRendererAlphas(1);
}

void Fader::FadeAll(float alpha, float duration) {
    for (const engine::Ref<engine::Renderer>& renderer : _renderers) {
        // The list is not refreshed after the start, so a renderer may be gone by now; the test
        // skips it.
        for (int slot = 0; renderer && slot < renderer->MaterialCount(); ++slot) {
            const engine::MaterialPtr material = renderer->OwnMaterial(slot);
            // Both lambdas hold their own copy of the material pointer, which outlives this loop
            // pass.
            const auto get = [material] { return material->color.a; };
            const auto set = [material](float value) { material->color.a = value; };
            engine::tween::Float(renderer, get, set, alpha, duration);
        }
    }
}

}  // namespace game
