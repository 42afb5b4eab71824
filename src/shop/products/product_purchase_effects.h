#pragma once

#include "engine/world/component.h"
#include "presentation/effects/effects_container.h"

namespace OrbiskSDK {
struct IAPProduct;
}

namespace game {

class IAPProductItem;
class IAPShopProduct;

/// Plays its effects once the product is granted, and resets them until then.
class ProductPurchaseActivitySetter : public engine::Component {
public:
    // Authored.
    engine::Ref<IAPProductItem> productItem;
    EffectsContainer activityEffects;

    void LoadProduct();

private:
    void OnStart() override { LoadProduct(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnPurchaseSuccess(const OrbiskSDK::IAPProduct&) { LoadProduct(); }
};

/// Dresses the player in the skin of the card's product once it is bought.
class ProductPurchaseSkinSelector : public engine::Component {
public:
    // Authored.
    engine::Ref<IAPShopProduct> iapShopProduct;

    void SelectSkin();

private:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace game
