/*
 * Drives an NPC through a chain of tasks: the current container decides the kind of task, the
 * agent walks to a spot or stays put, the model is moved into place, and a coroutine plays the
 * clips. When a behaviour that does not loop ends, it loads the state again and the chain goes on;
 * a looping one holds until something clears it. The steps hand over to one another through
 * callbacks, so old movements, tweens and routines have to be ended before a new task begins. The
 * day-based kind swaps the container and restarts the chain when the day changes.
 */
#include "prison/npc/base_npc.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "foundation/extensions/list_extensions.h"
#include "foundation/movement/agent_movement_magnitude_setter.h"
#include "foundation/movement/navmesh_movement_controller.h"
#include "foundation/settings/game_settings.h"
#include "idle/appearance/appearance_attribute_group.h"
#include "idle/appearance/appearance_loader.h"
#include "idle/appearance/character_customization.h"
#include "idle/characters/character_animator.h"
#include "presentation/animation/behaviour_animations_asset.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/npc/behaviour_loop.h"
#include "prison/npc/object_id_pair_handler.h"
#include "prison/npc/prison_interactable_object.h"
#include "prison/npc/task_cycle.h"

namespace game {
namespace {

namespace tween = engine::tween;

// For the holder's move onto the snap point; the step before it, onto the navigation point, takes
// its duration from the settings.
constexpr float kSettleDuration = 0.4f;
constexpr float kCrossFade = 0.15f;

const NpcSettings& Settings() { return GameSettings::Current()->npcSettings; }

}  // namespace

// In list order the index wraps: with three types and index 2 it returns the third and goes back
// to 0. On an empty list `at` throws before the modulo could divide by zero.
BehaviourAnimationType NpcActionContainer::GetBehaviour() {
    if (typeListRandomized) return KelvoStudio::ListExtensions::RandomElement(behaviourTypes);
    const BehaviourAnimationType type = behaviourTypes.at(_behaviourIndex);
    _behaviourIndex = (_behaviourIndex + 1) % behaviourTypes.size();
    return type;
}

float NpcActionContainer::MovementDelay() const { return useMovementDelay ? Settings().MovementDelay() : 0; }

CharacterAnimator& BaseNpc::Animator() const { return *customization->characterAnimator; }

// The customization comes first, because the animator that the other two steps use belongs to it.
void BaseNpc::Init() {
    customization =
        AppearanceLoader::GetAppearance(appearanceAttributeHandler->AppearanceAttributeGroup(), parent, skinProperty);
    agentMagnitudeSetter->Init(Animator().animator, navmeshMovementController->Agent());
    Animator().SetAnimationSpeed(Settings().RandomAnimationSpeed());
}

// Tasks.

void BaseNpc::LoadCurrentState(bool animated, float delay) {
    ExecuteTask(animated, delay);
    // Held back only for an animated start with `openItemsOnReach`, where `SettleOn` equips the
    // items on arrival.
    if (!animated || !Container().openItemsOnReach) ExecuteObjectsRoutine(delay);
}

void BaseNpc::ExecuteTask(bool animated, float delay) {
    // Ends a snap still running on either transform, so that it cannot pull against the moves of
    // the new task.
    tween::CompleteOf(GetTransform());
    tween::CompleteOf(*parent);
    // Lines the holder up with the NPC itself, as no return tween runs in this case.
    if (!animated) SetTransform(*parent, GetTransform());

    NpcActionContainer& container = Container();
    if (!container.resetAnimationLayerDisabled) Animator().ResetAnimationLayers();

    const TaskActionType type = container.taskActionType;
    // Tested before the plain combined case: with `executeActionOnce` the first run goes to the
    // spot and sets the flag below, and later runs land here and play a listed behaviour in place.
    if (type == TaskActionType::TypeList || ExecuteActionOnce(container, TaskActionType::Combined)) {
        PlayListedBehaviour();
    } else if (type == TaskActionType::Combined) {
        PlayInteractablePointBehaviour(animated, true, container.GetBehaviour(), delay);
    } else if (type == TaskActionType::InteractablePoint) {
        // `Idle1` is only a filler: with `overrideType` false the spot's own type is used.
        PlayInteractablePointBehaviour(animated, false, BehaviourAnimationType::Idle1, delay);
    } else {
        throw std::out_of_range("The NPC has no known kind of task.");
    }
    if (container.executeActionOnce) actionExecutedOnce = true;
}

bool BaseNpc::ExecuteOnce(const NpcActionContainer& container) const {
    return container.executeActionOnce && actionExecutedOnce;
}

bool BaseNpc::ExecuteActionOnce(const NpcActionContainer& container, TaskActionType type) const {
    return container.taskActionType == type && ExecuteOnce(container);
}

void BaseNpc::PlayListedBehaviour() { StartBehaviour(Container().GetBehaviour()); }

// An animated start first brings the holder back to its local origin and starts the task from the
// callback. `delay` then serves twice, as the length of that return and as the wait before the
// walk.
void BaseNpc::PlayInteractablePointBehaviour(bool animated, bool overrideType, BehaviourAnimationType type,
                                             float delay) {
    if (!animated) return StartTask(false, overrideType, type, delay);
    RevertSnapping(
        *parent, [=, this] { StartTask(true, overrideType, type, delay); }, delay);
}

void BaseNpc::StartTask(bool animated, bool overrideType, BehaviourAnimationType type, float delay) {
    const auto spot = taskCycle->GetTask().InteractableObject(*interactableObjectUser);
    // Goes before the warp and the new walk, so that an old `onReached` cannot settle the NPC on
    // its former spot.
    ClearMovements();
    // The warp does not replace the walk: `MoveTo` still runs, and its `onReached` does the
    // settling.
    if (!animated) navmeshMovementController->Warp(spot->snapPoint ? *spot->snapPoint : *spot->navmeshPoint);
    StartBehaviour(spot, overrideType, type, delay);
}

void BaseNpc::StartBehaviour(BehaviourAnimationType type) {
    // Has to come first, since it sets `hasBehaviour` back to false.
    ClearBehaviours();
    hasBehaviour = true;
    PlayBehaviour(behaviours->GetAnimationData(type));
}

void BaseNpc::StartBehaviour(engine::Ref<PrisonInteractableObject> spot, bool overrideType, BehaviourAnimationType type,
                             float delay) {
    ClearBehaviours();
    StartMovementTask(behaviours->GetAnimationData(overrideType ? type : spot->type), spot, delay);
    hasBehaviour = true;
}

void BaseNpc::StartMovementTask(const BehaviourAnimationData& data, engine::Ref<PrisonInteractableObject> spot,
                                float delay) {
    NavmeshMovementData walk;
    walk.position = spot->navmeshPoint->Position();
    walk.delay = delay;
    walk.onMovementStarted = [this] { OnMovementStarted(); };
    // Runs after this call has returned, so it keeps its own copies of the data and the spot.
    walk.onReached = [this, data, spot] { SettleOn(data, spot); };
    navmeshMovementController->MoveTo(std::move(walk));
}

// Makes two snaps in a row: the NPC onto the navigation point, then, from that callback, the
// holder onto the snap point. The clips start only after the last one; a spot without a snap point
// skips the second.
void BaseNpc::SettleOn(const BehaviourAnimationData& data, engine::Ref<PrisonInteractableObject> spot) {
    if (Container().openItemsOnReach) LoadObjects();
    navmeshMovementController->SetAgentState(false);

    const auto takePose = [this, data, spot] {
        if (!spot->snapPoint) return PlayBehaviour(data);
        const auto play = [this, data] { PlayBehaviour(data); };
        Snap(*parent, *spot->snapPoint, play, kSettleDuration);
    };
    Snap(GetTransform(), *spot->navmeshPoint, takePose, Settings().snapDuration);
}

void BaseNpc::PlayBehaviour(const BehaviourAnimationData& data) {
    StopRoutine(_behaviourRoutine);
    _behaviourRoutine = StartRoutine(BehaviourRoutine(data));
}

// Takes the data by value, because the coroutine goes on reading it after its waits, when the
// caller's reference may be gone.
engine::Routine BaseNpc::BehaviourRoutine(BehaviourAnimationData data) {
    for (const engine::ClipPtr& clip : data.animationChain) {
        Animator().SetBehavioursAnimation(*clip, kCrossFade);
        co_await engine::Seconds(CharacterAnimator::GetClipLength(*clip, data.speed));
    }

    // Both the behaviour and the container must allow looping. The container is asked only now,
    // after the chain has played.
    Animator().isLooping = data.isLooping && Container().loopingEnabled;
    if (Animator().isLooping) {
        // This branch never reaches `OnBehaviourFinished`, so the NPC stays with the behaviour
        // until a new state is loaded from elsewhere.
        co_await LoopLastClip(Animator(), data);
        co_return;
    }
    // Cleared before the callback, which loads the next task and may set it to true again.
    hasBehaviour = false;
    OnBehaviourFinished();
}

void BaseNpc::ClearMovements() { navmeshMovementController->ClearAllMovements(); }

void BaseNpc::ClearBehaviours() {
    StopRoutine(std::exchange(_behaviourRoutine, {}));
    hasBehaviour = false;
    // `LoopLastClip` goes on only while this holds.
    Animator().isLooping = false;
}

void BaseNpc::ClearAllTasks() {
    // The snaps carry callbacks that start tasks and poses, so they have to go along with the walk
    // and the clips.
    tween::KillOf(GetTransform());
    tween::KillOf(*parent);
    ClearMovements();
    ClearBehaviours();
}

// Equipment.

void BaseNpc::ExecuteObjectsRoutine(float delay) {
    // Only the latest request counts. Its items are read after the wait, from the container in
    // force by then.
    StopRoutine(_objectsRoutine);
    _objectsRoutine = StartRoutine(ObjectsRoutine(delay));
}

engine::Routine BaseNpc::ObjectsRoutine(float delay) {
    co_await engine::Seconds(delay);
    LoadObjects();
}

void BaseNpc::LoadObjects() { customization->objectIdPairHandler->EquipItems(Container().items); }

// Snaps.

void BaseNpc::Snap(engine::Transform& main, const engine::Transform& target, Action onComplete, float duration) {
    // An earlier snap of the same transform is finished first, so that two do not fight over it.
    // The callback hangs on the rotation, which lasts as long as the move.
    tween::CompleteOf(main);
    tween::Jump(main, target.Position(), 0, 1, duration);
    tween::RotateTo(main, target.Rotation(), duration).OnComplete(this, std::move(onComplete));
}

void BaseNpc::RevertSnapping(engine::Transform& main, Action onComplete, float duration) {
    tween::LocalJump(main, engine::kZero, 0, 1, duration);
    tween::LocalRotate(main, engine::kZero, duration).OnComplete(this, std::move(onComplete));
}

void BaseNpc::RevertSnappingInstant(engine::Transform& main) {
    // A tween left running would overwrite the pose set below.
    tween::KillOf(main);
    main.SetLocalPosition(engine::kZero);
    main.SetLocalRotation(engine::kIdentity);
}

void BaseNpc::SetTransform(engine::Transform& main, const engine::Transform& target) {
    main.SetPositionAndRotation(target.Position(), target.Rotation());
}

// Day and night.

NpcActionContainer& DayBasedNpc::Container() {
    // Decided on each call, so code that asks again after a wait gets the container of that
    // moment.
    return DayBasedTaskCycle::IsNight() ? actionContainerNight : actionContainer;
}

void DayBasedNpc::OnEnable() {
    if (Settings().OverrideDaySystem()) {
        NpcSettings::OnDayChanged.Add(this, &DayBasedNpc::LoadDayStates);
    } else {
        DayCycleManager::onDayChanged.Add(this, &DayBasedNpc::LoadDayStates);
    }
}

void DayBasedNpc::OnDisable() {
    // Removed from both, as the setting may have changed since `OnEnable` chose one.
    NpcSettings::OnDayChanged.Remove(this, &DayBasedNpc::LoadDayStates);
    DayCycleManager::onDayChanged.Remove(this, &DayBasedNpc::LoadDayStates);
}

void DayBasedNpc::LoadDayStates() {
    // Lets a combined task with `executeActionOnce` go to a spot again in the new shift.
    actionExecutedOnce = false;
    ClearAllTasks();
    if (Container().revertParentInstant) RevertSnappingParentInstant();
    if (resetAnimationLayersOnDayChange) Animator().ResetAnimationLayers();
    // Animated, so the NPC walks from where it is instead of being warped to its spot.
    LoadCurrentState(true, Container().MovementDelay());
}

}  // namespace game
