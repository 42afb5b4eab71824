/*
 * Sells and shows the entries to the slap fight. An ad, a currency payment or a product purchase
 * each ends in EarnEnergyReward, which raises one static event with the claim type; the panel
 * answers it by refreshing its widgets. The panel and the timer poll SlapManager every frame, so
 * waits and passes that run out show without an event. With the fights off, both destroy
 * themselves at their start.
 */
#include "minigames/slap/slap_energy.h"

#include <fmt/format.h>

#include "engine/data/date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/event_id.h"
#include "foundation/bars/fill_bar_controller.h"
#include "foundation/extensions/date_extensions.h"
#include "foundation/states/remote_game_state_listener.h"
#include "minigames/slap/remote_slap_data.h"
#include "minigames/slap/slap_manager.h"
#include "presentation/buttons/reward_ad_button.h"
#include "presentation/costs/multiple_currency_button.h"
#include "presentation/effects/activity_effect.h"
#include "presentation/ui/toggleable_panel.h"
#include "shop/products/iap_shop_product.h"

namespace game {
namespace {

bool IsSlapOn() { return SlapManager::RemoteData().Enabled(); }

}  // namespace

void SlapUIUtilsContainer::Init() {
    // The flag is set on the first call, so a second Init adds no second listeners; otherwise one
    // watched ad would raise two claims.
    if (std::exchange(_initialized, true)) return;
    const SlapRemoteJoinData& join = SlapManager::RemoteData().remoteJoinData;
    if (rewardAdButton) {
        rewardAdButton->SetRewardWatchCount(join.adWatchCount);
        rewardAdButton->onAdComplete.Add(this, &SlapUIUtilsContainer::OnAdComplete);
    }
    if (multipleCurrencyButton) {
        multipleCurrencyButton->AddCurrencyLayout(join.currencyCost);
        multipleCurrencyButton->onClick.Add(this, &SlapUIUtilsContainer::OnMultipleCurrencyButtonClick);
    }
    if (product) product->onPurchased.Add(this, &SlapUIUtilsContainer::OnPurchased);
    if (energyDurationText) energyDurationText->SetText(fmt::format("{}m", join.iapEnergyDuration));
}

// Also correct when Init never ran: there is then simply no listener to remove.
void SlapUIUtilsContainer::OnDestroy() {
    if (rewardAdButton) rewardAdButton->onAdComplete.RemoveAll(this);
    if (multipleCurrencyButton) multipleCurrencyButton->onClick.RemoveAll(this);
    if (product) product->onPurchased.RemoveAll(this);
}

void SlapUIUtilsContainer::OnAdComplete(bool state) {
    // An ad that did not complete earns nothing.
    if (state) EarnEnergyReward(kRewarded);
}

void SlapUIUtilsContainer::OnMultipleCurrencyButtonClick(bool state) {
    // A press that could not be paid has opened the shop on what is missing.
    if (state) EarnEnergyReward(kGem);
}

void SlapUIUtilsContainer::OnPurchased() { EarnEnergyReward(kTime); }

// The claim is raised even without an analytics manager; only the report is skipped. Listeners run
// inside this call, after the event was sent.
void SlapUIUtilsContainer::EarnEnergyReward(const std::string& type) {
    if (AnalyticsManager::HasInstance()) {
        AnalyticsManager::Instance()->SendEvent(EventId::Block(), "slap_energy", eventId3, type, EventId::Complete,
                                                true);
    }
    OnEnergyClaimed.Raise(type);
}

void SlapUIUtilsContainer::UpdateVisuals() {
    const bool passRuns = SlapManager::IAPJoinReady();
    if (iapActivity) iapActivity->SetActivity(passRuns);
    // The remaining time is written only while the pass runs, so the label keeps its last text
    // once the pass ends.
    if (passRuns && iapEnergyDurationText) iapEnergyDurationText->SetText(SlapManager::GetRemainingIAPTime());
}

// Asked on top of the base conditions, so the button also goes when the remote data turns the
// fights off.
bool SlapEnergyButton::IsEnabled() { return BaseButton::IsEnabled() && IsSlapOn(); }

void SlapEnergyButton::OnInitialized() {
    if (refs && refs->gameStateListenerRemote) {
        refs->gameStateListenerRemote->LoadRemoteData(SlapManager::RemoteData().remoteJoinData.buttonShowStates);
    }
}

void SlapEnergyPanel::OnStart() {
    if (!IsSlapOn()) {
        engine::Destroy(GetObject());
        // Destruction waits for the end of the frame, so without this return the widgets would
        // still be set up from data that is not enabled.
        return;
    }
    if (utilsContainer) utilsContainer->Init();
    // Held from start to destruction, unlike the static events below, so the ready flag is still
    // cleared if the component is disabled by the time the panel has hidden.
    panel->onDidHide.Add(this, &SlapEnergyPanel::OnPanelDidHide);
}

void SlapEnergyPanel::OnDestroy() {
    if (panel) panel->onDidHide.RemoveAll(this);
}

void SlapEnergyPanel::OnEnable() {
    // These events are static and outlive the panel, so each Add needs its removal in OnDisable.
    SlapEnergyButton::OnSlapEnergyButtonClicked.Add(this, &SlapEnergyPanel::OnSlapEnergyButtonClicked);
    SlapReadyButton::OnReadyClicked.Add(this, &SlapEnergyPanel::OnReadyClicked);
    SlapUIUtilsContainer::OnEnergyClaimed.Add(this, &SlapEnergyPanel::OnEnergyClaimed);
}

void SlapEnergyPanel::OnDisable() {
    SlapEnergyButton::OnSlapEnergyButtonClicked.RemoveAll(this);
    SlapReadyButton::OnReadyClicked.RemoveAll(this);
    SlapUIUtilsContainer::OnEnergyClaimed.RemoveAll(this);
}

void SlapEnergyPanel::OnSlapEnergyButtonClicked() { panel->Show(); }

void SlapEnergyPanel::OnReadyClicked() {
    // Set before hiding: if the panel reported itself hidden within Hide, the reverse order would
    // leave the flag set after the reset, and the ready button would show on the next opening
    // without a free entry.
    _forceReady = true;
    panel->Hide();
}

void SlapEnergyPanel::OnFrame() {
    if (IsSlapOn()) UpdateVisuals();
}

void SlapEnergyPanel::UpdateVisuals() {
    // The flag outweighs the manager's answer, so the button does not vanish during the hide even
    // if the entry stops being ready meanwhile.
    if (readyActivity) readyActivity->SetActivity(_forceReady || SlapManager::IsSlapLevelReady());
    LoadIAPState();
}

void SlapEnergyPanel::LoadIAPState() {
    if (utilsContainer) utilsContainer->UpdateVisuals();
}

void SlapEnergyTimer::OnStart() {
    if (!IsSlapOn()) engine::Destroy(GetObject());
}

void SlapEnergyTimer::OnEnable() {
    // Fills the text and bars at once, so a timer that is shown again does not display old values
    // until its next frame.
    if (IsSlapOn()) UpdateData();
}

void SlapEnergyTimer::OnFrame() {
    // With the fights off there is no league to wait on; the object goes at the end of the frame of its start.
    if (IsSlapOn()) UpdateData();
}

void SlapEnergyTimer::UpdateData() {
    if (readyActivity) readyActivity->SetActivity(SlapManager::IsSlapLevelReady());
    if (timerText) timerText->SetText(RemainingTime());
    // Read once, so that all bars of this timer agree within the frame.
    const float ratio = RemainingRatio();
    for (const auto& bar : fillBars) {
        if (bar) bar->SetFillAmount(ratio);
    }
}

std::string SlapEnergyTimer::RemainingTime() {
    engine::TimeSpan left = SlapManager::RemainingDateTime() - engine::DateTime::Now();
    // A wait that ended at 12:00 gives minus one minute at 12:01; it is shown as zero rather than
    // as a negative time.
    if (left.Ticks() < 0) left = {};
    return left.Format(DateExtensions::DateFormat());
}

float SlapEnergyTimer::RemainingRatio() { return SlapManager::RemainingDateTimeRatio(); }

}  // namespace game
