/*
 * Turns requests about a character into animator parameters, cross-fades and layer weights. Plain
 * states go straight to a parameter; layered animations also hand a key to the weight controller,
 * which raises the layers for it under this object's instance id. LowerLayers uses the same id to
 * bring the weights back to their defaults, and ResetAnimationLayers combines that with a fade to
 * idle. Work speed and working state are also kept in statics shared by all characters and
 * announced through static events, so the last caller wins.
 */
#include "idle/characters/character_animator.h"

#include "digging/mining/look_direction.h"
#include "digging/mining/mining_animation_data.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "foundation/settings/game_settings.h"
#include "foundation/utilities/animation_hasher.h"
#include "presentation/animation/animation_event_controller.h"
#include "presentation/animation/animation_weight_controller.h"
#include "presentation/audio/sound_manager.h"
#include "prison/fights/fight_animation_data.h"

namespace game {
namespace {

using engine::AnimationId;
using Params = CharacterAnimationParams;

class CharacterAnimation : public AnimationHasher<Params> {};

constexpr AnimationId kMagnitude("Magnitude");
constexpr AnimationId kThinking("Thinking");
constexpr AnimationId kIsLockPicking("IsLockPicking");
constexpr AnimationId kMopping("Mopping");
constexpr AnimationId kIsWorking("IsWorking");
constexpr AnimationId kWorkSpeed("WorkSpeed");
constexpr AnimationId kWorkIndex("WorkIndex");
constexpr AnimationId kEquipmentType("EquipmentType");
constexpr AnimationId kAnimSpeed("AnimSpeed");
constexpr AnimationId kIsAttacking("IsAttacking");
constexpr AnimationId kSickType("SickType");
constexpr AnimationId kIsCleaningTable("IsCleaningTable");
constexpr AnimationId kSpeedMultiplier("SpeedMultiplier");
constexpr AnimationId kChangeSickness("ChangeSickness");
constexpr AnimationId kIsCrawling("IsCrawling");
constexpr AnimationId kBlast("Blast");
constexpr AnimationId kIsFighting("IsFighting");
constexpr AnimationId kIsDiceRolling("IsDiceRolling");
constexpr AnimationId kIsClimbing("IsClimbing");

// Layer indices are positions in the animator controller, so reordering its layers means changing
// these too.
constexpr int kDigLayer = 1;
constexpr int kLadderLayer = 6;
constexpr int kDigLegsLayer = 7;

constexpr float kClipFade = 0.15f;
constexpr float kIdleFade = 0.25f;
constexpr float kMinWorkSpeed = 0.2f;
constexpr float kMaxWorkSpeed = 10;

const PlayerSettings& Settings() { return GameSettings::Current()->playerSettings; }

}  // namespace

int CharacterAnimator::GetAnimationId(Params parameter) {
    // Built on the first call and then shared by all characters.
    static const CharacterAnimation CharacterAnimations;
    return CharacterAnimations.GetAnimationId(parameter);
}

// The speed must not be zero. A clip of 3 seconds at speed 1.5 lasts 2 seconds.
float CharacterAnimator::GetClipLength(const engine::AnimationClip& clip, float speed) { return clip.Length() / speed; }

void CharacterAnimator::OnEnable() { SetThinking(-1); }

// The routine that would lift the block dies with the object.
void CharacterAnimator::OnDisable() { _resetDisabled = false; }

void CharacterAnimator::SetTrigger(AnimationId parameter) { animator->SetTrigger(parameter); }
void CharacterAnimator::SetBool(AnimationId parameter, bool value) { animator->SetBool(parameter, value); }

void CharacterAnimator::SetFloat(AnimationId parameter, float value, std::optional<float> dampTime,
                                 std::optional<float> deltaTime) {
    // With only one of the two times given, the value is set at once, undamped.
    if (dampTime && deltaTime) {
        animator->SetFloat(parameter, value, *dampTime, *deltaTime);
    } else {
        animator->SetFloat(parameter, value);
    }
}

void CharacterAnimator::SetAnimator(bool state) { animator->SetEnabled(state); }
void CharacterAnimator::SetAnimator(engine::ControllerPtr controller) {
    animator->SetController(std::move(controller));
}

void CharacterAnimator::SetMagnitude(float value) { SetMagnitudeDamp(value); }

void CharacterAnimator::SetMagnitudeDamp(float value, std::optional<float> dampTime, std::optional<float> deltaTime) {
    SetFloat(kMagnitude, value, dampTime, deltaTime);
    // The event controller gets the target value straight away, even when the animator's own copy
    // is damped towards it.
    ForwardMagnitude(value);
}

void CharacterAnimator::ForwardMagnitude(float value) {
    // Whether there is an event controller is looked up on the first call only, so one assigned
    // later is not noticed.
    if (!std::exchange(_eventControllerInitialized, true)) _hasEventController = animationEventController != nullptr;
    if (_hasEventController) animationEventController->SetMagnitude(value);
}

void CharacterAnimator::SetWorkSpeed(float value) {
    // Out of range values are pulled in, so 0.05 becomes 0.2 and 25 becomes 10. The animator and
    // the listeners get this result, while the static keeps the value as it was passed.
    const float clamped = engine::Clamp(value, kMinWorkSpeed, kMaxWorkSpeed);
    SetFloat(kWorkSpeed, clamped);
    PlayerWorkSpeed = value;
    OnWorkSpeedSet.Raise(clamped);
}

void CharacterAnimator::SetWorking(bool state) {
    SetBool(kIsWorking, state);
    // Stored before the event, so that a listener reading the static sees the new state.
    IsPlayerWorking = state;
    OnIsWorkingSet.Raise(state);
}

void CharacterAnimator::SetThinking(float value) { SetFloat(kThinking, value); }
void CharacterAnimator::SetSpeedMultiplier(float value) { SetFloat(kSpeedMultiplier, value); }
void CharacterAnimator::SetAnimationSpeed(float value) { SetFloat(kAnimSpeed, value); }
void CharacterAnimator::SetWorkIndex(int index) { animator->SetInt(kWorkIndex, index); }
void CharacterAnimator::SetEquipmentType(int type) { animator->SetInt(kEquipmentType, type); }
void CharacterAnimator::SetSickType(int type) { animator->SetInt(kSickType, type); }
void CharacterAnimator::SetSicknessTrigger() { SetTrigger(kChangeSickness); }
void CharacterAnimator::SetBlast() { SetTrigger(kBlast); }
void CharacterAnimator::SetCarrying(bool state) { SetBool(GetAnimationId(Params::IsCarrying), state); }
void CharacterAnimator::SetMoping(bool state) { SetBool(GetAnimationId(Params::IsMoping), state); }
void CharacterAnimator::SetMopping(bool state) { SetBool(kMopping, state); }
void CharacterAnimator::SetMining(bool state) { SetBool(GetAnimationId(Params::IsMining), state); }
void CharacterAnimator::SetAttacking(bool state) { SetBool(kIsAttacking, state); }
void CharacterAnimator::SetFight(bool state) { SetBool(kIsFighting, state); }
void CharacterAnimator::SetLockPicking(bool state) { SetBool(kIsLockPicking, state); }
void CharacterAnimator::SetTableCleanState(bool state) { SetBool(kIsCleaningTable, state); }
void CharacterAnimator::SetCrawling(bool state) { SetBool(kIsCrawling, state); }
void CharacterAnimator::SetDiceRolling(bool state) { SetBool(kIsDiceRolling, state); }

void CharacterAnimator::SetClimbing(bool state) {
    // Clears layers left over from an earlier animation, such as mining, without a blend. It also
    // clears the climbing flag, so the flag has to be set after it.
    Reset();
    SetBool(kIsClimbing, state);
}

void CharacterAnimator::Reset() {
    SetBool(kIsClimbing, false);
    // A duration of 0 skips the blend.
    LowerLayers(0);
}

void CharacterAnimator::RaiseLayers(std::string_view key) {
    // The blend time comes from the player settings for every character, and the target weight is
    // 1.
    animationWeightController->SetTriggerAndWeight(*animator, key, Settings().animationBlendDuration,
                                                   GetObject().InstanceId(), 1);
}

void CharacterAnimator::LowerLayers(float duration) {
    animationWeightController->SetDefaultWeight(*animator, GetObject().InstanceId(), duration);
}

void CharacterAnimator::SetWon() {
    // The trigger alone would not raise the layers, so the fight key is applied first.
    SetFightAnimation();
    SetTrigger(GetAnimationId(Params::Won));
}

void CharacterAnimator::SetLost() {
    SetFightAnimation();
    SetTrigger(GetAnimationId(Params::Lost));
}

void CharacterAnimator::SetFightAnimation() { RaiseLayers("Fight"); }
void CharacterAnimator::SetEatingAnimation() { RaiseLayers("Eating"); }

void CharacterAnimator::Attack(int attackCount) {
    // One key serves both the weights and the trigger, so a new attack needs an entry in the
    // weight controller and a trigger of the same name in the animator.
    const std::string_view key = FightAnimationData::GetAttackIndex(attackCount);
    RaiseLayers(key);
    SetTrigger(key);
}

void CharacterAnimator::PlayFightSequenceAnim(bool isKick, bool isAction) {
    const PlayerFightSequenceData& data = isKick ? Settings().kickSequenceData : Settings().punchSequenceData;
    // Fades straight to a state and leaves the layer weights alone, so a caller that needs the
    // fight layers raises them separately.
    animator->CrossFade(isAction ? data.actionAnimationId : data.reactionAnimationId, kClipFade);
}

void CharacterAnimator::SetMiningAnimation(LookDirection direction, bool useLadder, MineToolType toolType,
                                           int frontIndex) {
    const std::string key = MiningAnimationData::GetAnimationKey(direction, useLadder, toolType, frontIndex);
    SetTrigger(key);
    RaiseLayers(key);
    // Digging down on foot is the one case that drops the legs layer. It is written directly to
    // the animator, past the weight controller, and comes after RaiseLayers because that call
    // deals with the weights for the whole key.
    if (direction == LookDirection::Down && !useLadder) animator->SetLayerWeight(kDigLegsLayer, 0);
}

void CharacterAnimator::SetLadderAnimation(bool useLadder, bool useSlip) {
    const std::string key = MiningAnimationData::GetLadderAnimationKey(useLadder, useSlip);
    // A slip changes only the layer weights and fires no trigger.
    if (!useSlip) SetTrigger(key);
    RaiseLayers(key);
    // On the ladder the digging layer is silenced, while the ladder layer below goes to full
    // weight whichever flags are passed.
    if (useLadder) animator->SetLayerWeight(kDigLayer, 0);
    animator->SetLayerWeight(kLadderLayer, 1);
}

void CharacterAnimator::SetBehavioursAnimation(const engine::AnimationClip& clip, std::string_view layerId,
                                               AccessoryType accessoryType) {
    // Nothing in this class hides the accessory when the clip ends or the layers are reset, so the
    // caller has to switch it off through SetAccessoryState.
    SetAccessoryState(accessoryType, true);
    SetBehavioursAnimation(clip, kClipFade);
    RaiseLayers(layerId);
}

void CharacterAnimator::SetBehavioursAnimation(const engine::AnimationClip& clip, float duration) {
    // The clip's name doubles as the name of the animator state, so the two must match. Layer
    // weights are not touched, which lets a routine move from clip to clip under layers it has
    // already raised.
    animator->CrossFade(clip.Name(), duration);
}

void CharacterAnimator::SetBehavioursAnimationInstant(const engine::AnimationClip& clip, std::string_view layerId) {
    // Only the clip starts without a fade; the layers still blend in over the time from the
    // settings.
    animator->Play(clip.Name());
    RaiseLayers(layerId);
}

void CharacterAnimator::CrossFadeDefault(float duration) { animator->CrossFade(idleClip->Name(), duration); }

void CharacterAnimator::ResetAnimationLayers(bool instant) {
    // A reset that arrives during a block is dropped, not postponed, and isLooping keeps its
    // value, so a repeating behaviour carries on.
    if (_resetDisabled) return;
    isLooping = false;
    // The instant flag affects the layers only; the body still takes 0.25 seconds to fade to idle.
    CrossFadeDefault(kIdleFade);
    LowerLayers(instant ? 0 : Settings().animationBlendDuration);
}

// Returns at once, and the block runs out in the background. Disabling the component lifts it
// early.
void CharacterAnimator::AnimatorResetRoutine(float duration) { StartRoutine(BlockResets(duration)); }

engine::Routine CharacterAnimator::BlockResets(float duration) {
    _resetDisabled = true;
    co_await engine::Seconds(duration);
    _resetDisabled = false;
}

void CharacterAnimator::SetAccessoryState(AccessoryType type, bool state) {
    for (const auto& accessory : accessories) {
        // No early exit, so several accessories of one type switch together, and a type that is
        // not in the list does nothing.
        if (accessory->type == type) accessory->SetModelState(state);
    }
}

void CharacterAnimator::UseAccessoryAction(AccessoryType type, bool state) {
    for (const auto& accessory : accessories) {
        if (accessory->type == type) accessory->Action(state);
    }
}

void CharacterAnimator::DisableAllAccessories() {
    // Goes through Action, like UseAccessoryAction, and not through the model state that
    // SetAccessoryState sets.
    for (const auto& accessory : accessories) accessory->Action(false);
}

void CharacterAnimator::UseAnimationParticle(AnimationParticleType type) {
    for (const auto& particle : animationParticles) {
        if (particle->type == type) return particle->PlayParticle();
    }
}

void CharacterAnimator::StopAnimationParticle(AnimationParticleType type) {
    for (const auto& particle : animationParticles) {
        if (particle->type == type) particle->StopParticle();
    }
}

void CharacterAnimator::PlaySound(const std::string& id, float delay) {
    if (id.empty()) return;
    engine::tween::DelayedCall(this, delay,
                               [this, id] { SoundManager::Instance()->PlaySound(id, GetTransform().Position()); });
}

}  // namespace game
