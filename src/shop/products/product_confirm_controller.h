#pragma once

#include "engine/world/component.h"

namespace engine {
class Button;
class UiRect;
}  // namespace engine

namespace game {

class IAPShopProduct;
class ToggleablePanel;

/// Asks before a card spends game currency: it shows a copy of the card, which is bought from the popup's own button.
class ProductConfirmController : public engine::Component {
public:
    // Authored.
    engine::Ref<ToggleablePanel> panel;
    /// Where the copy goes.
    engine::Ref<engine::UiRect> spawnPoint;
    engine::Ref<engine::Button> purchaseButton;

    /// Puts a copy of the card in the popup, in place of the last one. The card must be a copy of a template.
    void LoadProduct(IAPShopProduct& card);
    void OnSendToPopupClicked(IAPShopProduct& card);
    void OnPurchaseClick();

    engine::Ref<IAPShopProduct> CurrentProduct() const { return _current; }

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<IAPShopProduct> _current;
    bool _hasProduct = false;
};

}  // namespace game
