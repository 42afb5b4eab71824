/*
 * Shows one cost and switches its look by whether the inventory covers it. The look is refreshed
 * on enabling, whenever a cost is set and on currency updates while enabled. The free SetFields
 * writes new amounts into containers that already show the right currency.
 */
#include "presentation/costs/currency_ui_container.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "idle/economy/idle_inventory.h"
#include "idle/upgrades/cost_manager.h"
#include "presentation/costs/currency_layout_data.h"

namespace game {

void CurrencyUIContainer::OnEnable() {
    // Updates are not heard while disabled, so the look may be out of date by now.
    ApplyActivityEffect();
    CostManager::OnCurrencyUpdated.Add(this, [this] { ApplyActivityEffect(); });
}

void CurrencyUIContainer::OnDisable() { CostManager::OnCurrencyUpdated.RemoveAll(this); }

void CurrencyUIContainer::SetFields(const CurrencyCost& cc, const CurrencyIconData& data) {
    icon->SetSprite(data.sprite);
    // Scaled from one each time, so a reused container does not grow: an add of 0.2 gives 1.2 on
    // every call.
    icon->GetTransform().SetLocalScale(engine::kOne * (1 + data.iconScaleAdd));
    SetFields(cc);
}

void CurrencyUIContainer::SetFields(const CurrencyCost& cc) {
    // Stored first, because ApplyActivityEffect reads it.
    currencyCost = cc;
    valueText->SetText(std::to_string(cc.cost));
    ApplyActivityEffect();
}

std::pair<bool, CurrencyCost> CurrencyUIContainer::CanBuyCurrency() const {
    return {IdleInventory::CanBuy(currencyCost), currencyCost};
}

engine::Vector3 CurrencyUIContainer::IconPosition() const { return icon->GetTransform().Position(); }

void CurrencyContainerHandler::SetFields(const std::vector<CurrencyCost>& currencyCosts,
                                         const std::vector<engine::Ref<CurrencyUIContainer>>& containers) {
    for (const CurrencyCost& cost : currencyCosts) {
        if (!cost.IsValid()) continue;

        const auto match =
            std::ranges::find_if(containers, [&](const auto& each) { return each->IsCurrencyValid(cost.currency); });
        // Two costs in one currency both go to the same container, and the later one stays.
        if (match != containers.end()) (*match)->SetFields(cost);
    }
}

}  // namespace game
