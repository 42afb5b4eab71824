#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/world/component.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace game {

/// One material of a body that flushes as it sweats.
struct RendererIndexPair {
    /// A skinned body, or any renderer.
    engine::Ref<engine::Renderer> renderer;
    /// The material slot.
    int index = 0;
    float multiplier = 1;

    void SetFloat(std::string_view name, float value);
};

/// Sweat that follows a value from 0 to 1: drops from a particle system and a flush of the skin, each through a curve.
class SweatingHandler : public engine::Component {
public:
    static constexpr std::string_view ShaderId = "_ColorMaskStrength";

    // Authored.
    engine::Ref<engine::ParticleSystem> sweatingParticle;
    std::vector<RendererIndexPair> rendererPairs;
    /// From the value to the flush strength, and to the share of `rateOverTime`.
    engine::Curve materialCurve;
    engine::Curve particleCurve;
    float rateOverTime = 100;

    /// Starts the particles.
    void Init();
    void HandleSweating(float value);
};

/// The player's sweat in the training yard: it follows the stamina, so he sweats more as he tires.
class DailyQuestSweatingHandler : public SweatingHandler {
private:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace game
