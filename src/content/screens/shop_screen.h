#pragma once

namespace engine {
class SceneObject;
}

namespace content {
struct Hud;
}

/// The shop's screens, which last the whole run: the shop, the currency panels that offer what the player is short
/// of, the busy overlay of the store, the confirm popup of the trades, and the offers. They need the product registry.
namespace content::shop_screens {

/// On a canvas of its own, over the popups, with the controller that opens them.
void AddShop(engine::SceneObject& root);

/// The shop, skin and no-ads buttons in the HUD's column of features, with what keeps their faces up to date.
void AddShopButtons(const Hud& hud);

/// The offers' popups, which come up by themselves or from the HUD's no-ads button.
void AddOffers(engine::SceneObject& root);

}  // namespace content::shop_screens
