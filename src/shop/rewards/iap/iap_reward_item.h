#pragma once

#include "shop/rewards/world/reward_item_world.h"

namespace game {

class IAPShopProduct;

/// A shop card offered on a reward point: walking up to it opens a popup with the card, and buying the card is the
/// reward. Once the card can no longer be bought the item withdraws for good and removes itself.
class IAPRewardItem : public RewardItemWorld {
public:
    // Authored.
    engine::Ref<IAPShopProduct> product;

    bool CanShow() override;
    /// Withdrawing for good.
    bool IsClosing() const { return _isClosing; }
    /// No card, a card that is not offered, or a product that may not be bought.
    bool IsProductDisabled() const;

protected:
    void OnInitSuccess() override;
    void OnDestroy() override;
    // The card takes the money itself: no ad, no price and no texts of the item's own.
    void SubButtonClicks() override {}
    void UnsubButtonClicks() override {}
    void UpdateVisuals() override {}
    std::string Currency(const std::string&) const override { return "iap"; }
    std::string ThirdEventId() const override { return "3d"; }
    engine::Routine EarnRewardRoutine() override;

private:
    void CheckItem();
    void OnProductClaimComplete() { CheckItem(); }
    void OnPanelHided();

    bool _isClosing = false;
    bool _listening = false;
};

}  // namespace game
