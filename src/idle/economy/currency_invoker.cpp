/*
 * Mirrors one currency's total into a game state: Init subscribes and pushes the present total,
 * each matching change pushes it again, and OnDestroy unsubscribes.
 */
#include "idle/economy/currency_invoker.h"

#include "foundation/states/game_state_invoker.h"
#include "idle/economy/idle_events.h"
#include "idle/economy/idle_inventory.h"

namespace game {

void CurrencyInvoker::Init() {
    IdleEvents::onCurrencyChanged.Add(this, &CurrencyInvoker::OnCurrencyChanged);
    // Without this first push the state would stay unset until the currency next changes.
    InvokeState();
}

void CurrencyInvoker::InvokeState() {
    gameStateInvoker->SetActiveState(true, static_cast<float>(IdleInventory::GetCurrencyAmountBy(currency)));
}

void CurrencyInvoker::OnCurrencyChanged(engine::Ref<Currency> changed) {
    if (changed == currency) InvokeState();
}

void CurrencyInvoker::OnDestroy() { IdleEvents::onCurrencyChanged.Remove(this, &CurrencyInvoker::OnCurrencyChanged); }

void GameStateCurrencyInvokers::Init() {
    for (const auto& invoker : invokers) invoker->Init();
}

}  // namespace game
