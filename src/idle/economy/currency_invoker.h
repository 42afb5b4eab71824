#pragma once

#include <vector>

#include "engine/world/component.h"

namespace game {

class Currency;
class GameStateInvoker;

/// Keeps a flag's value at a currency's total, so that conditions can ask for amounts.
class CurrencyInvoker : public engine::Component {
public:
    // Authored.
    engine::Ref<Currency> currency;
    engine::Ref<GameStateInvoker> gameStateInvoker;

    void Init();
    void InvokeState();
    void OnCurrencyChanged(engine::Ref<Currency> changed);

private:
    void OnDestroy() override;
};

class GameStateCurrencyInvokers : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<CurrencyInvoker>> invokers;

    void Init();
};

}  // namespace game
