/*
 * Carries out the developers' cheats. Static methods act at once on managers and saved data, so
 * callers need no Hack object. Claiming and clearing rooms arrive as static events, heard only
 * between OnEnable and OnDisable, and the delayed tests run as routines on the component. Cheats
 * that alter prison progress save it first, and then refresh the gang display and reload the level
 * so that both start from the new data.
 */
#include "firstplay/devtools/hack.h"

#include <algorithm>

#include "digging/level/prison_level_data.h"
#include "digging/mining/mine_tool.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/painting.h"
#include "engine/world/lookup.h"
#include "firstplay/prompts/app_rater.h"
#include "foundation/levels/level_unlock_state_handler.h"
#include "foundation/managers/game_manager.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/utilities/action_utils.h"
#include "idle/economy/idle_events.h"
#include "idle/economy/idle_inventory.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/gang/gang_manager.h"
#include "prison/player/player_celebrate_handler.h"
#include "shop/ads/ads_manager.h"
#include "shop/products/iap_canvas_controller.h"
#include "shop/products/iap_manager.h"
#include "shop/products/iap_shop.h"

namespace game {
namespace {

constexpr float kDoubleSpeed = 2;

// Keeps the list free of duplicates when a cheat is used more than once.
void AddIfAbsent(std::vector<int>& list, int value) {
    if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

void ReloadLevel() {
    if (SceneLoader::HasInstance()) SceneLoader::Instance()->Reload();
}

}  // namespace

void Hack::OnEnable() {
    OnClaimRoom.Add(this, &Hack::ClaimRoomHack);
    OnClearRoom.Add(this, &Hack::ClearRoomHack);
}

void Hack::OnDisable() {
    // The events are static and outlive this component, so its subscriptions must not stay behind.
    OnClaimRoom.RemoveAll(this);
    OnClearRoom.RemoveAll(this);
}

void Hack::SceneClicked(int index) {
    // The numbers are the panel's own order, not SceneType values: the quest level has no button.
    if (index < -1 || index > 7) return;
    SceneLoader& loader = *SceneLoader::Instance();
    switch (index) {
        case -1: return loader.Reload();
        case 0: return loader.LoadLevelDig();
        case 1: return loader.LoadLevelLaundry();
        case 2: return loader.LoadLevelFood();
        case 3: return loader.LoadLevelDig2();
        case 4: return loader.LoadLevelMine();
        case 5: return loader.LoadLevelGym();
        case 6: return loader.LoadLevelInfirmary();
        case 7: return loader.LoadLevelSlap();
        default: return;
    }
}

void Hack::UnlockLevel(int sceneType) {
    // Checked before the cast, so that no number outside the enum's range reaches the unlock
    // handler. Slap is the highest value let through.
    if (sceneType < 0 || sceneType > static_cast<int>(SceneType::Slap)) return;
    LevelUnlockStateHandler::UnlockLevel(static_cast<SceneType>(sceneType));
}

// Does nothing in a scene without a gang manager or its UI, so the room cheats can be used there
// too.
void Hack::ReloadGang() {
    if (!GangManager::HasInstance()) return;
    const auto ui = GangManager::Instance()->gangUIController;
    if (!ui) return;
    ui->UpdateUI();
    ui->SelectionController().LoadData();
}

void Hack::ClaimRoomHack() {
    PersistManager& persist = *PersistManager::Instance();
    // This is a copy: changes to it count only once SetPrisonLevelData stores it.
    PrisonLevelData progress = persist.PrisonLevelData();
    // Rooms cleared earlier stay in the list: {1, 5} becomes {1, 5, 0, 2}.
    for (const int room : {0, 1, 2}) AddIfAbsent(progress.clearedRooms, room);
    progress.roomIndex = 2;
    persist.SaveMultipleData([&] {
        persist.SetSelectedGangMemberId({1, 2});
        persist.CollectDiamond(1);
        persist.CollectDiamond(2);
        persist.SetPrisonLevelData(progress);
    });
    // Has to follow the save, as LoadData would otherwise read the old selection.
    ReloadGang();
    ReloadLevel();
}

void Hack::ClearRoomHack() {
    PersistManager& persist = *PersistManager::Instance();
    PrisonLevelData progress = persist.PrisonLevelData();
    progress.clearedRooms.clear();
    // With no room cleared, progress goes back to the first one. Gang members and diamonds are
    // left as they are.
    progress.roomIndex = 0;
    persist.SetPrisonLevelData(progress);
    ReloadGang();
    ReloadLevel();
}

void Hack::ChangeGameSpeed(float amount) {
    // Relative to the present scale and clamped: at 1.5, an amount of -2 gives 0, which stops the
    // game, not -0.5.
    GameManager::Instance()->SetTimeScale(std::clamp(engine::Time::Scale() + amount, 0.0f, kMaxTimeScale));
}

void Hack::SetDefaultSpeed() { GameManager::Instance()->SetTimeScale(1); }
void Hack::IncreaseGameSpeed() { GameManager::Instance()->SetTimeScale(kDoubleSpeed); }

// Calls alternate between double and usual speed by the flag alone, whatever scale was set
// elsewhere.
void Hack::ToggleGameSpeed() {
    _isSpeedToggled = !_isSpeedToggled;
    GameManager::Instance()->SetTimeScale(_isSpeedToggled ? kDoubleSpeed : 1);
}

void Hack::GetCurrency() {
    IdleInventory::EarnMoney(5000);
    IdleInventory::EarnGold(100);
    IdleInventory::EarnDiamond(100);
}

void Hack::CleanHack() {
    // Alters the brushes that exist now; one made later keeps its own scale.
    for (const auto& brush : engine::FindComponents<engine::PaintSphere>()) brush->scale = {1, 1, 300};
}

void Hack::ToggleRewardWatch() { AdsManager::Instance()->SetAdWatchDisabled(); }
void Hack::ShowAppRater() { AppRater::Instance()->ShowPanel(); }

void Hack::Celebrate() {
    if (const auto handler = engine::FindComponent<PlayerCelebrateHandler>()) handler->Celebrate();
}

void Hack::LogActions() {
    engine::Log::Info("Currency changed: {}", ActionUtils::LogInfo(IdleEvents::onCurrencyChanged));
    engine::Log::Info("Mine tool changed: {}", ActionUtils::LogInfo(MineTool::OnMineToolIdChanged));
    engine::Log::Info("Purchase succeeded: {}", ActionUtils::LogInfo(IAPManager::OnPurchaseSuccess));
}

// Sets the running day cycle and the saved value together, so that the two agree after a reload.
void Hack::SetDayTimer(int value) {
    DayCycleManager::Instance()->SetDayTimer(value);
    PersistManager::Instance()->SetNightTime(value);
}

void Hack::ChangeSceneWithDelay() { StartRoutine(ChangeSceneRoutine()); }

engine::Routine Hack::ChangeSceneRoutine() {
    co_await engine::Seconds(5);
    // Button number 0, the first digging level.
    SceneClicked(0);
}

void Hack::TestIAPIndicator() { StartRoutine(TestIAPRoutine()); }

// The waits add up to four seconds: the shop opens after one, the purchase starts after two, and
// the scene changes after four.
engine::Routine Hack::TestIAPRoutine() {
    co_await engine::Seconds(1);
    IAPShop& shop = IAPCanvasController::Instance()->Shop();
    shop.ShowPanel();
    co_await engine::Seconds(1);
    // The outcome is not awaited; the scene changes two seconds later even if the purchase is
    // still running.
    shop.TryPurchase(kTestProductId);
    co_await engine::Seconds(2);
    SceneClicked(0);
}

void HackListener::OnEnable() { Hack::OnHackTrigger.Add(this, &HackListener::OnHackTrigger); }
void HackListener::OnDisable() { Hack::OnHackTrigger.Remove(this, &HackListener::OnHackTrigger); }
// Only ever shows the panel; raising the event again does not hide it.
void HackListener::OnHackTrigger() {
    if (panel) panel->SetActive(true);
}

}  // namespace game
