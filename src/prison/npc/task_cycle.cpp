/*
 * Finds the spot for an NPC's task, settles whether it is night, and passes containers on through
 * a static event. An offer is raised once and not repeated, so a BasicTaskListener must be enabled
 * before the invoker wakes.
 */
#include "prison/npc/task_cycle.h"

#include "foundation/saving/persist_manager.h"
#include "foundation/settings/game_settings.h"
#include "prison/npc/interactable_object_container.h"

namespace game {

engine::Ref<PrisonInteractableObject> NpcTaskBehaviour::InteractableObject(InteractableObjectUser& user) const {
    return user.GetInteractable(*interactableObjectContainer);
}

void BasicTaskCycle::SetContainer(engine::Ref<InteractableObjectContainer> container) {
    taskBehaviour.interactableObjectContainer = container;
}

bool DayBasedTaskCycle::IsNight() {
    const NpcSettings& settings = GameSettings::Current()->npcSettings;
    // With the override on, the saved time of day is not consulted.
    return settings.OverrideDaySystem() ? settings.isNight : PersistManager::Instance()->IsNight();
}

void BasicTaskListener::OnEnable() { BasicTaskInvoker::OnTaskReady.Add(this, &BasicTaskListener::OnTaskReady); }
void BasicTaskListener::OnDisable() { BasicTaskInvoker::OnTaskReady.Remove(this, &BasicTaskListener::OnTaskReady); }

}  // namespace game
