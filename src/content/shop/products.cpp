/*
 * Builds the shop's catalogue as one list of product assets. Each family function appends its
 * products through Add or AddFree, which hand back the new item so that the family can set flags
 * on it and link it to others. Settings() runs the families in a fixed order to fill the list, and
 * Get searches that list by id. BuildProductRegistry puts the components that handle purchases and
 * giveaways on a scene object.
 */
#include "content/shop/products.h"

#include <fmt/format.h>

#include <stdexcept>

#include "content/flags.h"
#include "content/shop/product_families.h"
#include "engine/world/asset.h"
#include "engine/world/scene_object.h"
#include "shop/products/giveaway_claimer.h"
#include "shop/products/iap_manager.h"
#include "shop/products/iap_settings.h"

namespace content::products {
namespace {

using game::IAPProductType;

constexpr auto kConsumable = IAPProductType::Consumable;
constexpr auto kNonConsumable = IAPProductType::NonConsumable;

}  // namespace

// The list holds a Ref to the asset and the caller gets the asset itself, not a slot in the list,
// so the reference stays good when a later Add makes the list reallocate; PackProducts relies on
// this. Ids must be unique, since Get returns the first match.
game::IAPProductItem& Add(ProductList& list, std::string id, IAPProductType type, std::string price) {
    auto& item = engine::Assets::Create<game::IAPProductItem>("Product " + id);
    item.id = id;
    // The id is moved only here, after the asset's name and item.id have been copied from it; a
    // read of it further down would find a moved-from string.
    item.eventId = std::move(id);
    item.iapProductType = type;
    item.editorPrice = std::move(price);
    list.emplace_back(item);
    return item;
}

game::IAPProductItem& AddFree(ProductList& list, std::string id) {
    game::IAPProductItem& item = Add(list, std::move(id), kConsumable, "");
    item.free = true;
    return item;
}

void SetPurchasedState(game::IAPProductItem& item, std::string_view flag) {
    item.hasPurchasedState = true;
    item.purchasedState = flags::Get(flag);
}

void CurrencyProducts(ProductList& list) {
    Add(list, kMoneyPackSmall, kConsumable, "$0.99");
    Add(list, kMoneyPackMedium, kConsumable, "$4.99");
    Add(list, kMoneyPackLarge, kConsumable, "$9.99");
    Add(list, kGoldPackSmall, kConsumable, "$1.99");
    Add(list, kGoldPackMedium, kConsumable, "$4.99");
    Add(list, kGoldPackLarge, kConsumable, "$14.99");
    Add(list, kDiamondPackSmall, kConsumable, "$1.99");
    Add(list, kDiamondPackMedium, kConsumable, "$7.99");
    Add(list, kDiamondPackLarge, kConsumable, "$19.99");
    // Free means free of the store's price, not of any cost: the exchanges are paid for in
    // diamonds inside the game.
    AddFree(list, kMoneyExchangeSmall);
    AddFree(list, kMoneyExchangeLarge);
    AddFree(list, kGoldExchange);
}

void PackProducts(ProductList& list) {
    game::IAPProductItem& noAds = Add(list, kNoAds, kNonConsumable, "$2.99");
    SetPurchasedState(noAds, "no_ads_owned");
    noAds.hidePanel = true;

    game::IAPProductItem& premium = Add(list, kPremiumPack, kNonConsumable, "$9.99");
    SetPurchasedState(premium, "premium_pack_owned");
    premium.hidePanel = true;
    noAds.containsThisProduct = {premium};  // The premium pack takes the ads away too.

    // Two versions of one offer: whoever has either is not offered the other.
    game::IAPProductItem& machines = Add(list, kMachinePack, kNonConsumable, "$4.99");
    SetPurchasedState(machines, "machine_pack_owned");
    game::IAPProductItem& machinesV2 = Add(list, kMachinePackV2, kNonConsumable, "$6.99");
    SetPurchasedState(machinesV2, "machine_pack_v2_owned");
    // Both items must exist before they can be linked, so the links come after the two Adds. The
    // chain assigns from right to left: dependencyProducts gets the list first, then
    // varietyProduct takes the same one.
    machines.varietyProduct = machines.dependencyProducts = {machinesV2};
    machinesV2.varietyProduct = machinesV2.dependencyProducts = {machines};
}

void BundleProducts(ProductList& list) {
    Add(list, kCurrencyBundle, kConsumable, "$7.99");
    // Bought once, so it has a flag for being owned; the currency bundle above is a consumable,
    // can be bought again, and has none.
    game::IAPProductItem& starter = Add(list, kStarterBundle, kNonConsumable, "$3.99");
    SetPurchasedState(starter, "starter_bundle_owned");
}

void SlapProducts(ProductList& list) {
    // The tournament's prize is the crystal pickaxe, which the shop sells too.
    Add(list, kSlapEnergy, kConsumable, "$1.99");
}

void DeveloperProducts(ProductList& list) {
    game::IAPProductItem& squids = Add(list, kSquidPack, kNonConsumable, "$4.99");
    // A second name beside the product's id, "nc_squid_pack". Get compares ids only, so
    // Get("squid") does not find this product.
    squids.customId = "squid";
    SetPurchasedState(squids, "squid_pack_owned");
}

// The order of the calls is the order of the list. A family that is not called here is missing
// from it, and Get throws for its ids. A family must link its products through the references from
// Add, because Get would enter Settings() again while the list is still being filled.
game::IAPSettings& Settings() {
    return engine::Assets::Define<game::IAPSettings>("IAPSettings", [](game::IAPSettings& settings) {
        ProductList& list = settings.iapProductItems;
        CurrencyProducts(list);
        PackProducts(list);
        BundleProducts(list);
        SlapProducts(list);
        DeveloperProducts(list);
        SkinProducts(list);
        MineToolProducts(list);
    });
}

game::IAPProductItem& Get(std::string_view id) {
    for (const auto& item : Settings().iapProductItems) {
        if (item->id == id) return *item;
    }
    throw std::invalid_argument(fmt::format("There is no product \"{}\"; add it to a family in content/shop.", id));
}

void BuildProductRegistry(engine::SceneObject& root) {
    // The registry raises flags as soon as it is created.
    auto& invoker = root.AddComponent<game::GameStateInvoker>();
    auto& registry = root.AddComponent<game::IAPManager>();
    registry.productInvoker = invoker;
    registry.productPurchasedFree.id = "product_purchased_free";
    registry.productPurchasedIAP.id = "product_purchased_iap";
    root.AddComponent<game::GiveawayClaimer>();
}

}  // namespace content::products
