/*
 * Runs the popup that trades a watched ad for a boost. Each group takes its text and multiplier
 * from the remote offers once, at creation, while its visibility is worked out again before each
 * showing. A completed ad travels from the group through the static OnSuccess to the popup, which
 * announces the stat and multiplier and then hides. The state, the static showing flag and the
 * invoker change together in SetState.
 */
#include "digging/mining/power_up_popup.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/event_id.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/states/game_state_invoker.h"
#include "idle/upgrades/upgrade_listener.h"
#include "presentation/audio/feedback_manager.h"
#include "presentation/buttons/reward_ad_button.h"
#include "prison/day_cycle/day_cycle_manager.h"

namespace game {
namespace {

constexpr float kScaleDuration = 0.35f;

const PowerUpDataCollection& Offers() { return RemoteManager::Config().powerUpDataCollection; }

void SendPopupEvent(std::string_view action) {
    AnalyticsManager::Instance()->SendEvent(EventId::Block(), "powerup", "popup", "reward", action, true);
}

void SendOfferEvent(std::string_view offer, std::string_view action) {
    AnalyticsManager::Instance()->SendEvent(EventId::Block(), offer, "powerup", "reward", action, true);
}

}  // namespace

void PowerPopupGroup::Init() {
    if (const PowerUpData* data = Offers().Enabled() ? Offers().GetPowerUpData(eventId) : nullptr) {
        LoadData(*data);
    } else {
        // Nothing in the group clears this again, so an offer without usable remote data stays
        // hidden for the group's lifetime.
        _isDisabled = true;
    }
}

void PowerPopupGroup::LoadData(const PowerUpData& data) {
    amount->SetText(data.description);
    boostAmount = data.multiply;
}

void PowerPopupGroup::OnEnable() { rewardAdButton->onAdComplete.Add(this, &PowerPopupGroup::OnAdComplete); }

void PowerPopupGroup::OnDisable() {
    if (rewardAdButton) rewardAdButton->onAdComplete.RemoveAll(this);
}

void PowerPopupGroup::OnAdComplete(bool success) {
    // An ad that was not completed leaves the popup open, and the offer can be tried again.
    if (!success) return;
    SendPopupEvent("complete");
    SendOfferEvent(eventId, "complete");
    OnSuccess.Raise(*this);
}

void PowerPopupGroup::LoadActivity() { GetObject().SetActive(!_isDisabled && !upgradeListener->SaveData().isMax); }

void PowerPopupGroup::TrySendEvent() const {
    // Relies on LoadActivity having just set the active flag, so that only offers the player can
    // see are reported.
    if (GetObject().ActiveSelf()) SendOfferEvent(eventId, "show");
}

void PowerUpPopup::OnCreate() {
    // Must be read before Hide, whose tween shrinks the content to zero; otherwise the popup would
    // later open to the wrong size.
    _initialScale = popupContent->LocalScale();
    Hide(false);
    for (const engine::Ref<PowerPopupGroup>& group : powerPopupGroups) group->Init();
}

void PowerUpPopup::OnStart() {
    if (closeButton) closeButton->onClick.Add(this, &PowerUpPopup::CloseButtonClick);
}

void PowerUpPopup::OnEnable() {
    PowerPopupGroup::OnSuccess.Add(this, &PowerUpPopup::BuyTemporaryUpgrade);
    DayCycleManager::onDayChanged.Add(this, &PowerUpPopup::ResetOnDayChanged);
}

void PowerUpPopup::OnDisable() {
    PowerPopupGroup::OnSuccess.RemoveAll(this);
    DayCycleManager::onDayChanged.RemoveAll(this);
    OnPowerUpStateChanged.Clear();
    _isShowing = false;
}

void PowerUpPopup::Show() {
    if (_state == State::Showing || !PersistManager::Instance()->IsDigOnBoardingDone()) return;
    // IsAnyActive also refreshes the groups, so it runs even when the day's offer has already been
    // made. If nothing can be offered, the day's chance is not used up.
    if (!IsAnyActive() || _offeredOnce) return;

    Open();
    for (const engine::Ref<PowerPopupGroup>& group : powerPopupGroups) group->TrySendEvent();
}

void PowerUpPopup::Open() {
    SendPopupEvent("show");
    SetState(State::Showing);
    _offeredOnce = true;
    popupContent->GetObject().SetActive(true);
    onWillShow.Raise();
    ScaleContent(engine::kZero, _initialScale).Ease(showEase).OnComplete([] {
        FeedbackManager::Instance()->GenerateHaptic(HapticType::Selection);
    });
}

void PowerUpPopup::Hide() {
    // Without this check a second call would raise onDidHide again and replay the shrinking from
    // full size.
    if (_state == State::Showing) Hide(true);
}

void PowerUpPopup::Hide(bool /*animated*/) {
    SetState(State::Hidden);
    onDidHide.Raise();
    // The state is already Hidden while the content still shrinks; the object is switched off only
    // when the tween ends, or the animation would not be seen.
    ScaleContent(_initialScale, engine::kZero).Ease(hideEase).OnComplete(this, [this] {
        popupContent->GetObject().SetActive(false);
    });
}

void PowerUpPopup::SetState(State state) {
    _isShowing = state == State::Showing;
    invoker->SetActiveState(_isShowing);
    // Listeners run before _state is updated: IsShowing() already gives the new answer, but a
    // Hide() called from a listener during opening still sees Hidden and does nothing.
    OnPowerUpStateChanged.Raise(_isShowing);
    _state = state;
}

engine::Tween PowerUpPopup::ScaleContent(engine::Vector3 from, engine::Vector3 to) {
    // A hiding that ran on would put away an offer that has just been made, with the clock stopped for it.
    engine::tween::KillOf(*popupContent);
    return engine::tween::Scale(*popupContent, to, kScaleDuration).From(from);
}

bool PowerUpPopup::IsAnyActive() {
    // Has to come first, since the test below reads the active flags that it sets.
    LoadShowData();
    return Offers().Enabled() &&
           std::ranges::any_of(powerPopupGroups, [](const auto& group) { return group->GetObject().ActiveSelf(); });
}

void PowerUpPopup::LoadShowData() {
    for (const engine::Ref<PowerPopupGroup>& group : powerPopupGroups) group->LoadActivity();
}

void PowerUpPopup::ResetOnDayChanged(bool isDay) {
    // Only daybreak renews the offer; nightfall leaves it as it was.
    if (isDay) _offeredOnce = false;
}

void PowerUpPopup::CloseButtonClick() {
    SendPopupEvent("skip");
    Hide();
}

void PowerUpPopup::BuyTemporaryUpgrade(PowerPopupGroup& group) {
    // PlayerBoostHandler listens to this and replaces the stat's multiplier with the amount.
    OnTemporaryUpgradeBought.Raise(group.boostType, group.boostAmount);
    Hide();
}

}  // namespace game
