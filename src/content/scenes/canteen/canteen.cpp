#include "content/scenes/canteen/canteen.h"

#include "content/art/particles.h"
#include "content/art/ui_kit.h"
#include "content/characters/player.h"
#include "content/scenes/canteen/canteen_plan.h"
#include "content/scenes/day_cycle.h"
#include "content/scenes/dig/cameras.h"
#include "content/screens/sorting.h"
#include "content/templates/effects.h"
#include "content/templates/onboarding.h"
#include "content/templates/zones.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "firstplay/onboarding/onboarding.h"
#include "firstplay/onboarding/onboarding_cam.h"
#include "firstplay/onboarding/onboarding_cam_controller.h"
#include "firstplay/tutorials/quest_exit_shower.h"
#include "presentation/camera/view_width_keeper.h"
#include "presentation/levels/map_change_point.h"
#include "presentation/levels/player_spawn_point_controller.h"
#include "presentation/scene/followers.h"
#include "prison/player/player_brain.h"
#include "quests/cleaning/clean_animation_handler.h"
#include "quests/cleaning/table_cleaner.h"
#include "quests/core/quest_controller.h"
#include "quests/core/quest_type.h"

namespace content {
namespace {

using namespace canteen_plan;
using engine::SceneObject;
using game::QuestType;

/// The hall is seen from wall to wall: the camera stays over its middle, and goes a little way with the player towards
/// the kitchen or the front. Taller screens see as much across as the usual one, and more of both.
void AddCamera(CanteenLevel& canteen) {
    AddLevelCameras(canteen, SpecOf(kView));
    canteen.middle = canteen.scene.Add("HallMiddle", kMiddle).GetTransform();
    engine::VirtualCamera& camera = *canteen.references.followerCamInGame;
    camera.follow = camera.lookAt = AddCameraFocus(canteen, "CameraFocus", canteen.references.playerTransform, kExit);
    camera.GetObject().AddComponent<game::ViewWidthKeeper>();
}

/// The shows see as much across as the camera that they take over from.
void KeepShowsWide(game::Onboarding& onboarding) {
    for (const auto& show : onboarding.items->camController->cameras)
        show->GetObject().AddComponent<game::ViewWidthKeeper>();
}

/// The player wipes the tables that he stands at, with suds at his hands.
void AddCleaning(game::PlayerBrain& player) {
    SceneObject& root = player.GetObject();
    auto& cleaner = root.AddComponent<game::TableCleaner>();
    auto& animation = root.AddComponent<game::CleanAnimationHandler>();
    animation.characterAnimator = player.characterAnimator;
    animation.cleaner = cleaner;
    animation.effectsContainer.effects = {
        effects::Particles(particles::Bubbles(root.AddChild("Suds", {0, 0.85f, 0.55f})))};
}

/// It opens once there is no more work here.
void AddExit(CanteenLevel& canteen) {
    SceneObject& object = canteen.scene.Add("CanteenExit", kExit);
    canteen.exit = AddMapChangePoint(object, game::SceneType::Dig, "pickaxe", {QuestType::Food});
    canteen.exit->isQuestArea = true;

    auto& spawns = canteen.scene.Add("PlayerSpawnPoint", kExit).AddComponent<game::PlayerSpawnPointController>();
    spawns.levelUnlockedPoint = spawns.GetTransform();
    spawns.mapChangePoints = {canteen.exit};
}

/// Arrows to the way out, whenever it opens.
void AddWayOut(CanteenLevel& canteen) {
    auto& shower = canteen.scene.Add("ExitShower").AddComponent<game::QuestExitShower>();
    shower.target = canteen.exit->GetTransform();

    const auto pointIfOpen = [exit = canteen.exit] {
        exit->LoadStates();
        if (exit->trigger->IsActiveAndEnabled()) ArrowsTo("", exit->GetTransform()).StartOnboarding();
    };
    game::QuestController::onQuestSelected.AddAuthored(&shower, pointIfOpen);
    game::QuestController::OnDailyQuestsCompleted.AddAuthored(&shower, pointIfOpen);
}

}  // namespace

engine::Ref<engine::Transform> AddCameraFocus(CanteenLevel& canteen, std::string name,
                                              engine::Ref<engine::Transform> subject, Vector3 from) {
    const Vector3 start = (from + static_cast<float>(kMiddleWeight) * kMiddle) / (kMiddleWeight + 1.0f) + kFocusOffset;
    auto& focus =
        canteen.scene.Add(std::move(name), {kMiddle.x, start.y, start.z}).AddComponent<game::AveragePositionFollower>();
    focus.points.assign(kMiddleWeight + 1, canteen.middle);
    focus.points[0] = std::move(subject);
    focus.offset = kFocusOffset;
    focus.keepX = true;
    return focus.GetTransform();
}

void FurnishCanteen(Level& level) {
    CanteenLevel canteen{level};
    AddCanteenHall(canteen);
    AddCleaning(AddPlayer(canteen, kExit));
    AddCamera(canteen);
    AddDayCycle(canteen);
    AddDayPanel(kit::ScreenCanvas(canteen.scene.Add("LevelCanvas"), sorting::kLevel));
    canteen.popups = kit::ScreenCanvas(canteen.scene.Add("CanteenPopups"), sorting::kPopups);
    canteen.onboarding = AddOnboarding(canteen, kView.Offset(), kView.lens);
    KeepShowsWide(*canteen.onboarding);
    AddExit(canteen);

    AddCanteenKitchen(canteen);
    AddCanteenDining(canteen);
    AddCanteenGang(canteen);
    AddCanteenGuidance(canteen);
    AddWayOut(canteen);
}

}  // namespace content
