#pragma once

#include "engine/world/component.h"

namespace game {

class InteractableObjectContainer;
class InteractableObjectUser;
class PrisonInteractableObject;

/// Where an NPC does its task.
struct NpcTaskBehaviour {
    engine::Ref<InteractableObjectContainer> interactableObjectContainer;

    engine::Ref<PrisonInteractableObject> InteractableObject(InteractableObjectUser& user) const;
};

/// Tells an NPC what to do next.
class BaseTaskCycle : public engine::Component {
public:
    virtual NpcTaskBehaviour GetTask() const = 0;
};

class BasicTaskCycle : public BaseTaskCycle {
public:
    // Authored.
    NpcTaskBehaviour taskBehaviour;

    NpcTaskBehaviour GetTask() const override { return taskBehaviour; }
    void SetContainer(const NpcTaskBehaviour& task) { SetContainer(task.interactableObjectContainer); }
    void SetContainer(engine::Ref<InteractableObjectContainer> container);
};

class DayBasedTaskCycle : public BaseTaskCycle {
public:
    // Authored.
    NpcTaskBehaviour taskBehaviourDay;
    NpcTaskBehaviour taskBehaviourNight;

    NpcTaskBehaviour GetTask() const override { return IsNight() ? taskBehaviourNight : taskBehaviourDay; }
    /// The time of day as NPCs see it: the settings can override the saved one.
    static bool IsNight();
};

/// Offers a scene's spots, as it wakes, to NPCs that live in another scene.
class BasicTaskInvoker : public engine::Component {
public:
    inline static engine::Event<const NpcTaskBehaviour&> OnTaskReady;

    // Authored.
    NpcTaskBehaviour npcTaskBehaviour;

private:
    void OnCreate() override { OnTaskReady.Raise(npcTaskBehaviour); }
};

/// Hands what any BasicTaskInvoker offers to its cycle.
class BasicTaskListener : public engine::Component {
public:
    // Authored.
    engine::Ref<BasicTaskCycle> taskCycle;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTaskReady(const NpcTaskBehaviour& task) { taskCycle->SetContainer(task); }
};

}  // namespace game
