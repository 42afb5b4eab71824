#pragma once

#include <string>
#include <vector>

#include "foundation/ids/id_toggle_controller.h"
#include "foundation/scenes/scene_type.h"
#include "presentation/effects/effects_container.h"
#include "shop/products/iap_shop_product.h"

namespace game {

/// The ids of a skin card's looks, one of which it shows.
namespace SkinCardState {
inline constexpr char kEquipped[] = "equipped";
inline constexpr char kSelected[] = "selected";
/// Shown in the preview, but not held.
inline constexpr char kSelectedIAP[] = "selected_iap";
inline constexpr char kSelect[] = "select";
inline constexpr char kPurchase[] = "purchase";
}  // namespace SkinCardState

/// A card of the skin shop. Its product's `customId` is the skin's id. Touching the card shows the skin on the
/// preview; its equip buttons make it the worn skin; buying it wears it at once.
///
/// Equipping checks no ownership: only the looks of a held skin may carry equip buttons.
class SkinProduct : public IAPShopProduct {
public:
    /// A card was touched, with its skin's id: every card refreshes, and the preview shows the skin.
    inline static engine::Event<const std::string&> OnSkinSelected;

    // Authored.
    /// Show this skin on the preview.
    std::vector<engine::Ref<engine::Button>> displayButtons;
    /// Wear this skin.
    std::vector<engine::Ref<engine::Button>> equipButtons;
    /// The card's looks, by the ids of SkinCardState.
    IdToggleController idToggleController;
    /// Played when the card becomes selected.
    EffectsContainer selectEffect;
    /// The locked look in `enabled`, what it covers in `disabled`.
    ObjectToggle lockedActivity;
    /// Once `sceneType` is unlocked the card is locked, unless its product is granted.
    bool hideOnLevelUnlock = false;
    SceneType sceneType = SceneType::Dig;

    void SelectSkin();
    void EquipSkin();
    void SetLocked();
    /// Bought, granted by a reward, or free.
    bool HasItem() const;
    bool IsEquipped() const;
    bool IsSelected() const;

    const std::string& SkinId() const { return item->customId; }
    /// The look shown now: one of SkinCardState, or empty while locked or not yet shown.
    const std::string& CurrentState() const { return _currentState; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnProductNotAvailable() override;
    void LoadData(const RemoteProductData& data) override;
    void SetButtonActivity(bool state) override;
    bool CanRefresh() const override { return IsInitialized(); }
    void Purchase() override;
    void Refresh() override;

private:
    void LoadActivity();
    /// A free product with a price in game currency.
    bool HasPrice() const;
    void ClaimSkin() const;

    std::string _currentState;
};

}  // namespace game
