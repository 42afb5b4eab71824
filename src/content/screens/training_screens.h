#pragma once

#include "content/art/ui_kit.h"

namespace game {
class DailyQuestUIHandler;
class MapChangeZoneListener;
}  // namespace game

namespace content {

struct Hud;

namespace training {

/// The skin that the seventh day's card gives.
inline constexpr char kTrainingSkin[] = "king";

/// The trainings' button in the feature column, with its dot while a training is ready. It shows in the prisons by
/// day once the player has dug his first tunnel; it is gone while the trainings are off.
void AddTrainingButton(const Hud& hud);

/// The panel of the seven day cards, hidden at first, for a level that offers trainings and for the training yard.
/// Hand it to the level's schedule as `dailyQuestUIHandler`. Days 1 to 6 take the player to the yard; day 7 gives
/// kTrainingSkin, and gives it again, once only, at every load once the chain is finished.
game::DailyQuestUIHandler& AddTrainingPanel(kit::Node canvas);

/// The yard's way out: the question asked when the player walks into the leave zone with stations unfinished. The
/// yard sets the listener's `zone` and `dailyQuestInitializer`; it leads to whichever prison the player has reached.
game::MapChangeZoneListener& AddLeaveConfirmation(kit::Node canvas);

/// Takes the player off his station: in the exit button's place, while a station is in use.
void AddStationExitButton(kit::Node screen);

/// Finishes the station in use at once, without paying its capsules: in the action button's place, while a station
/// is in use and `tutorialHand` does not show.
void AddStationSkipButton(kit::Node screen, engine::SceneObject& tutorialHand);

}  // namespace training
}  // namespace content
