#include "content/scenes/infirmary/infirmary.h"

#include "content/art/particles.h"
#include "content/art/ui_kit.h"
#include "content/characters/player.h"
#include "content/scenes/day_cycle.h"
#include "content/scenes/dig/cameras.h"
#include "content/scenes/infirmary/infirmary_plan.h"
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
#include "prison/player/player_brain.h"
#include "quests/cleaning/clean_animation_handler.h"
#include "quests/cleaning/table_cleaner.h"
#include "quests/core/quest_controller.h"
#include "quests/core/quest_type.h"

namespace content {
namespace {

using namespace infirmary_plan;
using engine::SceneObject;
using game::QuestType;

/// The whole ward is seen at once, from the beds' heads to the patients on the chairs, between the bars at the top of
/// the screen and the banner at its foot: the camera stays over it wherever the player goes. Taller screens see as
/// much across as the usual one, and more of the floor before and behind.
void AddCamera(InfirmaryLevel& infirmary) {
    AddLevelCameras(infirmary, SpecOf(kView));
    engine::VirtualCamera& camera = *infirmary.references.followerCamInGame;
    camera.follow = camera.lookAt = infirmary.scene.Add("CameraFocus", kViewCentre).GetTransform();
    camera.GetObject().AddComponent<game::ViewWidthKeeper>();
}

/// The shows see as much across as the camera that they take over from.
void KeepShowsWide(game::Onboarding& onboarding) {
    for (const auto& show : onboarding.items->camController->cameras)
        show->GetObject().AddComponent<game::ViewWidthKeeper>();
}

/// The player wipes the beds that he stands at, with suds at his hands.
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
void AddExit(InfirmaryLevel& infirmary) {
    SceneObject& object = infirmary.scene.Add("InfirmaryExit", kExit);
    infirmary.exit = AddMapChangePoint(object, game::SceneType::Dig, "pickaxe", {QuestType::Infirmary});
    infirmary.exit->isQuestArea = true;

    auto& spawns = infirmary.scene.Add("PlayerSpawnPoint", kExit).AddComponent<game::PlayerSpawnPointController>();
    spawns.levelUnlockedPoint = spawns.GetTransform();
    spawns.mapChangePoints = {infirmary.exit};
}

/// Arrows to the way out, whenever it opens.
void AddWayOut(InfirmaryLevel& infirmary) {
    auto& shower = infirmary.scene.Add("ExitShower").AddComponent<game::QuestExitShower>();
    shower.target = infirmary.exit->GetTransform();

    const auto pointIfOpen = [exit = infirmary.exit] {
        exit->LoadStates();
        if (exit->trigger->IsActiveAndEnabled()) ArrowsTo("", exit->GetTransform()).StartOnboarding();
    };
    game::QuestController::onQuestSelected.AddAuthored(&shower, pointIfOpen);
    game::QuestController::OnDailyQuestsCompleted.AddAuthored(&shower, pointIfOpen);
}

}  // namespace

void FurnishInfirmary(Level& level) {
    InfirmaryLevel infirmary{level};
    AddInfirmaryHall(infirmary);
    AddCleaning(AddPlayer(infirmary, kExit));
    AddCamera(infirmary);
    AddDayCycle(infirmary);
    AddDayPanel(kit::ScreenCanvas(infirmary.scene.Add("LevelCanvas"), sorting::kLevel));
    infirmary.popups = kit::ScreenCanvas(infirmary.scene.Add("InfirmaryPopups"), sorting::kPopups);
    KeepShowsWide(AddOnboarding(infirmary, kView.Offset(), kView.lens));
    AddExit(infirmary);

    // The beds are there before the patients who are given them, and the storages before the gang that serves them.
    AddInfirmarySupplies(infirmary);
    AddInfirmaryBeds(infirmary);
    AddInfirmaryPatients(infirmary);
    AddInfirmaryStaff(infirmary);
    AddInfirmaryGang(infirmary);
    AddWayOut(infirmary);
}

}  // namespace content
