#include "content/scenes/gym/gym.h"

#include "content/art/ui_kit.h"
#include "content/characters/player.h"
#include "content/scenes/day_cycle.h"
#include "content/scenes/dig/cameras.h"
#include "content/scenes/gym/gym_plan.h"
#include "content/scenes/room_exit.h"
#include "content/screens/sorting.h"
#include "content/templates/cameras.h"
#include "content/templates/onboarding.h"
#include "engine/engine.h"
#include "firstplay/onboarding/onboarding.h"
#include "presentation/camera/view_width_keeper.h"
#include "prison/player/player_brain.h"
#include "quests/core/quest_type.h"

namespace content {
namespace {

using namespace gym_plan;
using game::QuestType;

/// The whole hall is seen at once, from the benches to the queue, between the bars at the top of the screen and the
/// banner at its foot: the camera stays over it wherever the player goes.
void AddCamera(GymLevel& gym) {
    AddLevelCameras(gym, SpecOf(kView));
    engine::VirtualCamera& camera = *gym.references.followerCamInGame;
    camera.follow = camera.lookAt = gym.scene.Add("CameraFocus", kViewCentre).GetTransform();
    camera.GetObject().AddComponent<game::ViewWidthKeeper>();
}

}  // namespace

void FurnishGym(Level& level) {
    GymLevel gym{level};
    AddGymHall(gym);
    gym.stack = AddPlayer(gym, kExit).stacker;
    AddCamera(gym);
    AddDayCycle(gym);
    AddDayPanel(kit::ScreenCanvas(gym.scene.Add("LevelCanvas"), sorting::kLevel));
    KeepShowsWide(AddOnboarding(gym, kView.Offset(), kView.lens));
    gym.exit = AddRoomExit(gym, "GymExit", kExit, {QuestType::Gym});

    // The pile before the machines that pay into it, and the machines before the trainees who are given them.
    AddGymEquipment(gym);
    AddGymMachines(gym);
    AddGymTrainees(gym);
    AddGymGuidance(gym);
    AddWayOut(gym, gym.exit);
}

}  // namespace content
