/*
 * Answers the buttons of the developers' panel. Most handlers pass the work on: some call Hack or
 * a manager directly, others raise a static event that a subscriber elsewhere acts on. Handlers
 * whose effect is to be seen in the game also hide the panel and resume play, while those that
 * grant currency leave it open. The log console's font size travels separately, through GetData
 * and SetValues.
 */
#include "firstplay/devtools/editor_panel.h"

#include <cmath>
#include <limits>

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "firstplay/devtools/hack.h"
#include "firstplay/prompts/store_opener.h"
#include "foundation/levels/level_data_reset_handler.h"
#include "foundation/managers/game_manager.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/idle_references.h"
#include "minigames/fighter_collection/fight_collection_manager.h"
#include "minigames/slap/slap_manager.h"
#include "presentation/panels/log_console.h"
#include "presentation/panels/panel_listeners.h"
#include "quests/core/quest_controller.h"
#include "services_sdk/adapters/adapter_interfaces.h"
#include "services_sdk/core/orbisk.h"
#include "shop/ads/ads_manager.h"
#include "shop/products/iap_canvas_controller.h"
#include "shop/products/iap_shop.h"
#include "shop/rewards/reward_item_action_saver.h"
#include "shop/skins/skin_change_ui_controller.h"

namespace game {
namespace {

constexpr int kGrantedDiamonds = 500, kGrantedGold = 500, kGrantedCapsules = 5, kGrantedKeys = 1;
constexpr int kGrantedLeaguePoints = 1000;

/// The whole part of a finite value, held within the range of int.
int SaturatedWholePart(float value) {
    // The limits are doubles because a float cannot hold 2147483647: it would round up to
    // 2147483648, and converting that to int is undefined.
    constexpr double low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(static_cast<double>(value)), low, high));
}

}  // namespace

void EditorPanel::OnStart() {
    Panel::OnStart();
    if (logConsole) {
        logConsole->SetFontSize(kStartFontSize);
        // Matches `_isDebugButtonEnabled`, which starts false, so the first ToggleDebugButton
        // shows the button.
        logConsole->SetPopupButtonVisible(false);
    }
    if (releaseBuildText) releaseBuildText->SetText("Is release build: true");
}

// Loads no level: it scrolls the list back to its top, keeping the horizontal position. Movement
// is stopped so that a running scroll does not carry the list away again.
void EditorPanel::LoadLevelButtonTapped() {
    if (!list || !list->content) return;
    list->content->SetAnchoredPosition({list->content->AnchoredPosition().x, 0});
    list->StopMovement();
}

// The panel does not hide itself here; it resets the scroll position and leaves the rest to the
// listener.
void EditorPanel::CloseButtonTapped() {
    LoadLevelButtonTapped();
    if (listener) listener->EditorPanelCloseButtonTapped(*this);
}

void EditorPanel::ClosePanelAndSetTimeDefault() {
    Hide();
    GameManager::Instance()->ResumeGame();
}

// Nothing is cleared here, and without a listener the tap has no effect.
void EditorPanel::ClearSaveDataClick() {
    if (listener) listener->EditorPanelClearSaveDataClick(*this);
}

// The amount comes from the caller, unlike the other grants, which use the constants above.
void EditorPanel::EarnMoney(int amount) {
    IdleInventory::EarnCurrency(amount, IdleInventory::References().moneyCurrency);
}
void EditorPanel::EarnDiamond() {
    IdleInventory::EarnCurrency(kGrantedDiamonds, IdleInventory::References().diamondCurrency);
}
void EditorPanel::EarnGold() { IdleInventory::EarnCurrency(kGrantedGold, IdleInventory::References().goldCurrency); }
void EditorPanel::EarnCapsule() {
    IdleInventory::EarnCurrency(kGrantedCapsules, IdleInventory::References().capsuleCurrency);
}
void EditorPanel::GainKey() { IdleInventory::EarnCurrency(kGrantedKeys, IdleInventory::References().keyCurrency); }

void EditorPanel::ToggleDebugButton() {
    _isDebugButtonEnabled = !_isDebugButtonEnabled;
    if (logConsole) logConsole->SetPopupButtonVisible(_isDebugButtonEnabled);
}

void EditorPanel::SkipQuest() {
    ClosePanelAndSetTimeDefault();
    QuestController::Instance()->SkipQuest("free");
}

// The index is a button number as Hack::SceneClicked reads it: -1 reloads the present scene, 0 to
// 7 pick a level.
void EditorPanel::SceneClick(int index) {
    ClosePanelAndSetTimeDefault();
    Hack::SceneClicked(index);
}

// Takes a SceneType value, not the button number that SceneClick uses.
void EditorPanel::LevelUnlockClick(int sceneType) { Hack::UnlockLevel(sceneType); }

void EditorPanel::ToggleGameSpeed() {
    // Has to come first: resuming restores the usual speed and would undo the doubling. Further
    // taps leave the speed at 2, as IncreaseGameSpeed sets it rather than adding to it.
    ClosePanelAndSetTimeDefault();
    Hack::IncreaseGameSpeed();
}

void EditorPanel::CleanHack() {
    Hack::CleanHack();
    ClosePanelAndSetTimeDefault();
}

void EditorPanel::TestIAPIndicator() {
    ClosePanelAndSetTimeDefault();
    // Goes through the instance, unlike the static calls around it, because the test runs as a
    // routine on the Hack component.
    Hack::Instance()->TestIAPIndicator();
}

void EditorPanel::AdWatchHack() { AdsManager::Instance()->SetAdWatchDisabled(); }

void EditorPanel::OpenIAPPanels() {
    ClosePanelAndSetTimeDefault();
    IAPCanvasController::Instance()->Shop().ShowPanel();
    SkinChangeUIController::Instance()->ShowPanel();
    // Raised last, since subscribers count on both shops having been opened.
    OnOpenPanelClicked.Raise();
}

void EditorPanel::SetDayTimer(int value) { Hack::SetDayTimer(value); }

void EditorPanel::ShowAppRater() {
    ClosePanelAndSetTimeDefault();
    Hack::ShowAppRater();
}

void EditorPanel::OpenStore() {
    ClosePanelAndSetTimeDefault();
    StoreOpener::OpenStore();
}

void EditorPanel::ShowMediationDebugger() {
    ClosePanelAndSetTimeDefault();
    // There may be no mediation adapter, in which case the panel just closes.
    if (const auto ads = OrbiskSDK::Orbisk::AdMediationAdapter()) ads->ShowMediationDebugger();
}

// An enabled HackListener answers by switching its own panel on.
void EditorPanel::LevelHack() { Hack::OnHackTrigger.Raise(); }

void EditorPanel::ClaimRoomHack() {
    ClosePanelAndSetTimeDefault();
    // The work is done in Hack::ClaimRoomHack, which is subscribed only while a Hack component is
    // enabled.
    Hack::OnClaimRoom.Raise();
}

void EditorPanel::ClearRoomHack() {
    ClosePanelAndSetTimeDefault();
    Hack::OnClearRoom.Raise();
}

void EditorPanel::LoseGamblingAlways() { Hack::LoseGamblingAlways.Raise(); }

void EditorPanel::CallFighters() {
    ClosePanelAndSetTimeDefault();
    FightCollectionManager::OnFightCallClicked.Raise();
}

void EditorPanel::ToggleBlocks() {
    Hack::OnBlockToggleTrigger.Raise();
    ClosePanelAndSetTimeDefault();
}

void EditorPanel::DecreaseRewardDay() { RewardItemActionSaver::Instance()->DecreaseRewardDay(); }
void EditorPanel::GetInfinitePower() { Hack::OnInfinitePowerClicked.Raise(); }

void EditorPanel::SpawnRat() {
    ClosePanelAndSetTimeDefault();
    Hack::OnSpawnRatClicked.Raise();
}

void EditorPanel::ResetLevelAndGemstones() { LevelDataResetHandler::ResetLevelAndGemstones(); }
void EditorPanel::EarnLeaguePoint() { SlapManager::OnEarnLeaguePoint.Raise(kGrantedLeaguePoints); }
void EditorPanel::RemoveReward() { SlapManager::OnRemoveReward.Raise(); }

std::vector<DebugSliderData> EditorPanel::GetData() const {
    // Without a console the slider still gets a value, the size the console would start with.
    const float size = logConsole ? logConsole->FontSize() : kStartFontSize;
    return {{.id = kFontSizeId, .value = size, .roundDigits = 1, .range = {4, 14}}};
}

void EditorPanel::SetValues(const Values& data) {
    const auto found = data.find(kFontSizeId);
    // `data` holds the values of all rows, so other items' ids are passed over, and a missing font
    // size changes nothing.
    if (found == data.end() || !std::isfinite(found->second.value) || !logConsole) return;
    // 9.7 sets size 9, and 1e12 is held at 2147483647.
    logConsole->SetFontSize(static_cast<float>(SaturatedWholePart(found->second.value)));
}

}  // namespace game
