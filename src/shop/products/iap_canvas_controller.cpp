/*
 * Leads a player who is short of currency to a place that offers it: a currency panel or a section
 * of the shop. A card that cannot pay is handed to ExecuteCurrencyInsufficientEvent, which picks
 * the route from the card's own action. The other methods forward to the panel controller or the
 * shop, and do nothing when it is not set.
 */
#include "shop/products/iap_canvas_controller.h"

#include <stdexcept>

#include "idle/economy/currency.h"
#include "shop/products/currency_panel_controller.h"
#include "shop/products/iap_shop.h"
#include "shop/products/iap_shop_product.h"

namespace game {

void IAPCanvasController::OnStart() {
    if (currencyPanelController) currencyPanelController->Init();
}

bool IAPCanvasController::OpenPanelByCurrencies(const std::vector<CurrencyCost>& costs) {
    return currencyPanelController && currencyPanelController->OpenPanelByCurrencies(costs);
}

bool IAPCanvasController::OpenPanelByCurrency(const CurrencyCost& cost) {
    return currencyPanelController && currencyPanelController->OpenPanelByCurrency(cost);
}

void IAPCanvasController::ScrollPanel(const CurrencyCost& cost) {
    if (shop && cost.currency) shop->Scroll(cost.currency->id);
}

void IAPCanvasController::ExecuteCurrencyInsufficientEvent(IAPShopProduct& card) {
    // A card without a cost yields a default one; the scroll branch tests it, while the panel
    // branch passes it on as it is.
    const CurrencyCost pay = card.CurrencyHandler().Pay.value_or(CurrencyCost{});
    switch (card.GetCurrencyInsufficientAction()) {
        case CurrencyInsufficientAction::None: return;
        case CurrencyInsufficientAction::IAPCanvasControllerPanel: OpenPanelByCurrency(pay); return;
        case CurrencyInsufficientAction::ScrollPanel:
            if (pay.IsValid()) ScrollPanel(pay);
            return;
    }
    throw std::out_of_range("The card's insufficient-currency action is none of the three.");
}

}  // namespace game
