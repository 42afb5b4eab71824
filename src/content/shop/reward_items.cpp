#include "content/shop/reward_items.h"

#include "content/shop/reward_parts.h"

#include <string>

#include "content/art/icons.h"
#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/economy/currencies.h"
#include "content/economy/currency_models.h"
#include "content/economy/upgrades.h"
#include "content/flags.h"
#include "content/screens/hud.h"
#include "content/screens/panels.h"
#include "content/screens/shop_cards.h"
#include "content/shop/products.h"
#include "content/shop/reward_popup.h"
#include "firstplay/rewards/reward_camera_show_handler.h"
#include "shop/products/iap_shop_product.h"
#include "shop/rewards/iap/iap_reward_item.h"
#include "shop/rewards/resource/resource_generator.h"
#include "shop/rewards/resource/resource_generator_reward_world.h"
#include "shop/rewards/reward_manager.h"
#include "shop/rewards/reward_refs.h"
#include "shop/rewards/world/scale_display.h"

namespace content {
namespace {

using namespace palette;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
namespace align = kit::align;

// A reward's id keys its remote record and conditions and its saved counts.
constexpr char kPotionCrateId[] = "potion_crate";
constexpr char kBundleGiftId[] = "starter_gift";

/// A wooden crate with a red cross on its front and four potions standing in its straw.
engine::MeshPtr PotionCrate() {
    MeshBuilder m;
    m.Box({0.9f, 0.5f, 0.62f}, kWood, 0.03f).At(0, 0.25f, 0).Gradient(kWood.Shaded(0.75f));
    // Slats and corner posts, darker, standing proud of the sides.
    for (const float y : {0.08f, 0.42f}) {
        m.Box({0.94f, 0.07f, 0.66f}, kBrown, 0.01f).At(0, y, 0);
    }
    for (const float x : {-0.43f, 0.43f}) {
        for (const float z : {-0.29f, 0.29f}) m.Box({0.08f, 0.52f, 0.08f}, kBrown).At(x, 0.26f, z);
    }
    // Straw at the top.
    m.Box({0.84f, 0.05f, 0.56f}, kGold.Shaded(0.85f)).At(0, 0.49f, 0);
    // The cross on a white plaque.
    m.RoundBox({0.32f, 0.3f, 0.03f}, kWhite, 0.04f).At(0, 0.25f, 0.33f);
    m.Box({0.2f, 0.06f, 0.03f}, kRed).At(0, 0.25f, 0.35f);
    m.Box({0.06f, 0.2f, 0.03f}, kRed).At(0, 0.25f, 0.35f);
    for (const Vector3& place : {Vector3{-0.24f, 0.44f, -0.12f}, Vector3{0.05f, 0.46f, 0.1f},
                                 Vector3{0.27f, 0.44f, -0.1f}, Vector3{-0.05f, 0.44f, -0.18f}}) {
        m.Group([&] { models::Potion(m); }).Scale(1.35f).At(place);
    }
    return m.Build("PotionCrate");
}

/// A present in the shop's colours: a box with a ribbon both ways and a big bow on top.
engine::MeshPtr GiftBox() {
    MeshBuilder m;
    m.RoundBox({0.8f, 0.62f, 0.8f}, kPurple, 0.05f).At(0, 0.31f, 0).Gradient(kPurple.Shaded(0.8f));
    m.RoundBox({0.86f, 0.14f, 0.86f}, kPurple.Shaded(1.1f), 0.04f).At(0, 0.62f, 0);
    m.Box({0.14f, 0.78f, 0.88f}, kGold).At(0, 0.34f, 0);
    m.Box({0.88f, 0.78f, 0.14f}, kGold).At(0, 0.34f, 0);
    // The bow: two loops and a knot.
    m.Torus(0.12f, 0.045f, kGold, 10, 4).Turn(0, 0, 60).Scale(1, 1.3f, 0.8f).At(-0.12f, 0.8f, 0);
    m.Torus(0.12f, 0.045f, kGold, 10, 4).Turn(0, 0, -60).Scale(1, 1.3f, 0.8f).At(0.12f, 0.8f, 0);
    m.Sphere(0.07f, kGold.Shaded(0.9f), 8).At(0, 0.72f, 0);
    return m.Build("GiftBox");
}

}  // namespace

void AddPotionCrate(SceneObject& rewards, game::RewardManager& manager, const Hud& hud) {
    SceneObject& item = rewards.AddChild("PotionCrate");
    auto& crate = item.AddComponent<game::InfirmaryPotionRewardWorld>();
    manager.rewardItems.push_back(crate);
    game::RewardBaseRefs& refs = AddBase(item, crate, kPotionCrateId, "level_infirmary");

    const Body body = AddBody(item, "PotionCrate", "potion", PotionCrate(), 1.75f, kPink);
    crate.worldRefs = *body.refs;
    body.refs->scaleDisplay = *body.display;

    // The potions leave from the top of the crate.
    auto& generator = item.AddComponent<game::ResourceGenerator>();
    generator.spawnPoint = body.shown->AddChild("Spout", {0, 1.0f, 0}).GetTransform();
    generator.pairs.push_back({.amount = 0, .item = currencies::ItemTemplate(currencies::kPotion)});
    crate.generator = generator;

    // Take it for an ad, or pay a few diamonds for it.
    refs.uiRefs = AddRewardPopup(hud.popups, "PotionCrate", "potion", kPurple);
    AddRewardSign(*body.shown, refs, "potion", kPink, 3.5f);
}

void AddBundleGift(SceneObject& rewards, game::RewardManager& manager, const Hud& hud) {
    SceneObject& item = rewards.AddChild("BundleGift");
    auto& gift = item.AddComponent<game::IAPRewardItem>();
    manager.rewardItems.push_back(gift);
    game::RewardBaseRefs& refs = AddBase(item, gift, kBundleGiftId, "level_infirmary", false);

    const Body body = AddBody(item, "BundleGift", "gift", GiftBox(), 1.6f, kGold);
    gift.worldRefs = *body.refs;
    body.refs->scaleDisplay = *body.display;

    AddRewardSign(*body.shown, refs, "gift", kGold, 3.0f, 230, "Offer!");

    // The popup is the starter bundle's card; its own buy button goes to the store.
    const auto popup = panels::Popup(hud.popups, "BundleGiftPopup", "A gift for you", {460, 360}, kPurple);
    panels::ShowSound(*popup);
    game::IAPShopProduct& card = shop_cards::OfferCard(popup.body, products::kStarterBundle, "reward_item");
    kit::Widget<game::IAPShopProduct>(card).At(align::kCenter, {0, 0});
    card.showPremiumDisabled = true;
    gift.product = card;
    auto& ui = popup.Add<game::RewardUIReferenceHolder>();
    ui.panel = *popup;
    refs.uiRefs = ui;
}

void AddRewardCameraShows(SceneObject& rewards) {
    auto& shows = rewards.AddChild("RewardCameraShows").AddComponent<game::RewardCameraShowHandler>();
    shows.idHolders = {Id(kPotionCrateId), Id(kBundleGiftId)};
}

}  // namespace content
