#pragma once

#include "engine/world/component.h"
#include "presentation/ui/toggles.h"
#include "shop/products/iap_shop_product_initializer.h"

namespace game {

/// The shop cards in a reward's popup: buying any of them claims the reward.
class RewardIAPHandler : public engine::Component {
public:
    engine::Event<> onPurchased;

    // Authored.
    IAPShopProductInitializer productInitializer;
    /// On while the cards can be bought.
    ObjectToggle productActivity;

    void Init();
    void LoadProductActivity();
    /// Whether every card that the popup was given is still there and may be bought.
    bool CanShow();

private:
    void OnEnable() override { LoadProductActivity(); }
    void OnPurchased() { onPurchased.Raise(); }

    size_t _cardCount = 0;
};

}  // namespace game
