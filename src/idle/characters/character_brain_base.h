#pragma once

#include <functional>
#include <memory>

#include "engine/world/component.h"
#include "idle/appearance/squid_skin_property.h"
#include "presentation/animation/behaviour_animation_type.h"

namespace engine {
class NavAgent;
class Rigidbody;
class Tween;
}  // namespace engine

namespace game {

class AppearanceAttributeGroup;
class Character;
class CharacterAnimator;
class CharacterCustomization;
class CharacterEffectHandler;
class CharacterPersistData;
class CharacterPersistDataHelper;
class GameStateInvoker;
class GameStateListener;
class IdleStack;
class PrisonInteractableObject;
struct BehaviourAnimationData;

/// The base of everybody who moves: the player, guards, inmates, customers and workers. It owns the agent, the stacks
/// and the look, and offers the ways to walk to a point and to get onto and off a spot.
class CharacterBrainBase : public engine::Component {
public:
    /// Any of these callbacks may be empty.
    using Action = std::function<void()>;

    engine::Event<bool> onMovementChanged;

    // Authored.
    engine::Ref<engine::Transform> characterModelParent;
    engine::Ref<CharacterPersistDataHelper> characterPersistDataHelper;
    engine::Ref<CharacterEffectHandler> characterEffectHandler;
    engine::Ref<engine::NavAgent> agent;
    /// Raised while a Snap runs; optional.
    engine::Ref<GameStateInvoker> snapInvoker;
    engine::Ref<GameStateListener> movementActiveListener;
    engine::Ref<engine::Rigidbody> rigid;
    float defaultAgentSpeed = 0;
    SquidSkinProperty skinProperty = SquidSkinProperty::None;
    engine::Ref<IdleStack> stacker;
    engine::Ref<IdleStack> stackerBack;
    engine::Ref<Character> character;
    /// GetAppearance replaces it with that of the new model.
    engine::Ref<CharacterAnimator> characterAnimator;
    /// The character's owner calls InitProperties instead.
    bool selfInitDisabled = false;
    engine::Ref<AppearanceAttributeGroup> appearanceAttributeGroup;
    float magnitudeLerpSpeed = 25;
    float DistanceOffset = 0;
    /// How long every snap, jump, slide and look takes.
    float SnapDuration = 0.3f;
    /// The spot in use. Change it with SetInteractable.
    engine::Ref<PrisonInteractableObject> myInteractableObject;

    engine::Ref<IdleStack> Stacker() const { return stacker; }
    /// The stats that InitProperties read. Throws before that.
    const CharacterPersistData& PersistData() const;
    bool HasPersistData() const { return _persistData != nullptr; }
    bool IsWalking() const { return isWalking; }
    bool CustomSnapping() const { return customSnapping; }
    bool HasBehaviour() const { return hasBehaviour; }
    bool HasEventAnim() const { return hasEventAnim; }

    /// Reads the stats and fits the stacks to them. Runs again whenever one of the character's upgrades is bought.
    virtual void InitProperties();
    void LoadData() { InitProperties(); }
    void GetDefaultAgentSpeed();

    /// Builds a model from the appearance group and puts it on.
    virtual CharacterCustomization& GetAppearance();
    void LoadIAPSkin(CharacterCustomization& model) const;

    // Walking.
    void SetWalking(bool state);
    void StopRigidbody();
    /// Never gives up. Without `stop`, an earlier walk goes on waiting for its own arrival too.
    void MoveTo(engine::Vector3 position, float delay = 0, Action onReached = {}, Action onMovementStarted = {},
                bool stop = true);
    void StopMoveRoutine();
    /// Gives up the spot and the walk.
    void ResetTask();
    virtual void StopIfWalking(float /*delay*/) {}

    // Spots.
    virtual void SetInteractable(engine::Ref<PrisonInteractableObject> spot);
    void SetInteractableTaken(bool state);
    void SetInteractableUnTaken() { SetInteractableTaken(false); }
    /// Breaks off whatever move is under way, and steps off the spot.
    void StopToSnap();

    // Short tweened moves to a target's pose. "In" leaves the agent off; "Out" and the look switch it on at their end.
    void Snap(const engine::Transform& target, Action onComplete = {});
    void JumpIn(const engine::Transform& target, Action onComplete = {});
    void JumpOut(const engine::Transform& target, Action onComplete = {});
    virtual void MoveIn(const engine::Transform& target, bool doLook, Action onComplete = {});
    void MoveOut(const engine::Transform& target, bool doLook, Action onComplete = {});
    void LookAtTarget(const engine::Transform& target, Action onComplete = {});

    // The agent.
    void WarpAgent(const engine::Transform& target);
    void WarpAgent(engine::Vector3 position);
    /// Puts an agent that is off the mesh on its nearest point.
    void WrapClosestPoint();
    void SetAgentStopped(bool state, bool resetPath = false);
    virtual void SetAgentState(bool state);
    /// False lets the character squeeze past others.
    void SetAgentRadius(bool state);

    // Animation.
    /// One frame's step of the walk blend towards the agent's speed.
    void SetMagnitudeNavmesh();
    void SetClimbSpeed(float speed);
    virtual engine::Routine BehaviourRoutine(BehaviourAnimationData data, engine::Ref<PrisonInteractableObject> spot);
    virtual void StopBehaviourAnimation();
    virtual void SetBehaviour(BehaviourAnimationType /*type*/, bool /*isEvent*/) {}
    virtual void ApplyBlast(engine::Vector3 /*position*/, float /*force*/) {}

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    /// For a subclass that reads the stats in its own InitProperties.
    void LoadPersistData();
    /// The walk of MoveTo, for a routine that waits for it.
    engine::Routine MoveRoutine(engine::Vector3 position, float delay, Action onReached, Action onMovementStarted);

    // Shared with subclasses.
    bool customSnapping = false;
    BehaviourAnimationType lastBehaviour = BehaviourAnimationType::Idle1;
    BehaviourAnimationType currentBehaviour = BehaviourAnimationType::Idle1;
    engine::RoutineHandle behaviourRoutine;
    engine::RoutineHandle moveRoutine;
    float moveDelay = 0;
    bool isMoving = false;
    bool hasBehaviour = false;
    bool hasEventAnim = false;
    bool initialized = false;

private:
    engine::Tween JumpTo(const engine::Transform& target);
    engine::Tween SlideTo(const engine::Transform& target, bool doLook);
    engine::Tween TurnTo(const engine::Transform& target);
    Action EnableAgentThen(Action onComplete);

    std::shared_ptr<const CharacterPersistData> _persistData;
    bool isWalking = false;
    float _currentMagnitude = 0;
};

}  // namespace game
