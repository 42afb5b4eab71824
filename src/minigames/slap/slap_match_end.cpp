/*
 * Turns the end of a match into panels, and the tournament's first place into a prize. A win or a
 * loss starts a routine that waits and then shows its panel; a win that meets CanClaimReward also
 * starts the prize panel, which hides the win panel, grants the prize and writes it to disk. The
 * panels read the record that SlapManager updates on the same OnPlayerMatchEnd event, so the
 * manager has to hear it first. The buttons, the portrait and the prize's analytics event complete
 * the set.
 */
#include "minigames/slap/slap_match_end.h"

#include "engine/storage/data_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/event_id.h"
#include "foundation/analytics/unique_event_manager.h"
#include "foundation/managers/menu_manager.h"
#include "foundation/saving/persist_manager.h"
#include "idle/economy/idle_inventory.h"
#include "idle/upgrades/upgrade_data.h"
#include "minigames/slap/remote_slap_data.h"
#include "minigames/slap/slap_container_initializer.h"
#include "minigames/slap/slap_data.h"
#include "minigames/slap/slap_energy.h"
#include "minigames/slap/slap_fighter_container.h"
#include "minigames/slap/slap_league_board.h"
#include "minigames/slap/slap_manager.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/currency/currency_floater.h"
#include "presentation/effects/activity_effect.h"
#include "presentation/ui/toggleable_panel.h"
#include "shop/products/iap_product_item.h"

namespace game {

const SlapUIData& SlapMatchEndPanel::UIData() { return SlapManager::SettingsData().uiData; }

// The win and lose panels extend this and Unsubscribe in pairs, calling the base version first; an
// event added in one has to be removed in the other.
void SlapMatchEndPanel::Subscribe() {
    SlapFighterContainer::OnPlayerMatchEnd.Add(this, &SlapMatchEndPanel::PlayerMatchEnd);
    SlapManager::OnDataUpdated.Add(this, &SlapMatchEndPanel::OnDataUpdated);
}

void SlapMatchEndPanel::Unsubscribe() {
    SlapFighterContainer::OnPlayerMatchEnd.RemoveAll(this);
    SlapManager::OnDataUpdated.RemoveAll(this);
}

void SlapMatchEndPanel::HidePanel() { panel->Hide(); }

void SlapWinPanel::Subscribe() {
    SlapMatchEndPanel::Subscribe();
    SlapContainerInitializer::OnResetCalled.Add(this, &SlapWinPanel::HidePanel);
    SlapRewardPanel::OnWillShow.Add(this, &SlapWinPanel::OnRewardWillShow);
    SlapRewardPanel::OnDidShow.Add(this, &SlapWinPanel::HidePanel);
}

void SlapWinPanel::Unsubscribe() {
    SlapMatchEndPanel::Unsubscribe();
    SlapContainerInitializer::OnResetCalled.RemoveAll(this);
    SlapRewardPanel::OnWillShow.RemoveAll(this);
    SlapRewardPanel::OnDidShow.RemoveAll(this);
}

// Runs as the prize's wait begins. The win panel itself stays up until OnDidShow hides it.
void SlapWinPanel::OnRewardWillShow() {
    if (rewardPanelBlockerObject) rewardPanelBlockerObject->SetActive(false);
}

void SlapWinPanel::OnDataUpdated() {
    if (fighterPanel) fighterPanel->Reload();
}

void SlapWinPanel::PlayerMatchEnd(bool state) {
    if (state) StartRoutine(ShowAfterWin(UIData().playerWinDelay));
}

engine::Routine SlapWinPanel::ShowAfterWin(float delay) {
    co_await engine::Seconds(delay);
    panel->Show();
    // The rows are placed by the layout at the end of this frame; the swap starts from those places.
    co_await engine::EndOfFrame();
    if (!fighterPanel) co_return;
    // The reload has to come first: it sorts the rows by the new points, and the swap picks the
    // row after the player's from that order.
    fighterPanel->Reload();
    fighterPanel->TryApplySwapEffect();
}

void SlapLosePanel::OnStart() {
    if (SlapManager::RemoteData().Enabled() && container) container->Init();
}

void SlapLosePanel::Subscribe() {
    SlapMatchEndPanel::Subscribe();
    // The event passes the claim's type, which HidePanel does not take, hence the lambda.
    // Unsubscribe removes it by owner.
    SlapUIUtilsContainer::OnEnergyClaimed.Add(this, [this](const std::string&) { HidePanel(); });
    SlapContainerInitializer::OnResetCalled.Add(this, &SlapLosePanel::HidePanel);
}

void SlapLosePanel::Unsubscribe() {
    SlapMatchEndPanel::Unsubscribe();
    SlapUIUtilsContainer::OnEnergyClaimed.RemoveAll(this);
    SlapContainerInitializer::OnResetCalled.RemoveAll(this);
}

void SlapLosePanel::PlayerMatchEnd(bool state) {
    if (!state) StartRoutine(ShowAfterLoss(UIData().playerLoseDelay));
}

engine::Routine SlapLosePanel::ShowAfterLoss(float delay) {
    co_await engine::Seconds(delay);
    panel->Show();
    if (container) container->UpdateVisuals();
    // The manager has counted the fight by now.
    if (levelReadyEffect) levelReadyEffect->SetActivity(SlapManager::IsSlapLevelReady());
}

// Fixes the amount that GrantReward will pay, which depends on whether the product is held at this
// moment. The text shows that same amount.
void SlapRewardGranter::LoadData() {
    if (claimedEffect) claimedEffect->SetActivity(SlapManager::SlapSaveData().isRewardClaimed);
    const bool held = productItem && productItem->AnyPurchased();
    if (productPurchasedEffect) productPurchasedEffect->SetActivity(held);
    _earnAmount = SlapManager::RemoteData().leagueData.GetCurrencyCount(held);
    if (currencyText) currencyText->SetText(std::to_string(_earnAmount));
}

void SlapRewardGranter::GrantReward() {
    // The first call finds false and goes on; later ones return. ClaimReward relies on this, as it
    // reaches this method twice, the second time through EarnReward.
    if (std::exchange(_granted, true)) return;
    // Credited now rather than as the coins land, so that a kill in their flight cannot lose them.
    if (_earnAmount > 0 && currency) IdleInventory::EarnCurrency(_earnAmount, currency);
    // A product already held is neither equipped nor earned again; the player then gets just the
    // currency.
    if (productItem && !productItem->AnyPurchased()) {
        PersistManager::Instance()->SetCurrentEquippedToolId(upgradeData->baseIdContainer.UpgradeID());
        productItem->Earn();
    }
}

void SlapRewardGranter::EarnReward() {
    GrantReward();
    const engine::Vector3 start = (earnPoint ? *earnPoint : GetTransform()).Position();
    if (_earnAmount > 0 && currency && MenuManager::HasInstance() && MenuManager::Instance()->currencyFloater) {
        // Only shows the coins in flight, from earnPoint or else this object's place; GrantReward
        // has already added the amount.
        MenuManager::Instance()->currencyFloater->ShowCreditedCurrency(currency, start, _earnAmount);
    }
}

void SlapRewardPanel::PlayerMatchEnd(bool state) {
    if (state) EarnReward();
}

void SlapRewardPanel::EarnReward() {
    // CanClaimReward stays true until the claim is recorded, after the first two delays, so
    // _running is what stops a second start in between.
    if (_running || !SlapManager::CanClaimReward()) return;
    _running = true;
    // The same wait from whichever way it starts: the fallen fighter's moment first, then the panel's own delays.
    const std::vector<float>& delays = UIData().rewardPanelDelays;
    // Delays missing from the list count as zero. With playerWinDelay 2 and delays of 1 and 3, the
    // waits are 3, 3 and 0 seconds. They are passed by value because the routine goes on after
    // these locals are gone.
    const auto delay = [&](size_t i) { return i < delays.size() ? delays[i] : 0.0f; };
    StartRoutine(ShowPrize(UIData().playerWinDelay + delay(0), delay(1), delay(2)));
}

engine::Routine SlapRewardPanel::ShowPrize(float beforeShow, float beforeClaim, float afterClaim) {
    // Raised before the wait, so that the win panel drops its blocker ahead of the prize;
    // OnDidShow follows the prize panel's appearance, so the win panel is not hidden before there
    // is something in its place.
    OnWillShow.Raise();
    co_await engine::Seconds(beforeShow);
    panel->Show();
    OnDidShow.Raise();
    co_await engine::Seconds(beforeClaim);
    ClaimReward();
    co_await engine::Seconds(afterClaim);
    CompleteClaimShow();
}

void SlapRewardPanel::ClaimReward() {
    // The tool, the currency and the claimed mark reach the disk together: a kill at any moment leaves the prize
    // either whole or still to come.
    rewardGranter->GrantReward();
    // SlapManager sets isRewardClaimed on this event, so it has to come after the grant and before
    // the write to file.
    OnRewardClaimed.Raise();
    PersistManager::Instance()->SaveToFile();
    engine::DataFolder::Flush();

    // The prize is granted by now, so this adds only the coins' flight.
    rewardGranter->EarnReward();
    if (const auto& clip = UIData().claimClip; clip && SoundManager::HasInstance()) {
        SoundManager::Instance()->PlaySound(clip);
    }
    SlapEventHandler::SendPrizeEvent(EventId::Complete);
}

void SlapLevelExitButton::OnButtonClick() {
    // Detached and disabled before the event, which makes the manager load another level; a second
    // click cannot ask for it again.
    button->onClick.RemoveAll(this);
    button->SetInteractable(false);
    OnExitButtonClicked.Raise();
}

void SlapResetLevelButton::OnEnable() {
    button->SetInteractable(true);
    button->onClick.Add(this, &SlapResetLevelButton::OnButtonClick);
}

void SlapResetLevelButton::OnDisable() {
    if (button) button->onClick.RemoveAll(this);
}

void SlapResetLevelButton::OnButtonClick() {
    // One click gives one reset; OnEnable makes the button clickable again.
    button->SetInteractable(false);
    SlapContainerInitializer::InvokeResetCalled();
}

void SlapPortraitHandler::OnEnable() {
    engine::Vector3 at = GetTransform().LocalPosition();
    // Only x changes. It is read on enabling, so a claim made while the portrait is shown moves it
    // the next time it is enabled.
    at.x = SlapManager::SlapSaveData().isRewardClaimed ? claimedX : unclaimedX;
    GetTransform().SetLocalPosition(at);
}

namespace SlapEventHandler {

void SendPrizeEvent(const std::string& ending) {
    if (!UniqueEventManager::HasInstance()) return;
    // The ending is part of the unique id, so each ending is tracked as an event of its own.
    UniqueEventManager::Instance()->TrySendUniqueEvent("slap_prize_" + ending, EventId::Block(), "prize", "slap",
                                                       EventId::Other, ending, true);
}

}  // namespace SlapEventHandler

}  // namespace game
