#pragma once

#include <utility>
#include <vector>

#include "engine/world/component.h"
#include "idle/economy/cost.h"
#include "presentation/ui/toggles.h"

namespace game {

struct CurrencyIconData;

/// One cost as an icon and an amount, which look different while the player cannot pay it.
class CurrencyUIContainer : public engine::Component {
public:
    // Authored.
    ToggleStarterPack toggleStarterPack;
    CurrencyCost currencyCost;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> valueText;

    void SetFields(const CurrencyCost& cc, const CurrencyIconData& data);
    /// Keeps the icon.
    void SetFields(const CurrencyCost& cc);

    bool IsCurrencyValid(engine::Ref<Currency> currency) const { return currencyCost.currency == currency; }
    /// Whether the player can pay, and what.
    std::pair<bool, CurrencyCost> CanBuyCurrency() const;

    void ApplyActivityEffect() { ApplyActivityEffect(CanBuyCurrency().first); }
    void ApplyActivityEffect(bool state) { toggleStarterPack.SetEnabled(state); }

    engine::Vector3 IconPosition() const;
    engine::Vector3 EarnCurrencyPosition() const { return IconPosition(); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

namespace CurrencyContainerHandler {

/// Writes each valid cost into the first container that shows its currency, if there is one.
void SetFields(const std::vector<CurrencyCost>& currencyCosts,
               const std::vector<engine::Ref<CurrencyUIContainer>>& containers);

}  // namespace CurrencyContainerHandler
}  // namespace game
