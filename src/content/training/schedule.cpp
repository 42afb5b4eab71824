/*
 * Puts the training schedule's controller into a scene as a level manager and wires it to the
 * shared list of trainings, the day-card panel and two flags.
 */
#include "content/training/schedule.h"

#include "content/flags.h"
#include "content/scenes/level.h"
#include "minigames/daily_training/daily_quest_controller.h"
#include "minigames/daily_training/daily_quest_references.h"
#include "minigames/daily_training/daily_quest_ui_handler.h"

namespace content {

game::DailyQuestController& AddDailyQuestController(engine::Scene& scene,
                                                    engine::Ref<game::DailyQuestReferences> references,
                                                    engine::Ref<game::DailyQuestUIHandler> panel) {
    auto& controller = AddLevelManager<game::DailyQuestController>(scene, "DailyQuestController");
    controller.references = references;
    controller.dailyQuestUIHandler = panel;
    engine::SceneObject& object = controller.GetObject();
    // Both invokers sit on the controller's own object, so they go when it goes and need no other
    // owner.
    controller.lockInvoker = flags::AddInvoker(object, "training_progress_lock");
    controller.completeInvoker = flags::AddInvoker(object, "trainings_done");
    return controller;
}

}  // namespace content
