/*
 * Casts a ray from the lamp after each frame, turns the hit distance into an alpha through a
 * curve, eases toward it and passes the colour to each lamp piece.
 */
#include "digging/pets/mole_light_adjuster.h"

#include "digging/pets/mine_raycast_handler.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/world/transform.h"

namespace game {

void LightParticleHandler::SetColor(engine::Color color) {
    // The colour is a copy, so one piece's multiplier does not reach the next.
    color.a *= multiplier;
    switch (colorType) {
        case ParticleColorType::Material: particle->OwnMaterial()->color = color; break;
        case ParticleColorType::StartColor: particle->startColor = color; break;
        // Here alpha becomes a length along z, and the colour itself is not used.
        case ParticleColorType::ScaleZ: GetTransform().SetLocalScale({1, 1, color.a}); break;
    }
}

void MoleLightAdjuster::OnAfterFrame() {
    _current = engine::Lerp(_current, MeasureAlpha(), engine::Time::Delta() * lerpMultiplier);
    color.a = _current;
    for (const engine::Ref<LightParticleHandler>& handler : particleHandlers) handler->SetColor(color);
}

float MoleLightAdjuster::MeasureAlpha() {
    const engine::Vector3 direction = raycastPoint->TransformDirection(raycastDirection + directionOffset);
    const auto hit = engine::physics::Raycast(raycastPoint->Position(), direction, maxRayDistance,
                                              MineRaycastHandler::GetMovementBlockLayerMask());
    // Nothing in range means full alpha; distanceRatio keeps its last value.
    if (!hit) return 1;
    // A hit at 2 with a range of 5 reads the curve at 0.4.
    distanceRatio = hit->distance / maxRayDistance;
    return engine::Clamp01(curve.Evaluate(distanceRatio));
}

}  // namespace game
