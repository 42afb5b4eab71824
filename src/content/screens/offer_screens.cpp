#include <string>
#include <vector>

#include "content/flags.h"
#include "content/screens/panels.h"
#include "content/screens/shop_cards.h"
#include "content/screens/shop_screen.h"
#include "content/screens/sorting.h"
#include "content/shop/products.h"
#include "foundation/states/remote_game_state_listener.h"
#include "foundation/states/state_listener_duo.h"
#include "shop/products/iap_shop_product.h"
#include "shop/products/no_ads_offer.h"
#include "shop/products/product_offers.h"

namespace content::shop_screens {
namespace {

using namespace palette;
using namespace products;
using flags::Absent;
namespace align = kit::align;

constexpr engine::Vector2 kOfferSize{456, 364};

/// Hides the popup once what its card gave has flown.
void HideOnClaim(game::Popup& popup, game::IAPShopProduct& card) {
    card.onClaimComplete.AddAuthored(&popup, [&popup] { popup.SetActivity(false); });
}

kit::Widget<game::Popup, kit::PopupParts> OfferPopup(kit::Node canvas, std::string name, std::string title,
                                                     engine::Vector2 size, engine::Color color) {
    const auto popup = panels::Popup(canvas, std::move(name), std::move(title), size, color);
    popup->invokeCriticalPanel = true;
    panels::ShowSound(*popup);
    return popup;
}

/// The popup with its one card, which the offer shows when its remote section and these conditions allow.
/// With `hidesOnClaim`, the popup goes once the purchase has been paid out; the machine packs' offers do that
/// themselves.
template <class Offer>
Offer& AddOffer(kit::Node canvas, std::string name, std::string title, engine::Color color, std::string_view product,
                const std::string& locationId, bool hidesOnClaim = true) {
    const auto popup = OfferPopup(canvas, std::move(name), std::move(title), kOfferSize, color);
    game::IAPShopProduct& card = shop_cards::OfferCard(popup.body, product, locationId);
    kit::Widget<game::IAPShopProduct>(card).At(align::kCenter, {0, 8});
    // Buying what is on offer should not bring up another offer at once.
    card.showPremiumDisabled = true;
    if (hidesOnClaim) HideOnClaim(*popup, card);

    // Not over another window or the arrival; the remote section adds its own. The offer waits for a camera show
    // by itself. One that comes while the splash is up is seen when it lifts.
    auto& local =
        flags::AddListener(popup.Object(), {Absent("any_panel_open"), Absent("cut_scene"), Absent("shop_open")});
    auto& remote = popup.Add<game::RemoteGameStateListener>();
    auto& duo = popup.Add<game::StateListenerDuo>();
    duo.gameStateListener = local;
    duo.remoteGameStateListener = remote;

    auto& offer = popup.Add<Offer>();
    offer.panel = *popup;
    offer.shopProduct = card;
    offer.stateListenerDuo = duo;
    return offer;
}

void AddNoAdsOffer(kit::Node canvas) {
    const auto popup = OfferPopup(canvas, "NoAdsOffer", "No more ads", {456, 640}, kRed);
    auto& offer = popup.Add<game::NoAdsOffer>();
    offer.panel = *popup;
    // The offer closes itself, at once.
    popup->closeButton = {};
    offer.exitButtons = {popup.close};

    const auto cards = kit::Column(popup.body, "Cards", kit::kGap).At(align::kCenter, {0, 4});
    for (const char* id : {kNoAds, kPremiumPack}) {
        game::IAPShopProduct& card = shop_cards::OfferCard(cards, id, "no_ads_offer");
        card.showPremiumDisabled = true;
        HideOnClaim(*popup, card);
        offer.productInitializer.products.emplace_back(card);
    }
}

}  // namespace

void AddOffers(engine::SceneObject& root) {
    const auto canvas = kit::ScreenCanvas(root.AddChild("OfferCanvas"), sorting::kOffers);

    auto& premium = AddOffer<game::PremiumPackProductOffer>(canvas, "PremiumOffer", "Go premium", kPurple, kPremiumPack,
                                                            "premium_offer");
    // After the ads of the countdown, whichever moment they waited for.
    premium.showIdList = {"timer", "on_single_scene_load_started"};

    AddOffer<game::MachinePackProductOffer>(canvas, "MachineOffer", "Special offer", kBlue, kMachinePack,
                                            "machine_offer", false);
    AddOffer<game::MachinePackProductOffer>(canvas, "MachineOfferV2", "Special offer", kBlue, kMachinePackV2,
                                            "machine_offer", false)
        .isV2 = true;

    AddOffer<game::CurrencyBundleProductOffer>(canvas, "BundleOffer", "Running short?", kOrange, kCurrencyBundle,
                                               "bundle_offer");

    AddNoAdsOffer(canvas);
}

}  // namespace content::shop_screens
