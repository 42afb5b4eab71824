/*
 * Gets characters about in two ways: long walks go through the nav agent, and getting onto or off
 * a spot goes through tweens lasting SnapDuration. MoveTo runs MoveRoutine and keeps its handle in
 * moveRoutine, which StopMoveRoutine uses to break the walk off. The tweened moves share JumpTo,
 * SlideTo and TurnTo, and differ in when the agent is switched and which tween carries the
 * callback. Stats are read by InitProperties, at the start and again through LoadData after an
 * upgrade.
 */
#include "idle/characters/character_brain_base.h"

#include <stdexcept>

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigidbody.h"
#include "foundation/extensions/vector_extensions.h"
#include "foundation/states/game_state_invoker.h"
#include "idle/appearance/appearance_attribute_group.h"
#include "idle/appearance/appearance_loader.h"
#include "idle/appearance/character_customization.h"
#include "idle/characters/character.h"
#include "idle/characters/character_animator.h"
#include "idle/economy/character_persist_data_helper.h"
#include "idle/stacks/idle_stack.h"
#include "idle/upgrades/upgrade_listener.h"
#include "presentation/animation/behaviour_animations_asset.h"
#include "prison/npc/prison_interactable_object.h"

namespace game {
namespace {

namespace tween = engine::tween;
using VectorExtensions::WithY;

// Compared with a squared length, so a walk counts as arrived within about 0.55 units, the root of
// 0.3.
constexpr float kArrivalSqrDistance = 0.3f;
constexpr float kJumpPower = 0.5f;
constexpr float kMeshSearchRadius = 5;
constexpr float kWideRadius = 0.5f;
constexpr float kNarrowRadius = 0.05f;

engine::Ref<UpgradeListenerContainer> UpgradesOf(engine::Ref<CharacterPersistDataHelper> helper) {
    return helper ? helper->upgradeListenerContainer : nullptr;
}

}  // namespace

// Subscribes LoadData, which calls the virtual InitProperties, so an upgrade also runs a
// subclass's version. Without a helper there is nothing to follow.
void CharacterBrainBase::OnEnable() {
    if (const auto upgrades = UpgradesOf(characterPersistDataHelper)) {
        upgrades->onUpgraded.Add(this, &CharacterBrainBase::LoadData);
    }
}

void CharacterBrainBase::OnDisable() {
    if (const auto upgrades = UpgradesOf(characterPersistDataHelper)) {
        upgrades->onUpgraded.Remove(this, &CharacterBrainBase::LoadData);
    }
}

void CharacterBrainBase::OnStart() {
    if (!selfInitDisabled) InitProperties();
}

void CharacterBrainBase::InitProperties() {
    LoadPersistData();
    GetDefaultAgentSpeed();
    if (stacker) stacker->ChangeStack();
    if (stackerBack) stackerBack->ChangeStack();
}

void CharacterBrainBase::LoadPersistData() {
    if (!characterPersistDataHelper) return;
    // Each read replaces the old object, so a reference from PersistData must not be kept across
    // an upgrade.
    _persistData = std::make_shared<CharacterPersistData>(characterPersistDataHelper->GetPersistData());
}

const CharacterPersistData& CharacterBrainBase::PersistData() const {
    if (!_persistData) throw std::logic_error("the character's stats have not been read yet");
    return *_persistData;
}

// Copies whatever speed the agent has at the moment of the call, and InitProperties makes that
// call again on every upgrade.
void CharacterBrainBase::GetDefaultAgentSpeed() { defaultAgentSpeed = agent->speed; }

CharacterCustomization& CharacterBrainBase::GetAppearance() {
    CharacterCustomization& model = appearanceAttributeGroup->GetCustomCustomization();
    characterAnimator = model.characterAnimator;

    engine::Transform& pose = model.GetTransform();
    // The parent is set before the local pose, because the zero offset and identity rotation are
    // meant relative to characterModelParent.
    pose.SetParent(characterModelParent);
    pose.SetLocalRotation(engine::kIdentity);
    pose.SetLocalPosition(engine::kZero);

    LoadIAPSkin(model);
    return model;
}

void CharacterBrainBase::LoadIAPSkin(CharacterCustomization& model) const {
    AppearanceLoader::LoadIAPSkin(model, skinProperty);
}

// Listeners hear of changes only, while the character is told on every call. Two SetWalking(true)
// in a row from standing raise the event once but pass false to SetCharacterInputStop twice.
void CharacterBrainBase::SetWalking(bool state) {
    if (std::exchange(isWalking, state) != state) onMovementChanged.Raise(state);
    character->SetCharacterInputStop(!state);
}

void CharacterBrainBase::StopRigidbody() {
    rigid->SetVelocity(engine::kZero);
    rigid->SetAngularVelocity(engine::kZero);
}

// With stop false the earlier walk keeps running but its handle is overwritten, so StopMoveRoutine
// then reaches only the newer one.
void CharacterBrainBase::MoveTo(engine::Vector3 position, float delay, Action onReached, Action onMovementStarted,
                                bool stop) {
    if (stop) StopMoveRoutine();
    // A walk that arrives at once may have started the next one, whose handle must not be lost.
    const auto walk = StartRoutine(MoveRoutine(position, delay, std::move(onReached), std::move(onMovementStarted)));
    if (walk) moveRoutine = walk;
}

// Waits out the delay, puts the character at the target's height, then polls the distance each
// frame until it arrives. A target that the agent cannot get near keeps the loop going until
// StopMoveRoutine ends it.
engine::Routine CharacterBrainBase::MoveRoutine(engine::Vector3 position, float delay, Action onReached,
                                                Action onMovementStarted) {
    if (delay > 0) co_await engine::Seconds(delay);

    // The target's height brings a character down from a bunk or a bench before it sets off.
    SetAgentState(true);
    const engine::Vector3 start = WithY(GetTransform().Position(), position.y);
    // Also kills tweens on the character, so that an unfinished snap or jump cannot pull it away
    // from the walk.
    WarpAgent(start);
    GetTransform().SetPosition(start);
    if (onMovementStarted) onMovementStarted();
    agent->SetDestination(position);

    // Height is left out of the distance. An offset of (0.5, 2, 0.2) gives 0.25 + 0.04 = 0.29,
    // which is not above 0.3, so the character has arrived.
    while (engine::SqrLength(WithY(GetTransform().Position() - position, 0)) > kArrivalSqrDistance) {
        co_await engine::EndOfFrame();
    }
    if (onReached) onReached();
}

// The stopped walk's onReached is not called. The path is cleared only on an enabled agent, and
// the handle is emptied so that a second call does nothing.
void CharacterBrainBase::StopMoveRoutine() {
    if (!moveRoutine) return;
    if (agent->Enabled()) agent->ResetPath();
    StopRoutine(std::exchange(moveRoutine, {}));
}

// Frees the spot for others but leaves myInteractableObject set, so StopToSnap can still find the
// way off it.
void CharacterBrainBase::ResetTask() {
    SetInteractableTaken(false);
    StopMoveRoutine();
}

// The order matters, because SetInteractableTaken acts on whatever myInteractableObject holds: the
// old spot is released before the swap and the new one taken after it. A null spot just releases
// the old one.
void CharacterBrainBase::SetInteractable(engine::Ref<PrisonInteractableObject> spot) {
    SetInteractableTaken(false);
    myInteractableObject = spot;
    SetInteractableTaken(true);
}

void CharacterBrainBase::SetInteractableTaken(bool state) {
    if (!myInteractableObject) return;
    state ? myInteractableObject->SetTaken(GetObject()) : myInteractableObject->SetUnTaken(GetObject());
}

void CharacterBrainBase::StopToSnap() {
    if (!myInteractableObject) return;
    tween::KillOf(GetTransform());
    // MoveOut switches the agent back on at its end. A spot that has a snapPoint must have a
    // navmeshPoint too, as it is dereferenced unchecked.
    if (myInteractableObject->snapPoint) MoveOut(*myInteractableObject->navmeshPoint, true);
}

// Leaves the agent as it is, unlike the moves below. onComplete runs before the invoker is
// lowered, so it still sees the snap state active.
void CharacterBrainBase::Snap(const engine::Transform& target, Action onComplete) {
    if (snapInvoker) snapInvoker->SetActiveState(true);
    tween::Move(GetTransform(), target.Position(), SnapDuration).OnComplete(this, [this, onComplete] {
        if (onComplete) onComplete();
        if (snapInvoker) snapInvoker->SetActiveState(false);
    });
    TurnTo(target);
}

void CharacterBrainBase::JumpIn(const engine::Transform& target, Action onComplete) {
    SetAgentState(false);
    JumpTo(target);
    // The callback hangs on the turn, which starts after the jump and lasts just as long.
    TurnTo(target).Id(GetObject()).OnComplete(this, std::move(onComplete));
}

// The callback hangs on the jump and the agent's switch on the turn, so onComplete should not
// count on an enabled agent as it can in MoveOut.
void CharacterBrainBase::JumpOut(const engine::Transform& target, Action onComplete) {
    JumpTo(target).OnComplete(this, std::move(onComplete));
    TurnTo(target).Id(GetObject()).OnComplete(this, [this] { SetAgentState(true); });
}

void CharacterBrainBase::MoveIn(const engine::Transform& target, bool doLook, Action onComplete) {
    SetAgentState(false);
    SlideTo(target, doLook).OnComplete(this, std::move(onComplete));
}

void CharacterBrainBase::MoveOut(const engine::Transform& target, bool doLook, Action onComplete) {
    SlideTo(target, doLook).OnComplete(this, EnableAgentThen(std::move(onComplete)));
}

void CharacterBrainBase::LookAtTarget(const engine::Transform& target, Action onComplete) {
    SetAgentState(false);
    tween::LookAt(GetTransform(), target.Position(), SnapDuration)
        .OnComplete(this, EnableAgentThen(std::move(onComplete)));
}

engine::Tween CharacterBrainBase::JumpTo(const engine::Transform& target) {
    return tween::Jump(GetTransform(), target.Position(), kJumpPower, 1, SnapDuration).Id(GetObject());
}

// Returns the move, not the turn, so a caller's OnComplete follows the change of position even
// when doLook is false.
engine::Tween CharacterBrainBase::SlideTo(const engine::Transform& target, bool doLook) {
    // The turn comes first, so that it is complete when the move reports its end.
    if (doLook) TurnTo(target).Id(GetObject());
    return tween::Move(GetTransform(), target.Position(), SnapDuration).Id(GetObject());
}

engine::Tween CharacterBrainBase::TurnTo(const engine::Transform& target) {
    return tween::Rotate(GetTransform(), target.EulerAngles(), SnapDuration);
}

// Switches the agent on before the callback, which may therefore start a walk straight away. The
// callback is moved into the closure because it runs only after the calling method has returned.
CharacterBrainBase::Action CharacterBrainBase::EnableAgentThen(Action onComplete) {
    return [this, onComplete = std::move(onComplete)] {
        SetAgentState(true);
        if (onComplete) onComplete();
    };
}

void CharacterBrainBase::WarpAgent(const engine::Transform& target) { WarpAgent(target.Position()); }

// Tweens are killed first, or they would drag the character off again. The agent is off while its
// transform is set, and ends up on even if it was off before. This bypasses the virtual
// SetAgentState.
void CharacterBrainBase::WarpAgent(engine::Vector3 position) {
    tween::KillOf(GetTransform());
    agent->SetEnabled(false);
    agent->GetTransform().SetPosition(position);
    agent->SetEnabled(true);
}

void CharacterBrainBase::WrapClosestPoint() {
    SetAgentState(true);
    if (agent->IsOnMesh()) return;
    const auto nearest = engine::Navigation::SamplePosition(agent->GetTransform().Position(), kMeshSearchRadius);
    // If no mesh lies within the search radius, the agent is warped to the character's own
    // position instead.
    agent->Warp(nearest.value_or(GetTransform().Position()));
}

void CharacterBrainBase::SetAgentStopped(bool state, bool resetPath) {
    // A request made while the agent is off is dropped, not remembered for when it comes back on.
    if (!agent->IsActiveAndEnabled()) return;
    agent->SetStopped(state);
    if (resetPath) agent->ResetPath();
}

void CharacterBrainBase::SetAgentState(bool state) { agent->SetEnabled(state); }
void CharacterBrainBase::SetAgentRadius(bool state) { agent->radius = state ? kWideRadius : kNarrowRadius; }

// Blends towards the share of full speed in use. At velocity 2 and speed 4 the target is 0.5; with
// a rate of 25 and a frame of 0.02 s, half the gap closes, so 0 becomes 0.25 and then 0.375. A
// speed of zero gives target 0 rather than a division by zero.
void CharacterBrainBase::SetMagnitudeNavmesh() {
    const float target = agent->speed > 0 ? engine::Length(agent->Velocity()) / agent->speed : 0;
    _currentMagnitude = engine::Lerp(_currentMagnitude, target, engine::Time::Delta() * magnitudeLerpSpeed);
    if (characterAnimator) characterAnimator->SetMagnitude(_currentMagnitude);
}

void CharacterBrainBase::SetClimbSpeed(float speed) { characterAnimator->SetFloat("ClimbSpeed", speed); }

// The base plays nothing and ends after a frame; subclasses override it with their own behaviour.
engine::Routine CharacterBrainBase::BehaviourRoutine(BehaviourAnimationData, engine::Ref<PrisonInteractableObject>) {
    co_await engine::NextFrame();
}

// Animation layers are reset only if a behaviour routine was stored, so calling this on an idle
// character leaves its layers alone.
void CharacterBrainBase::StopBehaviourAnimation() {
    if (!behaviourRoutine) return;
    StopRoutine(std::exchange(behaviourRoutine, {}));
    characterAnimator->ResetAnimationLayers(false);
}

}  // namespace game
