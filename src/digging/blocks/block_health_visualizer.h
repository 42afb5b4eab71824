#pragma once

#include <vector>

#include "engine/world/component.h"
#include "presentation/effects/effects_container.h"

namespace engine {
class Rigidbody;
}

namespace game {

class Block;
class CageCurrencyContainer;
enum class BlockHitType;

/// Effects that play once, when health has fallen to the value.
struct HealthEffectPair {
    int value = 0;
    EffectsContainer scaleEffects;

    void TryApplyEffect(int targetValue);
    void TriggerDestroyEffects() { scaleEffects.SetActivity(false); }
};

struct BlockHitTypeRotationPair {
    BlockHitType blockHitType;
    engine::Vector3 rotation;
};

/// The cage that is seen in place of a cage block and the blocks combined with it.
class BlockHealthVisualizer : public engine::Component {
public:
    // Authored.
    EffectsContainer hitEffects;
    EffectsContainer destroyedEffects;
    engine::Ref<CageCurrencyContainer> cageCurrencyContainer;
    /// A height in the world.
    float offsetY = -0.46f;
    std::vector<HealthEffectPair> pairs;
    std::vector<BlockHitTypeRotationPair> hitTypePairs;

    void Init(Block& targetBlock);

private:
    void OnDestroy() override { Unsubscribe(); }
    void OnHit();
    void OnBroken();
    void Unsubscribe();

    engine::Ref<Block> _block;
};

/// Knocks a piece off the cage for good.
class CagePartVisualEffect : public BaseAnimationEffect {
public:
    // Authored.
    engine::Ref<engine::Rigidbody> rb;
    float effectScale = 0.92f;
    float effectDuration = 0.5f;
    float resetDuration = 0.5f;
    engine::Vector2 delayRandom{0, 0.5f};
    /// One is picked.
    std::vector<engine::Vector3> forces;

    void PlayEffect() override;
    void ResetEffect() override {}

private:
    void Vanish();
};

}  // namespace game
