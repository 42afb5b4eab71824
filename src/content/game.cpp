/*
 * Prepares the current world for a run: collision layers, settings, load hooks, services and scene
 * builders. InstallGame runs these steps in one sequence and does not boot the world itself.
 * Scenes are handed over as functions under a name or a SceneType, so the world can boot into a
 * scene only after RegisterScenes has run.
 */
#include "content/game.h"

#include "content/layers.h"
#include "content/samples/samples.h"
#include "content/scenes/canteen/canteen.h"
#include "content/scenes/dig.h"
#include "content/scenes/gym/gym.h"
#include "content/scenes/infirmary/infirmary.h"
#include "content/scenes/laundry/laundry.h"
#include "content/scenes/level.h"
#include "content/scenes/quest_mine/quest_mine.h"
#include "content/scenes/scenes.h"
#include "content/scenes/slap/slap.h"
#include "content/scenes/slap/tuning.h"
#include "content/scenes/story.h"
#include "content/scenes/training_yard/training_yard.h"
#include "content/services.h"
#include "content/shop/products.h"
#include "content/templates/floating.h"
#include "engine/world/world.h"
#include "foundation/saving/save_file_handler.h"
#include "foundation/settings/game_settings.h"
#include "foundation/utilities/application_utils.h"
#include "shop/products/iap_settings.h"

namespace content {
namespace {

using game::SceneType;

void AddFloatingTexts(game::GameSettings& settings) {
    settings.playerSettings.moneyLoseFeedback = MoneyText();
    settings.playerSettings.healthLoseFeedback = HealthText();
}

void AddProducts(game::GameSettings& settings) { settings.iapSettings = products::Settings(); }

void RegisterScenes() {
    engine::Scenes::Register(kFirstScene, BuildBoot);
    samples::RegisterScenes();
    engine::Scenes::Register(kResidentScene, BuildResident);
    engine::Scenes::Register(kIntroScene, BuildStory);

    // The prisons.
    RegisterLevel(SceneType::Dig, FurnishDig);
    // Both prisons share one furnishing function, so a change to FurnishDig reaches both. Only the
    // SceneType given here sets them apart.
    RegisterLevel(SceneType::Dig2, FurnishDig);

    // The work rooms.
    RegisterLevel(SceneType::Laundry, FurnishLaundry);
    RegisterLevel(SceneType::Food, FurnishCanteen);
    RegisterLevel(SceneType::Mine, FurnishQuestMine);
    RegisterLevel(SceneType::Infirmary, FurnishInfirmary);
    RegisterLevel(SceneType::Gym, FurnishGym);

    // The mini-games.
    RegisterLevel(SceneType::Slap, FurnishSlap);
    RegisterLevel(SceneType::Quest, FurnishTrainingYard);
}

}  // namespace

void InstallGame() {
    layers::Install();
    AddFloatingTexts(game::GameSettings::Define());
    AddProducts(game::GameSettings::Define());
    DefineSlapData();
    AddGymEquipmentTemplates(game::GameSettings::Define().customSettings.transformIdFinder);
    // This line and the next only subscribe. The migration check is due before the first scene and
    // the start step after it, so both must be in place before the world boots.
    engine::World::Current().onBeforeFirstScene.Add(&game::SaveFileHandler::CheckMigration);
    engine::World::Current().onAfterFirstScene.Add(&game::ApplicationUtils::RunOnStart);
    InstallServices();
    RegisterScenes();
}

}  // namespace content
