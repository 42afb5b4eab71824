#pragma once

#include <string>
#include <vector>

#include "foundation/scenes/scene_type.h"
#include "shop/products/base_product_offer.h"

namespace game {

struct CurrencyBundleOfferData;
struct MachinePackOfferData;
struct PremiumPackOfferData;

/// Offered at the first level start, after the first interstitial of a listed kind, and once the player has bought
/// something and closed the shops.
class PremiumPackProductOffer : public BaseProductOffer {
public:
    // Authored.
    /// The interstitials after which it may come up, by what asked for them.
    std::vector<std::string> showIdList;

    static const PremiumPackOfferData& Data();

protected:
    void LoadData() override;
    void OnPurchaseSuccess(const OrbiskSDK::IAPProduct& product) override;
    std::optional<RemoteStateData> ActivityData() const override;
    void Unsub() override;
    void OnDestroy() override;
    void OnIAPPurchaseSucceedToShow() override;

private:
    void OnSceneStart(SceneType);
    void OnInterstitialWatched();
    void OnPanelHided(bool isAnyShowing);
    void ShowAfterGrant();
};

/// Offered at the first level start, in either of its versions, until it is bought.
class MachinePackProductOffer : public BaseProductOffer {
public:
    // Authored.
    bool isV2 = false;

    const MachinePackOfferData& Data() const;

protected:
    void LoadData() override;
    void OnPurchaseSuccess(const OrbiskSDK::IAPProduct&) override { ExecuteProductActivityStates(); }
    std::optional<RemoteStateData> ActivityData() const override;
    void Unsub() override;
    void OnDestroy() override;

private:
    void OnSceneStart(SceneType);
    void OnClaimComplete();
};

/// Offered once the player has been short of currency: after the first currency panel of the run has been closed
/// without a purchase, once the shops are closed too.
class CurrencyBundleProductOffer : public BaseProductOffer {
public:
    static const CurrencyBundleOfferData& Data();

protected:
    void LoadData() override;
    void OnPurchaseSuccess(const OrbiskSDK::IAPProduct&) override {}
    std::optional<RemoteStateData> ActivityData() const override { return std::nullopt; }
    void LoadPurchaseSuccess() override {}
    void LoadStateListenerDuo() override {}
    bool IsShowDisabled() const override { return !HasCard() || showedOnce; }
    void Unsub() override;

private:
    void OnCurrencyPanelStateChange();
    void OnPurchased(IAPShopProduct& card);
    void OnPanelHided(bool isAnyShowing);
    static bool IsCurrencyPanelShowing();

    bool _hasSeenCurrencyPanel = false;
};

}  // namespace game
