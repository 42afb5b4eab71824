#include "content/scenes/gym/gym.h"

#include "content/art/ui_kit.h"
#include "content/characters/player.h"
#include "content/scenes/day_cycle.h"
#include "content/scenes/gym/gym_plan.h"
#include "content/scenes/room_exit.h"
#include "content/screens/sorting.h"
#include "content/templates/onboarding.h"
#include "engine/engine.h"
#include "prison/player/player_brain.h"
#include "quests/core/quest_type.h"

namespace content {

using namespace gym_plan;
using game::QuestType;

void FurnishGym(Level& level) {
    GymLevel gym{level};
    AddGymHall(gym);
    gym.stack = AddPlayer(gym, kExit).stacker;
    AddStandHallCamera(gym);
    AddDayCycle(gym);
    AddDayPanel(kit::ScreenCanvas(gym.scene.Add("LevelCanvas"), sorting::kLevel));
    AddOnboarding(gym, kView.Offset(), kView.lens);
    gym.exit = AddRoomExit(gym, "GymExit", kExit, {QuestType::Gym});

    // The pile before the machines that pay into it, and the machines before the trainees who are given them.
    AddGymEquipment(gym);
    AddGymMachines(gym);
    AddGymTrainees(gym);
    AddGymGuidance(gym);
    AddWayOut(gym, gym.exit);
}

}  // namespace content
