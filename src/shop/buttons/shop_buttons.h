#pragma once

#include "shop/buttons/base_button.h"

namespace OrbiskSDK {
struct IAPProduct;
}

// The HUD's buttons of the shop-like features. Each only raises an event: the feature that listens opens its panel.
namespace game {

class IAPProductItem;

class ShopOpenerButton : public BaseButton {
public:
    inline static engine::Event<> OnShopOpenClick;

private:
    void OnClick() override { OnShopOpenClick.Raise(); }
    void Subscribe() override {}
    void Unsubscribe() override {}
};

class SkinChangeButton : public BaseButton {
public:
    inline static engine::Event<> OnSkinChangeClick;

private:
    void OnClick() override { OnSkinChangeClick.Raise(); }
    void Subscribe() override {}
    void Unsubscribe() override {}
};

/// Opens the offer that takes the ads away.
class NoAdsShopButton : public BaseButton {
public:
    inline static engine::Event<> NoAdsClick;

    // Authored.
    engine::Ref<IAPProductItem> item;

private:
    void OnClick() override { NoAdsClick.Raise(); }
    void Subscribe() override;
    void Unsubscribe() override;
    void OnPurchaseFailed(const OrbiskSDK::IAPProduct& product);
};

/// A button of a feature with a remote record of its own: it goes when the record is off, and shows only while both
/// its local and its remote conditions hold.
class RemoteFeatureButton : public BaseButton {
public:
    void UpdateState() override { LoadBothListeners(); }

protected:
    virtual bool IsFeatureEnabled() const = 0;
    virtual void RaiseShow() = 0;

    void OnEnable() override;
    void OnInitialized() override;
    void Subscribe() override;
    void Unsubscribe() override {}
};

/// Opens the daily money bank.
class DailyRewardButton : public RemoteFeatureButton {
public:
    inline static engine::Event<> OnDailyRewardClick;
    /// Once the button has shown itself, for the bank's analytics.
    inline static engine::Event<> OnShow;

private:
    void OnClick() override { OnDailyRewardClick.Raise(); }
    bool IsFeatureEnabled() const override;
    void RaiseShow() override { OnShow.Raise(); }
};

/// Opens share-to-earn.
class NativeShareButton : public RemoteFeatureButton {
public:
    inline static engine::Event<> OnInviteClick;
    inline static engine::Event<> OnShow;

private:
    void OnClick() override { OnInviteClick.Raise(); }
    bool IsFeatureEnabled() const override;
    void RaiseShow() override { OnShow.Raise(); }
};

}  // namespace game
