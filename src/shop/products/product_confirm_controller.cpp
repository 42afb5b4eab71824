/*
 * Puts a copy of a tapped card into a popup, where the player confirms the purchase.
 * OnSendToPopupClicked builds the copy and then shows the panel, and OnPurchaseClick buys through
 * that copy. At most one copy is held: loading another card destroys the one before.
 */
#include "shop/products/product_confirm_controller.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/world/scene_object.h"
#include "engine/world/template.h"
#include "presentation/costs/currency_ui_container.h"
#include "presentation/ui/toggleable_panel.h"
#include "shop/products/iap_shop_product.h"

namespace game {

void ProductConfirmController::OnEnable() {
    IAPShopProduct::OnSendToPopupClicked.Add(this, &ProductConfirmController::OnSendToPopupClicked);
    purchaseButton->onClick.Add(this, &ProductConfirmController::OnPurchaseClick);
}

void ProductConfirmController::OnDisable() {
    IAPShopProduct::OnSendToPopupClicked.Remove(this, &ProductConfirmController::OnSendToPopupClicked);
    if (purchaseButton) purchaseButton->onClick.Remove(this, &ProductConfirmController::OnPurchaseClick);
}

void ProductConfirmController::OnSendToPopupClicked(IAPShopProduct& card) {
    LoadProduct(card);
    // The panel stays shut when no copy could be made.
    if (_hasProduct) panel->SetActivity(true);
}

void ProductConfirmController::LoadProduct(IAPShopProduct& card) {
    if (_hasProduct && _current) engine::Destroy(_current->GetObject());
    // Cleared before the template is looked up, so the early return below leaves no reference to
    // the destroyed copy.
    _current = {};
    _hasProduct = false;

    const engine::Ref<engine::Template> source = card.GetObject().Source();
    if (!source) {
        engine::Log::Error("The card \"{}\" cannot be confirmed: only a copy of a template can be copied again.",
                           card.GetObject().Name());
        return;
    }
    engine::SceneObject& copyObject = source->Instantiate(&spawnPoint->GetTransform());
    IAPShopProduct& copy = *copyObject.GetComponent<IAPShopProduct>();
    copy.SetPopupState();
    // Has to come before the fields are filled, since they are read from the copy's own handler.
    copy.CopyCurrencies(card.CurrencyHandler());

    // A copy from the template shows the template's amounts: it gets the card's.
    const ExchangeCurrencyHandler& currencies = copy.CurrencyHandler();
    // The cost comes first, if there is one, then the gains: one cost and two gains fill three
    // fields, and without a cost there are two.
    std::vector<CurrencyCost> shown;
    if (currencies.Pay) shown.push_back(*currencies.Pay);
    shown.insert(shown.end(), currencies.Gain.begin(), currencies.Gain.end());
    CurrencyContainerHandler::SetFields(shown, currencies.currencyUIContainer);

    _current = copy;
    _hasProduct = true;
}

void ProductConfirmController::OnPurchaseClick() {
    // The copy can be gone while the flag is still set, so both are tested. If the purchase is
    // refused, the popup stays open.
    if (!_hasProduct || !_current) return;
    // The copy selects itself, so the card on the list stays unselected.
    if (_current->TryPurchase()) panel->SetActivity(false);
}

}  // namespace game
