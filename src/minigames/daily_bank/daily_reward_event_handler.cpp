/*
 * Turns events of the bank's panel, its controller and its HUD button into analytics events. It
 * listens only while enabled, and reads the day from the saved claim count at the moment of each
 * event. That count grows with a claim, so the day is the count plus one before it and the count
 * itself after it.
 */
#include "minigames/daily_bank/daily_reward_event_handler.h"

#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/event_id.h"
#include "foundation/analytics/unique_event_manager.h"
#include "minigames/daily_bank/daily_reward_controller.h"
#include "minigames/daily_bank/daily_reward_ui_handler.h"
#include "shop/buttons/shop_buttons.h"

namespace game {
namespace {

constexpr char kBank[] = "bank";
constexpr char kButton[] = "bank_button";

}  // namespace

void DailyRewardEventHandler::OnEnable() {
    DailyRewardUIHandler::OnPanelShow.Add(this, &DailyRewardEventHandler::OnPanelShow);
    DailyRewardUIHandler::OnPanelHide.Add(this, &DailyRewardEventHandler::OnPanelHide);
    DailyRewardController::OnClaimed.Add(this, &DailyRewardEventHandler::OnClaimed);
    DailyRewardButton::OnDailyRewardClick.Add(this, &DailyRewardEventHandler::OnButtonClick);
    DailyRewardButton::OnShow.Add(this, &DailyRewardEventHandler::OnButtonShow);
}

// Takes back what OnEnable added, so that enabling again does not leave two subscriptions and send
// events twice.
void DailyRewardEventHandler::OnDisable() {
    DailyRewardUIHandler::OnPanelShow.RemoveAll(this);
    DailyRewardUIHandler::OnPanelHide.RemoveAll(this);
    DailyRewardController::OnClaimed.RemoveAll(this);
    DailyRewardButton::OnDailyRewardClick.RemoveAll(this);
    DailyRewardButton::OnShow.RemoveAll(this);
}

void DailyRewardEventHandler::Send(std::string_view day, std::string_view ending) {
    if (AnalyticsManager::HasInstance())
        AnalyticsManager::Instance()->SendEvent(EventId::Block(), day, kBank, "free", ending, true);
}

void DailyRewardEventHandler::OnPanelShow() {
    const int claimed = DailyRewardController::ClaimCount();
    // With 2 days claimed and a day count of 3, the panel shows day 3. With a day count of 2 the
    // next day has not come, and nothing is sent.
    if (claimed < DailyRewardController::DayCount()) Send(EventId::GenerateSimpleDay(claimed + 1), "show");
}

void DailyRewardEventHandler::OnPanelHide(bool claimed) {
    // The flag tells whether a claim was made before this closing; if so, "complete" has gone out
    // already and no skip follows.
    if (!claimed) Send(EventId::GenerateSimpleDay(DailyRewardController::ClaimCount() + 1), "skip");
}

void DailyRewardEventHandler::OnClaimed() {
    // No plus one here: the controller saves the new count before it raises the event.
    Send(EventId::GenerateSimpleDay(DailyRewardController::ClaimCount()), "complete");
}

void DailyRewardEventHandler::OnButtonShow() {
    // Once for each time the handler is enabled.
    DailyRewardButton::OnShow.RemoveAll(this);
    if (AnalyticsManager::HasInstance())
        AnalyticsManager::Instance()->SendEvent(EventId::Block(), kButton, kBank, "other", "show", true);
}

void DailyRewardEventHandler::OnButtonClick() {
    // Read once, so that both events below carry the same block.
    const std::string block = EventId::Block();
    if (UniqueEventManager::HasInstance())
        UniqueEventManager::Instance()->TrySendUniqueEvent("daily_reward_button_click", block, kButton, kBank, "other",
                                                           "click", true);
    if (AnalyticsManager::HasInstance())
        AnalyticsManager::Instance()->SendEvent(block, kButton, kBank, "other", "complete", true);
}

}  // namespace game
