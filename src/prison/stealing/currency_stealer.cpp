/*
 * Empties the purses of carriers inside a trigger ring, step by step. Trigger events keep the list
 * of carriers and their IsStealing flags; Tick() advances those that are interactable and hands
 * the emptied ones to the virtual ClaimCurrencies(). The quest ring pays there before the base
 * disarms the carrier, then announces the claim. Its listener and the quest events switch it on
 * and off.
 */
#include "prison/stealing/currency_stealer.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "foundation/managers/menu_manager.h"
#include "foundation/states/game_state_listener.h"
#include "presentation/audio/feedback_manager.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/costs/currency_layout_handler.h"
#include "presentation/costs/currency_ui_container.h"
#include "presentation/currency/currency_floater.h"
#include "presentation/effects/sound_handler.h"
#include "prison/stealing/tween_animation_player.h"
#include "quests/core/quest_controller.h"
#include "quests/core/quest_item.h"

namespace game {
namespace {

constexpr float kRingRadius = 1.75f;
constexpr float kHapticPause = 0.18f;

// Pays the whole purse at once, each cost starting at its icon on the marker, or at the carrier
// when no icon is found. The carrier must have had a purse: value() throws without one.
void PayOut(const QuestCurrencyCarrier& carrier) {
    const CurrencyLayoutHandler& shown = *carrier.Indicator().currencyLayoutHandler;
    for (const CurrencyCost& cost : carrier.Data().value().costs) {
        // What the marker does not show is paid all the same.
        const auto icon = shown.GetContainerByCurrency(cost.currency);
        const engine::Vector3 from = icon ? icon->EarnCurrencyPosition() : carrier.GetTransform().Position();
        MenuManager::Instance()->currencyFloater->EarnCurrencyAtWorldPoint(cost.currency, from, cost.cost);
    }
}

}  // namespace

void CurrencyStealer::SetState(bool state) {
    exchangeData.SetActivity(state);
    exchangeData.SetRadius(kRingRadius);
    // A trigger that is switched off reports no exits.
    while (!state && !_carriers.empty()) RemoveCarrier(_carriers.back());
    UpdateVisuals();
}

void CurrencyStealer::OnTriggerEnter(engine::Collider& other) {
    const auto carrier = other.GetComponent<CurrencyCarrier>();
    // A second entry for the same carrier would steal from it twice per step.
    if (!carrier || std::ranges::find(_carriers, carrier) != _carriers.end()) return;
    _carriers.push_back(carrier);
    carrier->IsStealing = true;
    UpdateVisuals();
}

void CurrencyStealer::OnTriggerExit(engine::Collider& other) {
    if (const auto carrier = other.GetComponent<CurrencyCarrier>()) RemoveCarrier(carrier);
}

// Takes the Ref by value, because SetState() passes an element of the very list that is erased
// from here.
void CurrencyStealer::RemoveCarrier(engine::Ref<CurrencyCarrier> carrier) {
    std::erase(_carriers, carrier);
    if (carrier) carrier->IsStealing = false;
    UpdateVisuals();
}

void CurrencyStealer::UpdateVisuals() {
    stealVisualToggle.SetEnabled(!_carriers.empty());
    stealIndicator->SetActivity(stealVisualToggle.IsActive());
}

void CurrencyStealer::Tick() {
    // Nor does a destroyed one.
    if (std::erase_if(_carriers, [](const auto& carrier) { return !carrier; }) > 0) UpdateVisuals();
    // The call with false is repeated in idle steps; it is what stops the quest ring's sound once
    // the ring is off or empty.
    if (!exchangeData.isActive || _carriers.empty()) return OnStateExecute(false);

    // Claims wait until the loop is over, because ClaimCurrencies() erases from _carriers and a
    // completed quest may clear it altogether.
    std::vector<engine::Ref<CurrencyCarrier>> emptied;
    for (const auto& carrier : _carriers) {
        // At a stealSpeed of 1.5 a purse of 3 s is empty after 2 s.
        if (carrier->IsInteractable()) carrier->Tick(engine::Time::Delta() * stealSpeed);
        if (carrier->IsCompleted()) emptied.push_back(carrier);
    }
    for (const auto& carrier : emptied) ClaimCurrencies(carrier);

    PlayFeedback();
    OnStateExecute(true);
}

void CurrencyStealer::ClaimCurrencies(engine::Ref<CurrencyCarrier> carrier) {
    if (!carrier) return;
    carrier->SetState(false, std::nullopt);
    RemoveCarrier(carrier);
}

void CurrencyStealer::PlayFeedback() { FeedbackManager::Instance()->GenerateContinuousHaptic("steal", kHapticPause); }

void QuestCurrencyStealer::OnEnable() {
    stealListener->onStateUpdated.Add(this, &QuestCurrencyStealer::SetState);
    QuestController::onQuestHided.Add(this, &QuestCurrencyStealer::OnQuestHided);
    QuestItem::onQuestCompleted.Add(this, &QuestCurrencyStealer::OnQuestCompleted);
    // Comes after the subscriptions, so that an update it raises reaches SetState().
    stealListener->ForceLoadActivity();
}

void QuestCurrencyStealer::OnDisable() {
    stealListener->onStateUpdated.Remove(this, &QuestCurrencyStealer::SetState);
    QuestController::onQuestHided.Remove(this, &QuestCurrencyStealer::OnQuestHided);
    QuestItem::onQuestCompleted.Remove(this, &QuestCurrencyStealer::OnQuestCompleted);
}

void QuestCurrencyStealer::OnQuestCompleted(const QuestData& quest) {
    if (quest.questType == questType) SetState(false);
}

void QuestCurrencyStealer::OnStateExecute(bool state) {
    state ? soundHandler->PlayContinuousSound() : soundHandler->StopSound();
}

void QuestCurrencyStealer::ClaimCurrencies(engine::Ref<CurrencyCarrier> carrier) {
    if (!carrier) return;
    // Paid first, while the marker still has the layout that disarming clears. A carrier that is
    // no QuestCurrencyCarrier pays nothing but is announced all the same.
    if (const auto* questCarrier = dynamic_cast<const QuestCurrencyCarrier*>(&*carrier)) PayOut(*questCarrier);
    CurrencyStealer::ClaimCurrencies(carrier);
    OnCurrenciesClaimed.Raise(*carrier);
    SoundManager::Instance()->PlaySound("money_collect");
}

}  // namespace game
