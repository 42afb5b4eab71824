#pragma once

#include <string>
#include <string_view>

#include "content/art/ui_kit.h"

namespace game {
class IAPShopProduct;
}

/// The cards that sell the products, for the shop, the currency panels and the offers. Each is a copy of its product's
/// template, so that the confirm popup can copy it again; the panel that shows it initialises it. Its buy button is
/// named "Buy" and shows the price, or the game currency that a free product costs.
namespace content::shop_cards {

inline constexpr engine::Vector2 kGridCardSize{144, 206};
inline constexpr engine::Vector2 kOfferCardSize{400, 232};

/// A card of a grid or row, for the shop and the currency panels, named by the product id.
game::IAPShopProduct& GridCard(kit::Node parent, std::string_view productId, std::string locationId);
/// A wide card for the popup of an offer. It is destroyed once its product is owned.
game::IAPShopProduct& OfferCard(kit::Node parent, std::string_view productId, std::string locationId);

/// What the shop calls the product.
std::string_view TitleOf(std::string_view productId);

}  // namespace content::shop_cards
