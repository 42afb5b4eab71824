#include <fmt/format.h>

#include "content/characters/skins.h"
#include "content/shop/product_families.h"

namespace content::products {
namespace {

struct SkinOffer {
    const char* skin;
    /// What the store charges; none for a skin that is free or bought with game currency.
    const char* price;
};

// The price of a skin bought with game currency is in the remote configuration.
constexpr SkinOffer kSkinOffers[] = {
    {skins::kAndy, nullptr},   {skins::kMagician, "$2.99"}, {skins::kCowboy, "$1.99"}, {skins::kBoss, "$4.99"},
    {skins::kPirate, nullptr}, {skins::kKing, "$3.99"},     {skins::kMiner, nullptr},
};

}  // namespace

std::string SkinProductId(std::string_view skinId) { return fmt::format("skin_{}", skinId); }

// The skins' products, one per look, with the skin's id in `customId`. A store's skin is bought once and kept; any
// other is free, and held from the start unless its remote entry gives it a price.
void SkinProducts(ProductList& list) {
    for (const SkinOffer& offer : kSkinOffers) {
        game::IAPProductItem& item =
            offer.price ? Add(list, SkinProductId(offer.skin), game::IAPProductType::NonConsumable, offer.price)
                        : AddFree(list, SkinProductId(offer.skin));
        item.customId = offer.skin;
    }
}

}  // namespace content::products
