/*
 * Builds the HUD's three shop buttons and gathers them for one container. Each button comes with a
 * cell of its own, which carries the references to the cell and to a listener for that button's
 * flags; the button is handed the same references. The container gets the three finished buttons
 * and so can reach their cells and listeners through them.
 */
#include "content/flags.h"
#include "content/screens/buttons.h"
#include "content/screens/hud.h"
#include "content/screens/shop_screen.h"
#include "content/shop/products.h"
#include "shop/buttons/shop_buttons.h"
#include "shop/products/iap_product_item.h"

namespace content::shop_screens {
namespace {

using namespace palette;
using flags::Absent;
using flags::Held;

/// The whole cell comes and goes, so that the column closes up; the container, which lies outside it, decides.
template <class T>
T& AddButton(const Hud& hud, std::string name, std::string id, std::string_view icon, std::string caption,
             engine::Color color, std::vector<game::GameStateData> conditions) {
    const auto look =
        buttons::Feature<T>(hud.features, std::move(name), std::move(id), icon, std::move(caption), color);
    engine::SceneObject& cell = look.Object();
    auto& refs = cell.AddComponent<game::BaseButtonRefs>();
    refs.reference = cell;
    // Held flags must be up and Absent ones down: the shop button asks for level_ready held and
    // cut_scene absent.
    refs.gameStateListener = flags::AddListener(cell, std::move(conditions));
    look->refs = refs;
    return *look;
}

}  // namespace

void AddShopButtons(const Hud& hud) {
    auto& shop = AddButton<game::ShopOpenerButton>(hud, "ShopButton", "shop", "shop", "Shop", kOrange,
                                                   {Held("level_ready"), Absent("cut_scene")});
    auto& skins = AddButton<game::SkinChangeButton>(hud, "SkinButton", "skins", "shirt", "Looks", kPink,
                                                    {Held("level_ready"), Held("dig_tutorial_done")});
    // The premium pack takes the ads away as well.
    auto& noAds = AddButton<game::NoAdsShopButton>(
        hud, "NoAdsButton", "no_ads", "no_ads", "No ads", kRed,
        {Held("level_ready"), Held("dig_tutorial_done"), Absent("no_ads_owned"), Absent("premium_pack_owned")});
    // AddButton sets no product, so the item is filled in here, before the button goes to the
    // container.
    noAds.item = products::Get(products::kNoAds);

    const auto container = kit::Group(hud.screen, "ShopButtons");
    container.Add<game::BaseButtonContainer>().iapShopButtons = {shop, skins, noAds};
}

}  // namespace content::shop_screens
