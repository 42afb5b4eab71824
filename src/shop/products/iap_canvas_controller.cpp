#include "shop/products/iap_canvas_controller.h"

#include <stdexcept>

#include "shop/products/iap_shop_product.h"

namespace game {

void IAPCanvasController::ExecuteCurrencyInsufficientEvent(IAPShopProduct& card) {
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
