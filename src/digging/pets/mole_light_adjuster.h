#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/math.h"
#include "engine/world/component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

enum class ParticleColorType { Material, StartColor, ScaleZ };

/// One piece of the mole's lamp, and how it dims.
class LightParticleHandler : public engine::Component {
public:
    // Authored.
    float multiplier = 1;
    engine::Ref<engine::ParticleSystem> particle;
    ParticleColorType colorType = ParticleColorType::Material;

    void SetColor(engine::Color color);
};

/// Dims the mole's lamp as it nears a wall, so that the beam does not shine through.
class MoleLightAdjuster : public engine::Component {
public:
    // Authored.
    float maxRayDistance = 5;
    float lerpMultiplier = 10;
    engine::Ref<engine::Transform> raycastPoint;
    engine::Color color = engine::kWhite;
    engine::Vector3 raycastDirection = engine::kForward;
    engine::Vector3 directionOffset = engine::kZero;
    /// The alpha over the distance ratio.
    engine::Curve curve;
    std::vector<engine::Ref<LightParticleHandler>> particleHandlers;

    /// The last hit's distance as a share of the ray.
    float distanceRatio = 0;

private:
    void OnAfterFrame() override;
    float MeasureAlpha();

    float _current = 1;
};

}  // namespace game
