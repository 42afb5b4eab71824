#pragma once

#include <string>

#include "engine/world/scene.h"

namespace game {
class DailyQuestController;
class DailyQuestReferences;
class DailyQuestUIHandler;
}  // namespace game

namespace content {

/// The trainings' schedule, for a level that offers trainings and for the training yard: a controller on a root of
/// its own, which ends with the level, with its lock flag ("training_progress_lock") and its flag for the finished
/// chain ("trainings_done").
///
/// Add it before the yard's station loader and reward panel, which ask it at their start whether a training is
/// ready. Its start initialises the day-card panel given here (or set later as `dailyQuestUIHandler`, before the
/// first frame) and loads the cards: they change only then, and only the first reward earned after it claims.
game::DailyQuestController& AddDailyQuestController(engine::Scene& scene,
                                                    engine::Ref<game::DailyQuestReferences> references,
                                                    engine::Ref<game::DailyQuestUIHandler> panel = {});

}  // namespace content
