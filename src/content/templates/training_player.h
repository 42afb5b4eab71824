#pragma once

namespace game {
class DailyQuestCamera;
class PlayerBrain;
class PlayerDailyQuestProgressHandler;
class PlayerQuestItemListener;
class DailyQuestSweatingHandler;
}  // namespace game

// What the player needs in the training yard, on top of what every level gives him.
namespace content::training {

struct TrainingPlayer {
    game::PlayerQuestItemListener& listener;
    game::PlayerDailyQuestProgressHandler& progress;
    game::DailyQuestSweatingHandler& sweat;
};

/// The station listeners, the bar of work done over his head while he has a station, and sweat that grows as his
/// stamina falls. Give the listener the yard's work camera where there is one.
TrainingPlayer AddTrainingPlayer(game::PlayerBrain& brain);

}  // namespace content::training
