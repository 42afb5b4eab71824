/*
 * Draws an upgrade's row from its controller and turns completed clicks on the cost button into
 * purchases. Reload reads the controller again and redraws the texts; ForceLoad first asks the
 * manager whether the row may show, and also refills the button's costs. A currency change runs
 * Reload, while an upgrade runs ForceLoad through OnUpgraded. A purchase is reported to analytics
 * after the level has risen or the controller has raised onAdPaid.
 */
#include "idle/views/character_upgrade_view.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/event_id.h"
#include "foundation/extensions/string_extensions.h"
#include "idle/upgrades/cost_manager.h"
#include "idle/upgrades/upgrade_controller.h"
#include "idle/upgrades/upgrade_manager.h"
#include "presentation/audio/feedback_manager.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/costs/multiple_currency_button.h"

namespace game {

void CharacterUpgradeView::OnEnable() {
    Reload();
    CostManager::OnCurrencyUpdated.Add(this, &CharacterUpgradeView::Reload);
    SubscribeBuyButton();
    upgradeController->onUpgraded.Add(this, &CharacterUpgradeView::OnUpgraded);
}

void CharacterUpgradeView::OnDisable() {
    CostManager::OnCurrencyUpdated.Remove(this, &CharacterUpgradeView::Reload);
    UnsubscribeBuyButton();
    // An empty controller or button is tolerated while disabling, whereas OnEnable needs both to
    // be set.
    if (upgradeController) upgradeController->onUpgraded.Remove(this, &CharacterUpgradeView::OnUpgraded);
}

void CharacterUpgradeView::SubscribeBuyButton() {
    buyButton->onClick.Add(this, &CharacterUpgradeView::OnBuyButtonClick);
}

void CharacterUpgradeView::UnsubscribeBuyButton() {
    if (buyButton) buyButton->onClick.Remove(this, &CharacterUpgradeView::OnBuyButtonClick);
}

void CharacterUpgradeView::SetState(bool state) {
    // Compares the state in the hierarchy, not the row's own flag. Switching the row under an
    // inactive parent, or to the state it already has, therefore raises no event.
    const bool wasActive = GetObject().ActiveInHierarchy();
    GetObject().SetActive(state);
    if (GetObject().ActiveInHierarchy() != wasActive) onActivityChanged.Raise();
}

void CharacterUpgradeView::ForceLoad() {
    // A row that is not on offer returns before the reload, so its texts and costs keep their
    // former content while it is hidden.
    if (!UpgradeManager::Instance()->IsUpgradeAvailable(upgradeController->upgradeData)) return SetState(false);
    GetObject().SetActive(true);
    Reload();
    LoadBuyButtonCosts();
}

void CharacterUpgradeView::LoadBuyButtonCosts() {
    // When the controller has no costs to give, the button gets a default container in place of
    // the former price.
    buyButton->LoadCurrencies(upgradeController->Costs().value_or(BaseValueContainer()));
}

void CharacterUpgradeView::Reload() {
    LoadData();
    RefreshUI();
    OnViewReloaded.Raise();
}

void CharacterUpgradeView::LoadData() { upgradeController->LoadData(); }

void CharacterUpgradeView::RefreshUI() {
    const UpgradeController& upgrade = *upgradeController;
    if (badgeText) {
        badgeText->SetText(upgrade.SaveData().isMax
                               ? fmt::format("Level {0}", upgrade.Level())
                               : fmt::format("Level {0}/{1}", upgrade.Level(), upgrade.UpgradeCount()));
    }
    // A missing next value marks the last level for the value text and the marker. With 1.5 now
    // and 2.5 next the text is "1.5 > 2.5"; after the last step it is "2.5" and the marker is on.
    const std::optional<float> next = upgrade.NextValue();
    const float current = upgrade.CurrentValue();
    SetValueText(next ? fmt::format("{0} > {1}", current, *next) : fmt::format("{0}", current));
    maxActivity.SetEnabled(!next);
}

void CharacterUpgradeView::SetValueText(const std::string& text) {
    if (valueText) valueText->SetText(text);
}

void CharacterUpgradeView::OnBuyButtonClick(bool isCompleted) {
    if (!isCompleted) return FeedbackManager::Instance()->PlaySelectFeedback();

    // The purchase is reported only once the level has risen: the controller may refuse, or wait for an ad.
    upgradeController->onAdPaid.Remove(this, &CharacterUpgradeView::OnAdPaid);
    // Loads first, so that the level remembered here is the current one. If it is 3 and reads 4
    // after the upgrade, the purchase is reported at once.
    LoadData();
    const int level = upgradeController->Level();
    UpgradeWithFeedback();
    if (upgradeController->Level() > level) return SendEvent(true);
    // The level has not risen, so the report is left to OnAdPaid. The handler stays registered
    // until the ad is paid or the next completed click removes it; without that removal, repeated
    // clicks could register it several times and report one purchase more than once.
    upgradeController->onAdPaid.Add(this, &CharacterUpgradeView::OnAdPaid);
}

void CharacterUpgradeView::OnAdPaid() {
    // Unregisters itself first, so one ad payment gives one report.
    upgradeController->onAdPaid.Remove(this, &CharacterUpgradeView::OnAdPaid);
    SendEvent(true, CostType::Rewarded);
}

void CharacterUpgradeView::UpgradeWithFeedback() {
    PlayFeedbacks();
    upgradeController->Upgrade();
}

void CharacterUpgradeView::PlayFeedbacks() {
    SoundManager::Instance()->PlaySound("button");
    FeedbackManager::Instance()->GenerateHaptic(HapticType::Success);
}

void CharacterUpgradeView::ForceUpgrade() { upgradeController->ForceUpgrade(); }

// The controller knows whether the last level is reached and the button whether its loaded costs
// can be paid, so both are asked.
bool CharacterUpgradeView::CanBuyWithCurrency() {
    LoadData();
    return !upgradeController->SaveData().isMax && buyButton->CanBuy();
}

std::string CharacterUpgradeView::UpgradeEventId() const {
    return upgradeController->upgradeData->baseIdContainer.UpgradeID();
}

// The offset is added to the current level: at level 4, 0 gives an id ending in 4 and 1 gives one
// ending in 5. SendEvent passes 0 after the purchase, so it reports the level just reached.
std::string CharacterUpgradeView::IdWithLevel(int add) {
    LoadData();
    return EventId::CombineWithSeparatorBase(UpgradeEventId(), std::to_string(upgradeController->Level() + add));
}

void CharacterUpgradeView::SendEvent(bool success, CostType /*costType*/) {
    if (!success || eventSendDisabled) return;
    AnalyticsManager::Instance()->SendEvent(EventId::Block(), IdWithLevel(0), EventId::Upgrade, EventId::Money,
                                            EventId::Complete, true);
}

void CharacterUpgradeView::EditorInitialize() {
    const BaseIdContainer& ids = upgradeController->upgradeData->baseIdContainer;
    GetObject().SetName(fmt::format("UPGRADE[{}][{}]", ids.MainID(), ids.UpgradeID()));
    if (titleText) titleText->SetText(KelvoStudio::StringExtensions::ToSpacedTitleCase(ids.UpgradeID()));
}

}  // namespace game
