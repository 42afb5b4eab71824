#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/world/component.h"
#include "idle/economy/cost.h"
#include "presentation/ui/toggles.h"

namespace game {

class CurrencyLayoutHandler;
struct BaseValueContainer;
struct CurrencyPair;

/// Keeps the costs that the player is short of; its button opens the shop on them.
class NotEnoughCurrencyIndicator : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Button> button;

    void LoadData(std::vector<CurrencyCost> currencyCosts) { _currencyCosts = std::move(currencyCosts); }
    void LoadData(const CurrencyCost& currencyCost) { _currencyCosts = {currencyCost}; }
    void Clear() { _currencyCosts.clear(); }
    const std::vector<CurrencyCost>& CurrencyCosts() const { return _currencyCosts; }

    /// Answers whether the shop had a panel to show.
    bool OpenPanel(std::vector<CurrencyCost> currencyCosts);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnButtonClick() { OpenPanel(_currencyCosts); }

    std::vector<CurrencyCost> _currencyCosts;
};

/// A button that shows costs, knows whether the player can pay them, and reports each press. It plays no sound.
class MultipleCurrencyButton : public engine::Component {
public:
    /// With whether the costs were affordable.
    engine::Event<bool> onClick;

    // Authored.
    engine::Ref<engine::Button> button;
    engine::Ref<CurrencyLayoutHandler> currencyLayoutHandler;
    engine::Ref<NotEnoughCurrencyIndicator> notEnoughCurrencyIndicator;
    ToggleStarterPack activityPack;
    /// Otherwise whoever listens pays.
    bool spendCurrencies = false;
    /// A press that cannot be paid opens the shop on what is missing.
    bool openPanel = false;

    // Each replaces the costs.
    void AddCurrencyLayout(const std::vector<CurrencyCost>& costs);
    void AddCurrencyLayout(const CurrencyCost& cost);
    void AddCurrencyLayout(const std::vector<CurrencyPair>& costs);
    void AddCurrencyLayout(const CurrencyPair& cost);
    void LoadCurrencies(const BaseValueContainer& container);
    /// An empty price leaves the button without costs.
    void LoadCurrencies(const std::optional<BaseValueContainer>& container);

    /// A button without costs is affordable.
    bool CanBuy(std::vector<CurrencyCost>& missingCosts) const;
    bool CanBuy() const;

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnDestroy() override;
    void UpdateCurrency() { Refresh(); }
    void Refresh();
    void OnButtonClick();
};

}  // namespace game
