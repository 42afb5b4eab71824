/*
 * Shows a cage's damage by listening to its main block. Init() subscribes and places the cage,
 * each hit then switches on the effects whose health mark has been reached, and the break plays
 * the final effects and shows the payout. Separate cage pieces fall, shrink and destroy
 * themselves.
 */
#include "digging/blocks/block_health_visualizer.h"

#include <algorithm>

#include "digging/blocks/block.h"
#include "digging/blocks/cage_currency.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "engine/world/scene_object.h"

namespace game {

void HealthEffectPair::TryApplyEffect(int targetValue) {
    // The activity check keeps an effect from restarting at each later hit. One hard hit can pass
    // several marks and start several effects.
    if (!scaleEffects.LastActivity() && value >= targetValue) scaleEffects.SetActivity(true);
}

void BlockHealthVisualizer::Init(Block& targetBlock) {
    _block = targetBlock;
    targetBlock.onTakeDamage.Add(this, &BlockHealthVisualizer::OnHit);
    targetBlock.onDestroyed.Add(this, &BlockHealthVisualizer::OnBroken);

    // The cage stands at the average of the main block and its combined ones: blocks at x 0, 1 and
    // 2 put it at x 1. The averaged height is dropped in favour of `offsetY`.
    engine::Vector3 middle = targetBlock.GetTransform().Position();
    for (const engine::Ref<Block>& other : targetBlock.combinedBlocks) middle += other->GetTransform().Position();
    middle /= static_cast<float>(targetBlock.combinedBlocks.size() + 1);
    GetTransform().SetParent(&targetBlock.GetTransform());
    GetTransform().SetPosition({middle.x, offsetY, middle.z});

    const auto turn =
        std::ranges::find(hitTypePairs, targetBlock.blockHitType, &BlockHitTypeRotationPair::blockHitType);
    // A hit type without a pair leaves the cage's rotation as it was.
    if (turn != hitTypePairs.end()) GetTransform().SetEulerAngles(turn->rotation);
}

void BlockHealthVisualizer::OnHit() {
    // Truncation makes a mark count slightly early: at health 50.9 a mark of 50 already fires.
    for (HealthEffectPair& pair : pairs) pair.TryApplyEffect(engine::TruncateToInt(_block->CurrentHealth()));
    hitEffects.SetActivity(true);
}

void BlockHealthVisualizer::OnBroken() {
    // Letting go of the block first means that no further hit can restart effects on a broken
    // cage.
    Unsubscribe();
    destroyedEffects.SetActivity(true);
    // By now the block's effective kind is plain rock.
    cageCurrencyContainer->ApplyVisualize(_block->data->remoteId);
    for (HealthEffectPair& pair : pairs) pair.TriggerDestroyEffects();
}

void BlockHealthVisualizer::Unsubscribe() {
    // Also runs from OnDestroy(), where the block may be null because Init() was never called.
    if (!_block) return;
    _block->onTakeDamage.Remove(this, &BlockHealthVisualizer::OnHit);
    _block->onDestroyed.Remove(this, &BlockHealthVisualizer::OnBroken);
}

void CagePartVisualEffect::PlayEffect() {
    // A kinematic body ignores forces, so this has to come before AddForce().
    rb->isKinematic = false;
    rb->SetVelocity(engine::kZero);
    rb->SetAngularVelocity(engine::kZero);
    // `forces` needs at least one entry, or at() throws.
    rb->AddForce(forces.at(engine::Random::Range(0, static_cast<int>(forces.size()))));

    engine::tween::CompleteOf(GetTransform());
    engine::tween::Scale(GetTransform(), effectScale, effectDuration).OnComplete(this, [this] { Vanish(); });
}

void CagePartVisualEffect::Vanish() {
    // The random delay keeps pieces knocked off together from vanishing in step. The object is
    // destroyed at the end, which is why ResetEffect() has nothing to restore.
    engine::tween::Scale(GetTransform(), 0.0f, resetDuration)
        .Delay(engine::Random::Range(delayRandom.x, delayRandom.y))
        .Ease(engine::Ease::OutBack)
        .OnComplete(this, [this] { engine::Destroy(GetObject()); });
}

}  // namespace game
