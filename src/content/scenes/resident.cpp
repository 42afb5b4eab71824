/*
 * Builds the resident scene as a list of lasting roots, which carry the managers and features that
 * outlive the levels. BuildResident runs from top to bottom and hands some results down: the Hud
 * gives later features their popups, screen and footer, while the shop's object and the bank's
 * controller are kept for the developer tools at the end. The small helpers before it make the
 * roots that need some wiring besides their component.
 */
#include "content/art/ui_kit.h"
#include "content/economy/economy.h"
#include "content/fight_collection/fight_collection.h"
#include "content/flags.h"
#include "content/quests/quest_card.h"
#include "content/quests/quest_lists.h"
#include "content/scenes/dig/cells.h"
#include "content/scenes/level_data.h"
#include "content/scenes/scenes.h"
#include "content/screens/app_prompts.h"
#include "content/screens/bank_screen.h"
#include "content/screens/buttons.h"
#include "content/screens/developer_panel.h"
#include "content/screens/gang_screen.h"
#include "content/screens/hud.h"
#include "content/screens/settings.h"
#include "content/screens/share_screen.h"
#include "content/screens/shop_screen.h"
#include "content/screens/skin_shop.h"
#include "content/screens/slap_energy_screen.h"
#include "content/screens/sorting.h"
#include "content/screens/training_screens.h"
#include "content/screens/upgrade_screens.h"
#include "content/shop/ads.h"
#include "content/shop/products.h"
#include "content/shop/rewards.h"
#include "content/templates/feedback.h"
#include "content/templates/onboarding.h"
#include "firstplay/devtools/custom_debug_controller.h"
#include "firstplay/devtools/hack.h"
#include "foundation/analytics/session_recording_manager.h"
#include "foundation/managers/custom_upgrade_controller.h"
#include "foundation/managers/input_manager.h"
#include "foundation/remote/custom_remote_data_manager.h"
#include "idle/storages/storage_manager.h"
#include "minigames/slap/slap_manager.h"
#include "presentation/audio/feedback_manager.h"
#include "presentation/effects/punch_effect_pooler.h"
#include "presentation/ui/panel_manager.h"
#include "shop/products/iap_canvas_controller.h"

namespace content {
namespace {

void AddRemoteData(engine::Scene& scene) {
    // This runs before any other root is added, so the room data collection is already assigned
    // when the later features are built.
    AddLastingRoot(scene, "CustomRemoteData").AddComponent<game::CustomRemoteDataManager>().roomDataCollection =
        LoadRoomData();
    AddLastingRoot(scene, "SessionRecording").AddComponent<game::SessionRecordingManager>();
}

void AddInput(engine::Scene& scene) {
    engine::SceneObject& object = AddLastingRoot(scene, "Input");
    // The canvas is made on the input object with a sorting value of its own. The joystick has to
    // exist before the manager can be given it.
    const auto joystick = kit::Joystick(kit::ScreenCanvas(object, sorting::kJoystick));
    object.AddComponent<game::InputManager>().joystick = joystick;
}

void AddPanelManager(engine::Scene& scene) {
    engine::SceneObject& object = AddLastingRoot(scene, "PanelManager");
    // The invoker of this flag sits on the panel manager's own object, so the two share one
    // lifetime and both outlast a change of level.
    object.AddComponent<game::PanelManager>().anyPanelOpenInvoker = flags::AddInvoker(object, "any_panel_open");
}

void AddDebugSwitches(engine::Scene& scene) {
    auto& controller = AddLastingRoot(scene, "CustomDebug").AddComponent<game::CustomDebugController>();
    // The whole struct is replaced, so a switch that is not named here takes its default value.
    controller.customDebugData = {.changeMesh = true, .initStage = true};
}

}  // namespace

// Components are created, and then started, in this order: a feature goes after those that it needs.
void BuildResident(engine::Scene& scene) {
    AddRemoteData(scene);
    AddInput(scene);

    // Sound, haptics and particles.
    AddSoundManager(AddLastingRoot(scene, "SoundManager"));
    AddLastingRoot(scene, "FeedbackManager").AddComponent<game::FeedbackManager>();
    AddParticleManager(AddLastingRoot(scene, "ParticleManager"));
    AddLastingRoot(scene, "PunchEffectPooler").AddComponent<game::PunchEffectPooler>();

    // Economy.
    BuildEconomy(AddLastingRoot(scene, "Economy"));
    AddLastingRoot(scene, "StorageManager").AddComponent<game::StorageManager>();
    AddLastingRoot(scene, "CustomUpgrades").AddComponent<game::CustomUpgradeController>();

    // The main interface.
    AddPanelManager(scene);
    AddQualityHandler(AddLastingRoot(scene, "QualityHandler"));
    // The features below put their buttons, popups and screens on this value, so nothing that
    // takes `hud` can move above this call.
    const Hud hud = BuildHud(AddLastingRoot(scene, "Hud"));
    upgrade_screens::AddUpgrades(hud);
    buttons::Contact(hud.settingsFooter);

    // Digging.
    AddDebugSwitches(scene);
    AddLevelData(AddLastingRoot(scene, "LevelData"));

    // Prison life.
    AddGangManager(AddLastingRoot(scene, "Gang"), hud.popups);

    // Quests.
    AddQuestController(AddLastingRoot(scene, "QuestController"));
    // The quest screens go under the interface's screen, not under a lasting root of their own,
    // and follow the controller made just before.
    AddQuestScreens(hud.screen);

    // Mini-games and daily events. The slap manager goes before every slap screen, which must hear a match end after
    // it has been recorded; it takes its object away when the slap game is off.
    AddLastingRoot(scene, "SlapManager").AddComponent<game::SlapManager>();
    AddSlapEnergy(hud);
    training::AddTrainingButton(hud);
    bank::AddBankButton(hud);
    // The controller is kept by reference because AddDeveloperTools takes it at the very end.
    game::DailyRewardController& bank = bank::AddBank(AddLastingRoot(scene, "Bank"), hud.popups);
    // It goes before the levels, whose fighters' paths and player it wires at their start.
    AddFightCollection(scene, hud);

    // Shop, rewards and ads.
    products::BuildProductRegistry(AddLastingRoot(scene, "Products"));
    // Kept by reference for the last call, which looks up the IAPCanvasController on this very
    // object. That component must therefore be here, and not on a child, by the time the developer
    // tools are added.
    engine::SceneObject& shop = AddLastingRoot(scene, "Shop");
    shop_screens::AddShop(shop);
    shop_screens::AddOffers(AddLastingRoot(scene, "Offers"));
    shop_screens::AddShopButtons(hud);
    AddSkinShop(AddLastingRoot(scene, "Skins"), hud.popups);
    share::AddShare(AddLastingRoot(scene, "Share"), hud);
    BuildAds(AddLastingRoot(scene, "Ads"));
    BuildRewards(AddLastingRoot(scene, "Rewards"), hud);

    // Tutorials, prompts and developer tools.
    AddTutorialFlags(scene);
    app_prompts::AddAppPrompts(scene, hud);
    AddLastingRoot(scene, "Hack").AddComponent<game::Hack>();
    // This has to stay below the shop and the bank, as it takes parts of both.
    AddDeveloperTools(hud, shop.GetComponent<game::IAPCanvasController>()->Shop(), bank);
}

}  // namespace content
