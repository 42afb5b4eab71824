/*
 * Decides when the quest skip is on offer and which button pays for it. Day changes, quest canvas
 * changes and activity state updates all lead to Refresh, which tests the conditions, loads the
 * day's offer and toggles the panel. A successful payment comes back through OnProcessComplete,
 * which announces what was paid and refreshes again.
 */
#include "quests/core/quest_skip_controller.h"

#include <stdexcept>

#include "foundation/analytics/event_id.h"
#include "foundation/remote/prison_remote_config.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/states/remote_game_state_listener.h"
#include "idle/upgrades/cost_manager.h"
#include "presentation/costs/cost_button_handler.h"
#include "presentation/costs/currency_layout_handler.h"
#include "presentation/costs/multiple_currency_button.h"
#include "presentation/ui/toggleable_panel.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "quests/core/quest_canvas.h"
#include "quests/core/quest_controller.h"

namespace game {
namespace {

const QuestSkipData& Remote() { return RemoteManager::Config().questSkipData; }

}  // namespace

bool QuestSkipController::ShowConditionAvailable() const {
    return QuestCanvas::ShowState() && QuestController::GetAvailableQuest() && activityListener->IsStateActive() &&
           !PersistManager::Instance()->IsNight();
}

void QuestSkipController::OnCreate() {
    // Leaves before any subscription is made, so a switched-off feature never reaches Refresh.
    if (!Remote().Enabled()) return engine::Destroy(GetObject());

    costButtonHandler->HideAll();
    activityListener->LoadRemoteData(Remote().activityData);
    DayCycleManager::onDayChanged.Add(this, &QuestSkipController::Refresh);
    costButtonHandler->onProcessComplete.Add(this, &QuestSkipController::OnProcessComplete);
    QuestCanvas::OnWillChange.Add(this, &QuestSkipController::Refresh);
    activityListener->onStateUpdated.Add(this, &QuestSkipController::Refresh);
    // The events report only later changes, so the starting state is set here.
    Refresh();
}

void QuestSkipController::OnDestroy() {
    DayCycleManager::onDayChanged.RemoveAll(this);
    QuestCanvas::OnWillChange.RemoveAll(this);
    // The two components are tested first because they may already be gone at teardown; the events
    // above are static and need no such test.
    if (costButtonHandler) costButtonHandler->onProcessComplete.RemoveAll(this);
    if (activityListener) activityListener->onStateUpdated.RemoveAll(this);
}

void QuestSkipController::Refresh() {
    const bool canShow = ShowConditionAvailable();
    if (canShow) LoadOffer();
    panel->SetActivity(canShow);
}

void QuestSkipController::LoadOffer() {
    // Clears the previous day's button, so reward and currency are never shown together and a day
    // without an offer shows neither.
    costButtonHandler->HideAll();
    const QuestDayCollection* offer = Remote().GetCollection(PersistManager::Instance()->DayCount());
    if (!offer) return;
    // A rewarded offer wins: its costs are ignored even if it lists some.
    if (offer->rewarded) return costButtonHandler->SetButtonActive(CostButtonType::Reward, true);

    costButtonHandler->multipleCurrencyButton->AddCurrencyLayout(CostManager::GetValidCurrency(offer->costs));
    costButtonHandler->SetButtonActive(CostButtonType::Currency, true);
}

void QuestSkipController::OnProcessComplete(CostButtonType type, bool success) {
    if (!success) return;
    // Raised before Refresh, because the id is read from the currency layout that LoadOffer may
    // fill anew.
    OnQuestSkipped.Raise(PaidCurrencyId(type));
    Refresh();
}

std::string QuestSkipController::PaidCurrencyId(CostButtonType type) const {
    switch (type) {
        case CostButtonType::Reward: return EventId::Reward;
        case CostButtonType::Currency:
            // Money stands in when the layout has no first currency.
            return costButtonHandler->multipleCurrencyButton->currencyLayoutHandler->FirstCurrencyId().value_or(
                EventId::Money);
    }
    throw std::out_of_range("The cost button type is out of range");
}

}  // namespace game
