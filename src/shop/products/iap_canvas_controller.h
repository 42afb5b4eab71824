#pragma once

#include <vector>

#include "foundation/core/singleton.h"
#include "idle/economy/cost.h"

namespace game {

class IAPShopProduct;

/// The way into the shop's panels. Until the shop and its currency panels are built, none opens.
class IAPCanvasController : public KelvoStudio::Singleton<IAPCanvasController> {
public:
    /// Answers whether a panel was opened.
    bool OpenPanelByCurrencies(const std::vector<CurrencyCost>& /*costs*/) { return false; }
    bool OpenPanelByCurrency(const CurrencyCost& /*cost*/) { return false; }
    /// Scrolls the shop to the currency's section.
    void ScrollPanel(const CurrencyCost& /*cost*/) {}
    /// What a card that cannot pay its cost asks for.
    void ExecuteCurrencyInsufficientEvent(IAPShopProduct& card);
};

}  // namespace game
