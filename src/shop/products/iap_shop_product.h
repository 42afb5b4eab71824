#pragma once

#include <string>

#include "engine/world/component.h"
#include "shop/products/exchange_currency_handler.h"
#include "shop/products/iap_product_item.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

struct RemoteProductData;

enum class CurrencyInsufficientAction { None, IAPCanvasControllerPanel, ScrollPanel };
enum class OnPurchasedActionType { None, ButtonDisable, Destroy };
enum class ProductPurchaseFailCondition { Processing, Disabled, CurrencyInsufficient, NotSelected, SendToPopup };

/// A busy marker that shows while a request for its card's product runs.
class ActivityIndicator : public engine::Component {
public:
    void SetActivity(bool state);
};

/// One card of the shop: it shows a product, decides whether the player may buy it now, starts the purchase, and plays
/// the grant once the product is bought.
///
/// A free product is bought at once with its remote `pay` cost. Any other goes to the store through IAPManager; its
/// grant is played by the card that the player tapped, when IAPManager::OnPurchaseSuccess names the product.
class IAPShopProduct : public engine::Component {
public:
    /// Every purchase or grant that any card plays.
    inline static engine::Event<IAPShopProduct&> OnPurchased;
    /// A free card with `sendToPopup` was tapped.
    inline static engine::Event<IAPShopProduct&> OnSendToPopupClicked;

    // Authored.
    engine::Ref<IAPProductItem> item;
    /// Where the card sits, for analytics.
    std::string locationId = "shop";
    engine::Ref<engine::Button> button;
    engine::Ref<ActivityIndicator> activityIndicator;
    /// Where flying currency starts when the card has no widget of the currency.
    engine::Ref<engine::Transform> currencyEarnPoint;
    bool sendToPopup = false;
    bool selfInit = false;
    bool showPremiumDisabled = false;
    engine::Ref<engine::Label> priceText;
    CurrencyInsufficientAction currencyInsufficientAction = CurrencyInsufficientAction::None;
    OnPurchasedActionType purchasedActionType = OnPurchasedActionType::None;
    ExchangeCurrencyHandler currencyHandler;

    /// After this card's purchase.
    engine::Event<> onPurchased;
    /// When the purchase's currencies have flown.
    engine::Event<> onClaimComplete;

    /// Once. A card whose product is not offered removes itself.
    void Init();
    /// Answers whether a free product was bought; a store purchase is only started.
    bool TryPurchase();
    bool ContainsCurrency(engine::Ref<Currency> currency, CurrencyCost& found) const;
    void CopyCurrencies(const ExchangeCurrencyHandler& other) { currencyHandler.CloneCurrencies(other); }
    /// For a copy of the card in the confirm popup.
    void SetPopupState();
    void TryRefresh();
    void Destroy();

    engine::Ref<IAPProductItem> Item() const { return item; }
    std::string ProductId() const { return item->ProductId(); }
    bool ShowPremiumDisabled() const { return showPremiumDisabled; }
    CurrencyInsufficientAction GetCurrencyInsufficientAction() const { return currencyInsufficientAction; }
    ExchangeCurrencyHandler& CurrencyHandler() { return currencyHandler; }
    bool IsAvailable() const { return _isAvailable; }
    bool IsInitialized() const { return _initialized; }
    /// In its purchased state.
    bool IsPurchasedState() const { return _purchased; }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void OnProductNotAvailable();
    virtual void LoadData(const RemoteProductData& data);
    virtual void SetButtonActivity(bool state);
    virtual bool CanRefresh() const;
    virtual void OnButtonClick();
    /// Plays the grant: analytics, haptic, flying currency, the purchased state and the events.
    virtual void Purchase();
    virtual void Refresh();

    bool _isAvailable = true;

private:
    void FinishInit();
    void OnProductsLoaded();
    void OnPurchaseStarted();
    void OnPurchaseSuccess(const OrbiskSDK::IAPProduct& product);
    void OnPurchaseFailed(const OrbiskSDK::IAPProduct& product);
    void SetBusy(bool state);
    engine::Routine EnableButtonLater();
    void RaiseClaimComplete() { onClaimComplete.Raise(); }

    bool _initialized = false;
    bool _purchased = false;
    bool _isWaitingForStore = false;
    engine::RoutineHandle _enableButton;
};

}  // namespace game
