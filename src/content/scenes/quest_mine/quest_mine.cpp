#include "content/scenes/quest_mine/quest_mine.h"

#include "content/art/ui_kit.h"
#include "content/characters/player.h"
#include "content/scenes/day_cycle.h"
#include "content/scenes/dig/cameras.h"
#include "content/scenes/quest_mine/quest_mine_plan.h"
#include "content/screens/sorting.h"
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
#include "quests/core/quest_controller.h"
#include "quests/core/quest_type.h"

namespace content {
namespace {

using namespace quest_mine_plan;
using engine::SceneObject;

/// The cave is seen from wall to wall, so that no rock is ever cut off by the screen's edge: the camera stays over its
/// middle, and goes a third of the way with the player towards the rocks at the back or the cart at the front. Taller
/// screens see as much across as the usual one, and more of both.
void AddCamera(QuestMineLevel& mine) {
    AddLevelCameras(mine, SpecOf(kView));
    const Vector3 start = (kExit + 2.0f * kMiddle) / 3.0f;
    auto& focus =
        mine.scene.Add("CameraFocus", {kMiddle.x, start.y, start.z}).AddComponent<game::AveragePositionFollower>();
    const engine::Ref<engine::Transform> middle = mine.scene.Add("CaveMiddle", kMiddle).GetTransform();
    focus.points = {mine.references.playerTransform, middle, middle};
    focus.keepX = true;
    engine::VirtualCamera& camera = *mine.references.followerCamInGame;
    camera.follow = camera.lookAt = focus.GetTransform();
    camera.GetObject().AddComponent<game::ViewWidthKeeper>();
}

/// The shows see as much across as the camera that they take over from.
void KeepShowsWide(game::Onboarding& onboarding) {
    for (const auto& show : onboarding.items->camController->cameras)
        show->GetObject().AddComponent<game::ViewWidthKeeper>();
}

/// It opens once there is no more work here.
void AddExit(QuestMineLevel& mine) {
    SceneObject& object = mine.scene.Add("QuestMineExit", kExit);
    mine.exit = AddMapChangePoint(object, game::SceneType::Dig, "pickaxe", {game::QuestType::Mine});
    mine.exit->isQuestArea = true;

    auto& spawns = mine.scene.Add("PlayerSpawnPoint", kExit).AddComponent<game::PlayerSpawnPointController>();
    spawns.levelUnlockedPoint = spawns.GetTransform();
    spawns.mapChangePoints = {mine.exit};
}

/// Arrows to the way out, whenever it opens.
void AddWayOut(QuestMineLevel& mine) {
    auto& shower = mine.scene.Add("ExitShower").AddComponent<game::QuestExitShower>();
    shower.target = mine.exit->GetTransform();

    const auto pointIfOpen = [exit = mine.exit] {
        exit->LoadStates();
        if (exit->trigger->IsActiveAndEnabled()) ArrowsTo("", exit->GetTransform()).StartOnboarding();
    };
    game::QuestController::onQuestSelected.AddAuthored(&shower, pointIfOpen);
    game::QuestController::OnDailyQuestsCompleted.AddAuthored(&shower, pointIfOpen);
}

}  // namespace

void FurnishQuestMine(Level& level) {
    QuestMineLevel mine{level};
    AddQuestMineCave(mine);
    AddPlayer(mine, kExit);
    AddQuestMineMiner(mine);
    AddCamera(mine);
    AddDayCycle(mine);
    AddDayPanel(kit::ScreenCanvas(mine.scene.Add("LevelCanvas"), sorting::kLevel));
    mine.onboarding = AddOnboarding(mine, kView.Offset(), kView.lens);
    KeepShowsWide(*mine.onboarding);
    AddExit(mine);

    AddQuestMineRocks(mine);
    AddQuestMineCart(mine);
    AddQuestMineGang(mine);
    AddQuestMineGuidance(mine);
    AddWayOut(mine);
}

}  // namespace content
