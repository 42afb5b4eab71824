#pragma once

#include <vector>

#include "engine/world/component.h"
#include "foundation/scenes/scene_type.h"
#include "idle/economy/cost.h"
#include "presentation/ui/toggles.h"
#include "shop/products/iap_shop_product_initializer.h"

namespace engine {
class Button;
}

namespace game {

class FadePanel;
class IAPShopProduct;
class Popup;

enum class ProductListType { ShowLowestCost, ShowAll };

/// The cards that a currency panel may offer in a level.
struct SceneTypeProductPair {
    SceneType sceneType = SceneType::Dig;
    std::vector<engine::Ref<IAPShopProduct>> products;

    /// Whether the level is unlocked, with its cards.
    bool GetProductList(std::vector<engine::Ref<IAPShopProduct>>& list) const;
};

struct CurrencyPanelProductLoader {
    /// The first whose level is unlocked counts, so the later levels come first.
    std::vector<SceneTypeProductPair> pairs;

    /// Empty when no level of the list is unlocked.
    std::vector<engine::Ref<IAPShopProduct>> GetProductList() const;
};

/// The currencies that a panel is meant for. Nothing reads it: a panel offers what its cards give.
struct CurrencyPanelConfig {
    std::vector<engine::Ref<Currency>> currencies;
};

/// A popup that asks before a currency is spent. Showing it is left to its popup: ShowPanel does nothing.
class ConfirmPanel : public engine::Component {
public:
    // Authored.
    engine::Ref<Popup> popup;

    void ShowPanel() {}
};

/// Offers the shop's cards that give a currency which the player is short of. A CurrencyPanelController opens it.
/// Its own object stays active: only `panel` hides.
class CurrencyPanel : public engine::Component {
public:
    /// Whenever any panel's wish to show changes.
    inline static engine::Event<> OnPanelStateChange;
    /// With this panel's wish to show.
    engine::Event<bool> onPanelStateChange;

    // Authored.
    CurrencyPanelProductLoader currencyPanelProductLoader;
    ProductListType productListType = ProductListType::ShowLowestCost;
    engine::Ref<FadePanel> panel;
    engine::Ref<engine::Button> exitButton;
    /// On while this panel may be seen; a dependency panel that shows switches it off.
    ObjectToggle toggle;
    bool hidePanelOnPurchase = false;
    /// Of the backdrop, while this panel shows.
    float fadeAmount = 0.7f;
    /// Every card of the panel.
    IAPShopProductInitializer iapShopProductInitializer;
    /// Panels that this one gives way to.
    std::vector<engine::Ref<CurrencyPanel>> dependencyPanels;

    void Init();
    bool TryOpenPanelWithCosts(const std::vector<CurrencyCost>& costs);
    bool OpenProductsByCost(const std::vector<CurrencyCost>& costs);
    /// Whether a card that it may offer now gives the cost's currency.
    bool ContainsCurrencyCost(const CurrencyCost& cost) const;
    void SetPanel(bool state);
    void ShowPanel();
    void TryHidePanel();
    void SetActiveProducts(const std::vector<engine::Ref<IAPShopProduct>>& cards, bool state);

    bool WillShow() const { return _willShow; }
    float FadeAmount() const { return fadeAmount; }
    bool IsWaitingForClaim() const { return _isWaitingForClaim; }

private:
    void OnDisable() override;
    void OnDestroy() override;

    void OnPurchased(IAPShopProduct& card);
    void OnCurrencyClaimShowed();
    void OnDependencyStateChange(bool state);
    void StopWaitingForClaim();

    std::vector<engine::Ref<IAPShopProduct>> _showingProducts;
    std::vector<engine::Ref<CurrencyPanel>> _listenedDependencies;
    bool _isWaitingForClaim = false;
    bool _willShow = false;
};

}  // namespace game
