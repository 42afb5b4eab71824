#pragma once

#include <vector>

#include "foundation/core/singleton.h"
#include "idle/economy/cost.h"

namespace game {

class CurrencyPanelController;
class IAPShop;
class IAPShopProduct;

/// The way into the shop's panels: the shop itself, and the currency panels that offer what the player is short of.
class IAPCanvasController : public KelvoStudio::Singleton<IAPCanvasController> {
public:
    // Authored.
    engine::Ref<CurrencyPanelController> currencyPanelController;
    engine::Ref<IAPShop> shop;

    IAPShop& Shop() const { return *shop; }

    /// Offers what is missing of these costs. Answers whether a panel was opened.
    bool OpenPanelByCurrencies(const std::vector<CurrencyCost>& costs);
    bool OpenPanelByCurrency(const CurrencyCost& cost);
    /// Scrolls the shop to the currency's section.
    void ScrollPanel(const CurrencyCost& cost);
    /// What a card that cannot pay its cost asks for.
    void ExecuteCurrencyInsufficientEvent(IAPShopProduct& card);

private:
    void OnStart() override;
};

}  // namespace game
