#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_id.h"
#include "engine/world/component.h"
#include "presentation/effects/effects_container.h"
#include "prison/characters/accessory.h"
#include "prison/characters/animation_particle.h"

namespace engine {
class AnimationClip;
class Animator;
class AnimatorController;
}  // namespace engine

namespace game {

class AnimationEventController;
class AnimationWeightController;
class BehaviourAnimationsAsset;
class RagdollEffect;
class TransformIdPairHandler;
enum class LookDirection;
enum class MineToolType;

enum class CharacterAnimationParams {
    IsCarrying,
    IsResting,
    Magnitude,
    SpeedMultiplier,
    Won,
    Lost,
    IsMoping,
    HasDrill,
    IsMining
};

/// The one front through which the game animates a character. It names the animator's parameters and layers, so
/// that callers ask for mining or for a behaviour instead.
class CharacterAnimator : public engine::Component {
public:
    // What any character was last told.
    inline static engine::Event<float> OnWorkSpeedSet;
    inline static engine::Event<bool> OnIsWorkingSet;
    inline static bool IsPlayerWorking = false;
    inline static float PlayerWorkSpeed = 0;

    // Authored.
    engine::Ref<engine::Animator> animator;
    engine::Ref<AnimationWeightController> animationWeightController;
    std::shared_ptr<const engine::AnimationClip> idleClip;
    /// Optional.
    engine::Ref<AnimationEventController> animationEventController;
    engine::Ref<BehaviourAnimationsAsset> behaviourAnimationsAsset;
    engine::Ref<TransformIdPairHandler> transformIdPairHandler;
    std::vector<engine::Ref<Accessory>> accessories;
    std::vector<engine::Ref<AnimationParticle>> animationParticles;
    EffectsContainer hitEffects;
    EffectsContainer ragdollEffect;
    engine::Ref<RagdollEffect> ragdoll;

    /// Behaviour routines repeat their last clip while this holds; a reset of the layers clears it.
    bool isLooping = false;

    engine::Animator& Animator() const { return *animator; }
    static int GetAnimationId(CharacterAnimationParams parameter);
    static float GetClipLength(const engine::AnimationClip& clip, float speed);

    // Any parameter. A float is damped when both times are given.
    void SetTrigger(engine::AnimationId parameter);
    void SetBool(engine::AnimationId parameter, bool value);
    void SetFloat(engine::AnimationId parameter, float value, std::optional<float> dampTime = {},
                  std::optional<float> deltaTime = {});
    void SetAnimator(bool state);
    void SetAnimator(std::shared_ptr<const engine::AnimatorController> controller);

    // The named parameters.
    void SetThinking(float value);
    void SetMagnitude(float value);
    void SetMagnitudeDamp(float value, std::optional<float> dampTime = {}, std::optional<float> deltaTime = {});
    void SetSpeedMultiplier(float value);
    void SetAnimationSpeed(float value);
    void SetWorkSpeed(float value);
    void SetWorking(bool state);
    void SetWorkIndex(int index);
    void SetEquipmentType(int type);
    void SetSickType(int type);
    void SetSicknessTrigger();
    void SetBlast();
    void SetCarrying(bool state);
    /// Pushing the mop machine.
    void SetMoping(bool state);
    /// Mopping by hand.
    void SetMopping(bool state);
    void SetMining(bool state);
    void SetAttacking(bool state);
    void SetFight(bool state);
    void SetLockPicking(bool state);
    void SetTableCleanState(bool state);
    void SetCrawling(bool state);
    void SetDiceRolling(bool state);
    void SetClimbing(bool state);
    /// Off the ladder, with every layer at its default weight at once.
    void Reset();

    // Layered animations. Each cancels the blend of the one before.
    void SetWon();
    void SetLost();
    void SetFightAnimation();
    void SetEatingAnimation();
    void Attack(int attackCount);
    void PlayFightSequenceAnim(bool isKick, bool isAction);
    void SetMiningAnimation(LookDirection direction, bool useLadder, MineToolType toolType, int frontIndex);
    void SetLadderAnimation(bool useLadder, bool useSlip);
    void SetBehavioursAnimation(const engine::AnimationClip& clip, std::string_view layerId,
                                AccessoryType accessoryType);
    void SetBehavioursAnimation(const engine::AnimationClip& clip, float duration);
    void SetBehavioursAnimationInstant(const engine::AnimationClip& clip, std::string_view layerId);
    void CrossFadeDefault(float duration);
    /// Back to idle, unless an AnimatorResetRoutine forbids it.
    void ResetAnimationLayers(bool instant = false);
    /// Forbids resets for a while.
    void AnimatorResetRoutine(float duration);

    // Accessories, particles, sounds and effects.
    void SetAccessoryState(AccessoryType type, bool state);
    void UseAccessoryAction(AccessoryType type, bool state);
    void DisableAllAccessories();
    /// Plays the first of the type.
    void UseAnimationParticle(AnimationParticleType type);
    /// Stops all of the type.
    void StopAnimationParticle(AnimationParticleType type);
    /// After real seconds, where the character is by then. An empty id plays nothing.
    void PlaySound(const std::string& id, float delay);
    void SetHitEffects(bool state) { hitEffects.SetActivity(state); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void ForwardMagnitude(float value);
    void RaiseLayers(std::string_view key);
    void LowerLayers(float duration);
    engine::Routine BlockResets(float duration);

    bool _resetDisabled = false;
    bool _eventControllerInitialized = false;
    bool _hasEventController = false;
};

class CustomerAnimator : public CharacterAnimator {};

}  // namespace game
