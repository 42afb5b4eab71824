/*
 * Implements a pocket that is armed with a purse, worn down over time and disarmed again.
 * SetState() stores the purse, switches the trigger and restarts the count. A stealer drives
 * Tick() from outside, and each change passes through the virtual SetDuration(), where the quest
 * carrier also redraws its bar. IsStealing, written by the stealer, decides whether the quest
 * carrier drains back.
 */
#include "prison/stealing/currency_carrier.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "foundation/bars/fill_bar_controller.h"
#include "presentation/costs/currency_layout_handler.h"
#include "quests/core/quest_controller.h"
#include "quests/core/quest_item.h"

namespace game {

void CurrencyExchangeData::SetActivity(bool state) {
    isActive = state;
    trigger->SetEnabled(state);
    toggles.SetEnabled(state);
}

float CurrencyExchangeData::GetRadius() const { return trigger->Radius(); }

void CurrencyExchangeData::SetRadius(float value) {
    radiusTransform->SetLocalScale(engine::Vector3(value));
    trigger->SetRadius(value);
}

bool CurrencyCarrier::IsInteractable() const { return exchangeData.isActive && _data && !_data->costs.empty(); }

void CurrencyCarrier::SetState(bool state, const Purse& data) {
    const bool isArmed = state && data;
    // A disarmed carrier keeps its last purse, so Data() stays readable after the theft.
    if (isArmed) _data = data;
    exchangeData.SetActivity(isArmed);
    ResetDuration();
}

void CurrencyCarrier::SetDuration(float value) {
    // The clamp lets the count land exactly on the purse's duration, which IsCompleted() accepts.
    duration = _data ? engine::Clamp(value, 0.0f, _data->duration) : value;
}

void StealCurrencyWorldCanvas::SetState(bool state, const Purse& data) {
    if (state && data) {
        currencyLayoutHandler->AddCurrencyLayout(data->costs);
        fillBarController->SetFillAmount(1);
    } else {
        currencyLayoutHandler->Clear(true);
        fillBarController->SetFillAmount(0);
    }
    GetObject().SetActive(state);
}

void QuestCurrencyCarrier::OnEnable() {
    QuestItem::onQuestCompleted.Add(this, &QuestCurrencyCarrier::OnQuestCompleted);
    QuestController::onQuestSkipped.Add(this, &QuestCurrencyCarrier::OnQuestSkipped);
}

void QuestCurrencyCarrier::OnDisable() {
    QuestItem::onQuestCompleted.Remove(this, &QuestCurrencyCarrier::OnQuestCompleted);
    QuestController::onQuestSkipped.Remove(this, &QuestCurrencyCarrier::OnQuestSkipped);
}

void QuestCurrencyCarrier::OnQuestCompleted(const QuestData& quest) {
    if (quest.questType == questType) SetState(false, std::nullopt);
}

void QuestCurrencyCarrier::OnPhysicsStep() {
    if (!IsStealing && Duration() > 0) Tick(-engine::Time::Delta() * increaseMultiplier);
}

void QuestCurrencyCarrier::SetState(bool state, const Purse& data) {
    disabled = !state;
    // The base resets the count and thereby fills the bar to 1. The indicator comes after it,
    // since on disarming it must leave the bar at 0.
    CurrencyCarrier::SetState(state, data);
    indicator->SetState(state, data);
}

void QuestCurrencyCarrier::SetDuration(float value) {
    CurrencyCarrier::SetDuration(value);
    const bool takesTime = Data() && Data()->duration > 0;
    // With 1 s stolen of 4 the bar shows 0.75. A purse that takes no time shows full.
    indicator->fillBarController->SetFillAmount(takesTime ? 1 - Duration() / Data()->duration : 1);
}

}  // namespace game
