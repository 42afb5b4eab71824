#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/world/component.h"
#include "idle/appearance/squid_skin_property.h"
#include "presentation/animation/behaviour_animation_type.h"

namespace game {

class AnimatorMagnitudeSetterUpdated;
class AppearanceAttributeHandler;
class BaseTaskCycle;
class BehaviourAnimationsAsset;
class CharacterAnimator;
class CharacterCustomization;
class InteractableObjectUser;
class NavmeshMovementController;
class PrisonInteractableObject;
struct BehaviourAnimationData;

enum class TaskActionType {
    /// Goes to a spot and plays the spot's behaviour.
    InteractablePoint,
    /// Plays listed behaviours where it stands.
    TypeList,
    /// Goes to a spot and plays a listed behaviour.
    Combined,
};

/// How an NPC goes about its tasks.
struct NpcActionContainer {
    TaskActionType taskActionType = TaskActionType::InteractablePoint;
    bool typeListRandomized = false;
    /// A combined task goes to a spot only the first time.
    bool executeActionOnce = false;
    bool loopingEnabled = false;
    bool resetAnimationLayerDisabled = false;
    /// Sets off a little after a change of day, so that not all go at once.
    bool useMovementDelay = false;
    bool openItemsOnReach = false;
    bool revertParentInstant = false;
    /// The ids of the equipment to show.
    std::vector<std::string> items;
    std::vector<BehaviourAnimationType> behaviourTypes;

    /// The next listed behaviour, or any.
    BehaviourAnimationType GetBehaviour();
    float MovementDelay() const;

private:
    size_t _behaviourIndex = 0;
};

/// A simple NPC: it walks to the spot that its task cycle names, settles there, plays a behaviour, and begins again.
/// Its agent stays on the spot's navigation point; only the model's holder moves onto the bench or the bed.
class BaseNpc : public engine::Component {
public:
    using Action = std::function<void()>;

    // Authored.
    /// Holds the model.
    engine::Ref<engine::Transform> parent;
    engine::Ref<BaseTaskCycle> taskCycle;
    engine::Ref<NavmeshMovementController> navmeshMovementController;
    engine::Ref<AppearanceAttributeHandler> appearanceAttributeHandler;
    engine::Ref<InteractableObjectUser> interactableObjectUser;
    engine::Ref<AnimatorMagnitudeSetterUpdated> agentMagnitudeSetter;
    engine::Ref<BehaviourAnimationsAsset> behaviours;
    NpcActionContainer actionContainer;
    SquidSkinProperty skinProperty = SquidSkinProperty::Custom;

    CharacterAnimator& Animator() const;
    bool HasBehaviour() const { return hasBehaviour; }
    virtual NpcActionContainer& Container() { return actionContainer; }

    /// Builds the look.
    void Init();

    // Tasks. One that is not animated begins on its spot.
    virtual void LoadCurrentState(bool animated, float delay);
    void ExecuteTask(bool animated, float delay);
    void PlayListedBehaviour();
    virtual void PlayInteractablePointBehaviour(bool animated, bool overrideType, BehaviourAnimationType type,
                                                float delay);
    void StartTask(bool animated, bool overrideType, BehaviourAnimationType type, float delay);
    /// Where it stands.
    void StartBehaviour(BehaviourAnimationType type);
    void StartBehaviour(engine::Ref<PrisonInteractableObject> spot, bool overrideType, BehaviourAnimationType type,
                        float delay);
    void StartMovementTask(const BehaviourAnimationData& data, engine::Ref<PrisonInteractableObject> spot, float delay);
    void OnBehaviourFinished() { LoadCurrentState(true, 0); }
    void ClearMovements();
    void ClearBehaviours();
    void ClearAllTasks();

    // Equipment.
    void ExecuteObjectsRoutine(float delay);
    virtual void LoadObjects();

    // Short moves of the NPC or of its model's holder.
    void Snap(engine::Transform& main, const engine::Transform& target, Action onComplete, float duration);
    void RevertSnapping(engine::Transform& main, Action onComplete, float duration);
    static void RevertSnappingInstant(engine::Transform& main);
    void RevertSnappingParentInstant() { RevertSnappingInstant(*parent); }
    static void SetTransform(engine::Transform& main, const engine::Transform& target);

protected:
    void OnCreate() override { Init(); }
    void OnStart() override { LoadCurrentState(false, 0); }
    virtual void OnMovementStarted() {}

    /// Whether the container's one action has been done.
    bool ExecuteOnce(const NpcActionContainer& container) const;
    bool ExecuteActionOnce(const NpcActionContainer& container, TaskActionType type) const;

    engine::Ref<CharacterCustomization> customization;
    bool hasBehaviour = false;
    bool actionExecutedOnce = false;

private:
    void SettleOn(const BehaviourAnimationData& data, engine::Ref<PrisonInteractableObject> spot);
    void PlayBehaviour(const BehaviourAnimationData& data);
    engine::Routine BehaviourRoutine(BehaviourAnimationData data);
    engine::Routine ObjectsRoutine(float delay);

    engine::RoutineHandle _behaviourRoutine;
    engine::RoutineHandle _objectsRoutine;
};

/// An NPC with one way of life by day and another by night.
class DayBasedNpc : public BaseNpc {
public:
    // Authored.
    NpcActionContainer actionContainerNight;
    bool resetAnimationLayersOnDayChange = true;

    NpcActionContainer& Container() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LoadDayStates();
};

}  // namespace game
