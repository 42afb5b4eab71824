/*
 * Takes a card from the check that its product is offered, through an optional wait for the
 * store's list, to buying and the purchased state. TryPurchase is the gate for buying: a free
 * product goes straight on to Purchase, while any other is handed to IAPManager and reaches
 * Purchase later through OnPurchaseSuccess. _initialized opens the way for refreshes, and
 * _isAvailable says whether the card may still be bought. Purchase events are heard only while the
 * card is enabled.
 */
#include "shop/products/iap_shop_product.h"

#include <stdexcept>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/world/scene_object.h"
#include "foundation/remote/remote_manager.h"
#include "idle/economy/idle_inventory.h"
#include "presentation/audio/feedback_manager.h"
#include "shop/products/iap_canvas_controller.h"
#include "shop/products/iap_manager.h"
#include "shop/products/iap_product_data.h"

namespace game {
namespace {

constexpr float kButtonDelay = 0.15f;

// Looks the product up by its short id. The callers take null to mean that the remote
// configuration does not offer it.
const RemoteProductData* RemoteEntry(const IAPProductItem& item) {
    return RemoteManager::Config().iapProducts.GetProduct(item.id);
}

}  // namespace

void ActivityIndicator::SetActivity(bool state) { GetObject().SetActive(state); }

void IAPShopProduct::OnStart() {
    if (selfInit) Init();
}

void IAPShopProduct::OnEnable() {
    IAPManager::OnPurchaseStarted.Add(this, &IAPShopProduct::OnPurchaseStarted);
    IAPManager::OnPurchaseSuccess.Add(this, &IAPShopProduct::OnPurchaseSuccess);
    IAPManager::OnPurchaseFailed.Add(this, &IAPShopProduct::OnPurchaseFailed);
    // A card that was disabled during a purchase has missed the event that would unlock its
    // button, so enabling the card unlocks it.
    SetButtonActivity(true);
}

void IAPShopProduct::OnDisable() {
    IAPManager::OnPurchaseStarted.Remove(this, &IAPShopProduct::OnPurchaseStarted);
    IAPManager::OnPurchaseSuccess.Remove(this, &IAPShopProduct::OnPurchaseSuccess);
    IAPManager::OnPurchaseFailed.Remove(this, &IAPShopProduct::OnPurchaseFailed);
}

void IAPShopProduct::OnDestroy() {
    // Removed here and not in OnDisable, so a card that is hidden while it waits for the store
    // still finishes its set-up.
    IAPManager::OnProductsLoaded.Remove(this, &IAPShopProduct::OnProductsLoaded);
    if (button) button->onClick.Remove(this, &IAPShopProduct::OnButtonClick);
}

// Initialisation.

void IAPShopProduct::Init() {
    // A second call does nothing, whether the card is ready or still waiting. Otherwise LoadData
    // could bind the click twice, and one tap would try to buy twice.
    if (_initialized || _isWaitingForStore) return;
    if (!item->IsAvailable() || !RemoteEntry(*item)) return OnProductNotAvailable();
    if (!item->free && !IAPManager::AreProductsLoaded()) {
        // The store has yet to say what it sells; a card made this early waits for it.
        _isWaitingForStore = true;
        IAPManager::OnProductsLoaded.Add(this, &IAPShopProduct::OnProductsLoaded);
        return;
    }
    FinishInit();
}

void IAPShopProduct::OnProductsLoaded() {
    IAPManager::OnProductsLoaded.Remove(this, &IAPShopProduct::OnProductsLoaded);
    _isWaitingForStore = false;
    // Things may have changed while the store was asked.
    if (!item->IsAvailable() || !RemoteEntry(*item)) return OnProductNotAvailable();
    FinishInit();
}

void IAPShopProduct::FinishInit() {
    // Dereferenced without a check: both callers have just made sure that the entry exists.
    const RemoteProductData& entry = *RemoteEntry(*item);
    if (!item->free) {
        const OrbiskSDK::IAPProduct* product = IAPManager::StoreProduct(ProductId());
        // A product that the store does not list removes its card before any cost is loaded or a
        // click is bound.
        if (!product) return OnProductNotAvailable();
        LoadData(entry);
        if (priceText) priceText->SetText(product->PriceString);
    } else {
        LoadData(entry);
    }
    // Set before TryRefresh, which skips a card that is not initialised. A product that was bought
    // earlier thus gets its purchased state right away.
    _initialized = true;
    TryRefresh();
}

void IAPShopProduct::OnProductNotAvailable() { Destroy(); }

void IAPShopProduct::LoadData(const RemoteProductData& data) {
    _isAvailable = true;
    currencyHandler.LoadRemoteData(data);
    if (button) button->onClick.Add(this, &IAPShopProduct::OnButtonClick);
}

void IAPShopProduct::Destroy() {
    // The object may outlive this call until the end of the frame, so the flag drops first and
    // whoever asks IsAvailable in the meantime gets false.
    _isAvailable = false;
    engine::Destroy(GetObject());
}

// Buttons.

void IAPShopProduct::SetButtonActivity(bool state) {
    // A pending unlock is cancelled first. If a purchase started 0.1 seconds after the card was
    // enabled, the old routine would otherwise switch the locked button on again at 0.15 seconds.
    StopRoutine(_enableButton);
    if (state && GetObject().ActiveInHierarchy()) {
        // Off until then, so that the tap that bought it cannot buy again.
        if (button) button->SetInteractable(false);
        _enableButton = StartRoutine(EnableButtonLater());
        return;
    }
    // With true this is reached only when the object is inactive in the hierarchy: the button is
    // then on at once, without the delay.
    if (button) button->SetInteractable(state);
}

engine::Routine IAPShopProduct::EnableButtonLater() {
    co_await engine::Seconds(kButtonDelay);
    if (button) button->SetInteractable(true);
}

void IAPShopProduct::SetBusy(bool state) {
    if (activityIndicator) activityIndicator->SetActivity(state);
}

// The event names no product: every enabled card locks its button, whichever card was tapped.
void IAPShopProduct::OnPurchaseStarted() { SetButtonActivity(false); }

void IAPShopProduct::OnPurchaseSuccess(const OrbiskSDK::IAPProduct& product) {
    if (product.Id != ProductId()) return SetButtonActivity(true);

    // A currency panel over the shop shows a second card of the same product: only the one that was tapped pays.
    if (IAPManager::Instance()->IsProductSelected(*this)) return Purchase();
    SetButtonActivity(true);
    TryRefresh();
}

void IAPShopProduct::OnPurchaseFailed(const OrbiskSDK::IAPProduct& product) {
    // The busy marker and the failure event concern the cards of this product, but the unlock
    // below is for all, since all were locked at the start.
    if (product.Id == ProductId()) {
        SetBusy(false);
        item->SendEvent(locationId, false);
    }
    SetButtonActivity(true);
}

// Buying.

void IAPShopProduct::OnButtonClick() {
    if (FeedbackManager::HasInstance()) FeedbackManager::Instance()->PlaySelectFeedback();
    TryPurchase();
}

// The card asks to be selected first and then checks that the manager holds it, because
// OnPurchaseSuccess later uses that selection to find the card that plays the grant. All five
// conditions must be clear to buy.
bool IAPShopProduct::TryPurchase() {
    IAPManager& manager = *IAPManager::Instance();
    manager.SelectProduct(*this);

    const bool isNotSelected = !manager.IsProductSelected(*this);
    const bool isProcessing = IAPManager::IsProductProcessing;
    const bool isDisabled = !_isAvailable;
    const bool isCurrencyInsufficient = !currencyHandler.IsPurchasable();
    const bool isSentToPopup = item->free && sendToPopup;

    if (!isNotSelected && !isProcessing && !isDisabled && !isCurrencyInsufficient && !isSentToPopup) {
        if (item->free) {
            Purchase();
            return true;
        }
        // The marker goes on before the request, so that an answer which arrives within BuyProduct
        // can still clear it.
        SetBusy(true);
        manager.BuyProduct(*item);
        return false;
    }

    // Lack of currency goes before the popup: a free card with sendToPopup whose cost the player
    // cannot pay raises the insufficient event and opens no popup. The remaining refusals are
    // silent.
    if (isCurrencyInsufficient) {
        if (IAPCanvasController::HasInstance())
            IAPCanvasController::Instance()->ExecuteCurrencyInsufficientEvent(*this);
    } else if (isSentToPopup) {
        OnSendToPopupClicked.Raise(*this);
    }
    return false;
}

void IAPShopProduct::Purchase() {
    item->SendEvent(locationId, true);
    // A consumable unlocks again after the short delay; the button of any other product stays
    // locked.
    SetButtonActivity(item->IsConsumable());
    // For a non-consumable with Destroy this gives false, and a later Refresh removes the card.
    // With ButtonDisable it gives true, and Refresh goes on to look at what is purchased.
    _isAvailable = item->IsConsumable() || purchasedActionType != OnPurchasedActionType::Destroy;
    SetBusy(false);
    if (FeedbackManager::HasInstance()) FeedbackManager::Instance()->GenerateHaptic(HapticType::LightImpact);

    const engine::Vector3 start = (currencyEarnPoint ? *currencyEarnPoint : GetTransform()).Position();
    // The store's products have been credited by IAPManager before it reported the purchase.
    currencyHandler.ExchangeCurrencies(
        this, start, [this] { RaiseClaimComplete(); }, !item->free);

    OnPurchased.Raise(*this);
    onPurchased.Raise();
}

bool IAPShopProduct::ContainsCurrency(engine::Ref<Currency> currency, CurrencyCost& found) const {
    return currencyHandler.HasCurrency(currency, found);
}

// Purchased state.

bool IAPShopProduct::CanRefresh() const { return _initialized && !item->free && !item->IsConsumable(); }

// Free and consumable products can be bought again, so they have no purchased state to bring up to
// date; neither has a card that is not initialised.
void IAPShopProduct::TryRefresh() {
    if (CanRefresh()) Refresh();
}

void IAPShopProduct::Refresh() {
    if (!_isAvailable) return Destroy();
    // Wider than the product itself: a granted pack that contains it, or a granted dependency,
    // also puts the card into its purchased state.
    if (!item->AnyPurchased()) return;

    _purchased = true;
    switch (purchasedActionType) {
        case OnPurchasedActionType::None: return;
        case OnPurchasedActionType::ButtonDisable:
            if (button) button->SetEnabled(false);
            return;
        case OnPurchasedActionType::Destroy: return Destroy();
    }
    throw std::out_of_range("The card's purchased action is none of None, ButtonDisable and Destroy.");
}

void IAPShopProduct::SetPopupState() {
    // Without this, TryPurchase on the copy of a free card would raise the popup event again
    // instead of buying.
    sendToPopup = false;
    _isAvailable = true;
    GetTransform().SetLocalPosition(engine::kZero);
    GetTransform().SetLocalScale(engine::kOne);
    // The copy's own button is off, because the popup's purchase button calls TryPurchase on it.
    if (button) button->SetEnabled(false);
    currencyInsufficientAction = CurrencyInsufficientAction::None;
}

}  // namespace game
