#pragma once

#include <optional>
#include <vector>

#include "content/art/ui_kit.h"
#include "content/scenes/level.h"

namespace game {
class DailyQuestController;
class DailyQuestInitializer;
class DailyQuestItemContainer;
class PlayerBrain;
class WaitZone;
}  // namespace game

namespace content {

/// The training yard while it is being built.
struct TrainingYardLevel : Level {
    engine::Ref<game::PlayerBrain> player;
    engine::Ref<game::DailyQuestController> schedule;
    engine::Ref<game::DailyQuestInitializer> initializer;
    std::vector<engine::Ref<game::DailyQuestItemContainer>> slots;
    engine::Ref<game::WaitZone> exit;
    /// The yard's own screens, under the popups.
    std::optional<kit::Node> canvas;
    std::optional<kit::Node> popups;
};

/// The training yard: the stations of the ready training, worked by holding a button, and its reward.
void FurnishTrainingYard(Level& level);

// The stages of the yard, each in a file of its own.
/// The deck, the grass and the fence around it, the dressing and the sun.
void AddTrainingGrounds(TrainingYardLevel& yard);
/// The row of slots that the station loader fills, and the way out with its question.
void AddTrainingStations(TrainingYardLevel& yard);
/// The tap button, the stamina bar, the station's way out, the reward panel and the first training's hints.
void AddTrainingScreens(TrainingYardLevel& yard);

}  // namespace content
