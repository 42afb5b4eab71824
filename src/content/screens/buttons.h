#pragma once

#include "content/art/ui_kit.h"
#include "foundation/states/game_state_listener.h"
#include "presentation/buttons/reward_ad_button.h"
#include "presentation/costs/cost_button_handler.h"
#include "presentation/costs/currency_layout_handler.h"
#include "presentation/costs/multiple_currency_button.h"
#include "shop/buttons/base_button.h"

/// The buttons that many screens share, wired and ready to be placed and sized.
///
///     view.buyButton = buttons::Cost(card, "Buy", {.caption = "Upgrade"}).At(kit::align::kRight);
///     offer.adButton = buttons::RewardAd(popup.body, "Free", "Free");
///     auto gems = buttons::Feature<game::GemButton>(column, "GemButton", "gem", "diamond", "Gems");
namespace content::buttons {

/// A row of prices in any of the counted currencies or in ads. It keeps to the middle of its parent's width.
/// With `marksMissing`, what the player is short of is written in red.
kit::Widget<game::CurrencyLayoutHandler> CostRow(kit::Node parent, std::string name, bool marksMissing = true);

struct CostOptions {
    /// A word above the prices.
    std::string caption = {};
    /// Off where whoever listens takes the payment.
    bool spendCurrencies = true;
    bool openPanel = true;
    engine::Color color = palette::kGreen;
};

/// 200 x 68, or 80 high with a caption; two prices need a width of about 260. It is grey while the player is short.
/// `label` is the caption.
kit::Widget<game::MultipleCurrencyButton, kit::Captioned> Cost(kit::Node parent, std::string name,
                                                               const CostOptions& options = {});

/// 200 x 68. With `showsProgress`, the count of ads watched follows the caption.
kit::Widget<game::RewardAdButton, kit::Captioned> RewardAd(kit::Node parent, std::string name, std::string caption,
                                                           bool showsProgress = false);

/// Both in one place, named `name` + "Cost" and `name` + "Ad", for the game to show one at a time.
kit::Widget<game::CostButtonHandler> CostOrAd(kit::Node parent, const std::string& name, const std::string& caption);

struct FeatureParts {
    kit::Widget<engine::Button> button;
    kit::Widget<engine::Image> icon;
    kit::Widget<engine::Label> label;
    /// A red "!", hidden at first.
    kit::Widget<engine::Image> badge;
};

/// A feature cell's height: the face and the caption that hangs under it.
inline constexpr float kFeatureHeight = 64;

/// An icon over a short caption, sized for a feature column. The root is an empty cell; `button` is its only child,
/// and is named `name` + "Face". Switch the root to close up the column, or `button` to keep the place.
kit::Widget<engine::UiRect, FeatureParts> FeatureLook(kit::Node parent, std::string name, std::string_view icon,
                                                      std::string caption, engine::Color color = palette::kBlue);

/// The same with a remote button on its root. List `id` under "button_data_collection" in the remote configuration,
/// or the button removes itself.
template <class T>
kit::Widget<T, FeatureParts> Feature(kit::Node parent, std::string name, std::string id, std::string_view icon,
                                     std::string caption, engine::Color color = palette::kBlue) {
    const auto look = FeatureLook(parent, std::move(name), icon, std::move(caption), color);
    T& feature = look.Add<T>();
    feature.id = std::move(id);
    feature.button = look.button;
    feature.newSpriteHandler = {shapes::RoundButton(color), look.button, {}};
    return {feature, look};
}

/// Shows a feature button's face only while one of the conditions holds. Every BaseButton needs it.
void ShowWhileAny(game::BaseButton& button, std::vector<game::GameStateData> conditions);

/// For the foot of the settings: starts a mail to the support address.
void Contact(kit::Node parent);

}  // namespace content::buttons
