#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class SceneObject;
}

namespace game {
class IAPProductItem;
class IAPSettings;
}  // namespace game

/// The shop's products by short id. Each family has a function of its own, in a file of its own, and Settings() lists
/// them all; a new family is one more line there.
namespace content::products {

using ProductList = std::vector<engine::Ref<game::IAPProductItem>>;

// Currency packs, sold by the store.
inline constexpr char kMoneyPackSmall[] = "money_pack_small";
inline constexpr char kMoneyPackMedium[] = "money_pack_medium";
inline constexpr char kMoneyPackLarge[] = "money_pack_large";
inline constexpr char kGoldPackSmall[] = "gold_pack_small";
inline constexpr char kGoldPackMedium[] = "gold_pack_medium";
inline constexpr char kGoldPackLarge[] = "gold_pack_large";
inline constexpr char kDiamondPackSmall[] = "diamond_pack_small";
inline constexpr char kDiamondPackMedium[] = "diamond_pack_medium";
inline constexpr char kDiamondPackLarge[] = "diamond_pack_large";
// Currency exchanges, bought with diamonds.
inline constexpr char kMoneyExchangeSmall[] = "money_exchange_small";
inline constexpr char kMoneyExchangeLarge[] = "money_exchange_large";
inline constexpr char kGoldExchange[] = "gold_exchange";
// Packs that are bought once.
inline constexpr char kNoAds[] = "no_ads";
inline constexpr char kPremiumPack[] = "premium_pack";
inline constexpr char kMachinePack[] = "machine_pack";
inline constexpr char kMachinePackV2[] = "machine_pack_v2";
// Bundles.
inline constexpr char kCurrencyBundle[] = "currency_bundle";
inline constexpr char kStarterBundle[] = "starter_bundle";
// The slap fights' timed free-entry pass. Their tournament's prize is a mine tool's product.
inline constexpr char kSlapEnergy[] = "slap_energy";
/// Dresses the inmates as squids; the developer panel grants it.
inline constexpr char kSquidPack[] = "nc_squid_pack";

/// Every product, in the order of the families.
game::IAPSettings& Settings();
/// Throws for an id that no family defines.
game::IAPProductItem& Get(std::string_view id);

// The families.
void CurrencyProducts(ProductList& list);
void PackProducts(ProductList& list);
void BundleProducts(ProductList& list);
void SlapProducts(ProductList& list);
void DeveloperProducts(ProductList& list);
/// In skin_products.cpp.
void SkinProducts(ProductList& list);
/// The short id of the product that sells a skin of the player's.
std::string SkinProductId(std::string_view skinId);
/// In mine_tool_products.cpp.
void MineToolProducts(ProductList& list);

/// The product registry and the giveaways, which start after the remote configuration.
void BuildProductRegistry(engine::SceneObject& root);

}  // namespace content::products
