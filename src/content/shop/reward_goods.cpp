/*
 * Builds two rewards that hand out carried items: a box of dynamite and a tray of gold meals. Each
 * public function makes a child with its own reward component and describes the rest in a Kind,
 * which AddGoods turns into the base, body, item generator, popup and sign. Another reward of this
 * sort needs a mesh, a Kind and a short function like these.
 */
#include "content/shop/reward_goods.h"

#include <string>

#include "content/art/icons.h"
#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/economy/currencies.h"
#include "content/economy/currency_models.h"
#include "content/screens/hud.h"
#include "content/shop/reward_parts.h"
#include "content/shop/reward_popup.h"
#include "idle/economy/resource_item.h"
#include "shop/rewards/resource/resource_generator.h"
#include "shop/rewards/resource/resource_generator_reward_world.h"
#include "shop/rewards/reward_manager.h"
#include "shop/rewards/reward_refs.h"
#include "shop/rewards/world/scale_display.h"

namespace content {
namespace {

using namespace palette;
using engine::SceneObject;
using engine::Vector3;

// A reward's id keys its remote record and conditions and its saved counts.
constexpr char kDynamiteId[] = "mine_dynamite";
constexpr char kGoldFoodId[] = "gold_food";

/// An open wooden box stencilled with a red band, its sticks standing in straw.
engine::MeshPtr DynamiteBox() {
    MeshBuilder m;
    m.Box({0.9f, 0.45f, 0.6f}, kWood, 0.03f).At(0, 0.225f, 0).Gradient(kWoodDark);
    for (const float x : {-0.43f, 0.43f}) {
        for (const float z : {-0.28f, 0.28f}) m.Box({0.07f, 0.47f, 0.07f}, kWoodDark).At(x, 0.235f, z);
    }
    // The band is 0.02 wider and deeper than the box, so it stands 0.01 proud on each side and
    // their faces do not flicker through each other. The corner posts reach 0.005 further still
    // and stay visible across it.
    m.Box({0.92f, 0.12f, 0.62f}, kRed).At(0, 0.3f, 0);
    m.Box({0.84f, 0.04f, 0.54f}, kSand).At(0, 0.44f, 0);
    for (const Vector3& place :
         {Vector3{-0.22f, 0.5f, -0.08f}, Vector3{0.02f, 0.53f, 0.1f}, Vector3{0.24f, 0.5f, -0.05f}}) {
        // The group makes one part of all that the model draws, so the turn, scale and place apply
        // to the whole stick.
        m.Group([&] { models::Dynamite(m); }).Turn(0, 0, 70).Scale(1.1f).At(place);
    }
    return m.Build("DynamiteBox");
}

/// A tray of gold meals under a gold cloche with its lid raised.
engine::MeshPtr GoldFoodTray() {
    MeshBuilder m;
    m.Group([&] { models::GoldTrayPlate(m); }).Scale(1.5f);
    for (const Vector3& place : {Vector3{-0.22f, 0.06f, 0.1f}, Vector3{0.2f, 0.06f, -0.08f}}) {
        m.Group([&] { models::GoldFood(m); }).Scale(1.1f).At(place);
    }
    m.Dome(0.34f, kGold, 12).Scale(1, 0.8f, 1).Turn(-55).At(0.05f, 0.45f, -0.35f).Gradient(kOrange);
    // The lid's knob, placed by hand at the tip of the tilted dome. The dome is 0.34 * 0.8 = 0.27
    // high, and a tilt of 55 degrees carries its tip 0.16 up and 0.22 back, to about y 0.61 and z
    // -0.57. Move or tilt the two together.
    m.Sphere(0.05f, kYellow, 6).At(0.05f, 0.62f, -0.6f);
    return m.Build("GoldFoodTray");
}

// What differs between the goods. Both callers fill it by position, and the first five fields
// share one type, so a swapped pair, such as level and currency, would still compile. The color is
// for the body and the sign; the popup is purple for both.
struct Kind {
    const char* id;
    const char* name;
    const char* level;
    const char* currency;
    const char* icon;
    engine::MeshPtr mesh;
    float scale;
    engine::Color color;
};

/// A world reward of carried items, taken for an ad or for a few diamonds.
game::ResourceGeneratorRewardWorld& AddGoods(game::RewardManager& manager, const Hud& hud,
                                             game::ResourceGeneratorRewardWorld& reward, const Kind& kind) {
    // The caller has already put the reward on its child, so the base, body and generator join it
    // on that same object.
    SceneObject& item = reward.GetObject();
    manager.rewardItems.push_back(reward);
    game::RewardBaseRefs& refs = AddBase(item, reward, kind.id, kind.level);

    const Body body = AddBody(item, kind.name, kind.icon, kind.mesh, kind.scale, kind.color);
    reward.worldRefs = *body.refs;
    body.refs->scaleDisplay = *body.display;

    auto& generator = item.AddComponent<game::ResourceGenerator>();
    // The items leave from a point under `shown`, so its height follows the display's scale.
    generator.spawnPoint = body.shown->AddChild("Spout", {0, 1.0f, 0}).GetTransform();
    // The pair settles which item comes out; its amount starts at zero, as the potion crate's
    // does.
    generator.pairs.push_back({.amount = 0, .item = currencies::ItemTemplate(kind.currency)});
    reward.generator = generator;

    refs.uiRefs = AddRewardPopup(hud.popups, kind.name, kind.icon, kPurple);
    AddRewardSign(*body.shown, refs, kind.icon, kind.color, 2.6f);
    return reward;
}

}  // namespace

void AddDynamiteBox(SceneObject& rewards, game::RewardManager& manager, const Hud& hud) {
    auto& box = rewards.AddChild("DynamiteBox").AddComponent<game::MineDynamiteRewardWorld>();
    // The sticks arrive unlit: a rock's slot lights them.
    box.enabledId = game::ResourceId::Dynamite;
    AddGoods(manager, hud, box,
             {kDynamiteId, "DynamiteBox", "level_mine", currencies::kDynamite, "dynamite", DynamiteBox(), 1.6f, kRed});
}

void AddGoldFoodTray(SceneObject& rewards, game::RewardManager& manager, const Hud& hud) {
    auto& tray = rewards.AddChild("GoldFoodTray").AddComponent<game::GoldFoodRewardWorld>();
    // The icon is an emoji here rather than a name; the same string goes to the zone, the popup
    // and the sign.
    AddGoods(manager, hud, tray,
             {kGoldFoodId, "GoldFoodTray", "level_food", currencies::kGoldFood, "🍛", GoldFoodTray(), 1.5f, kGold});
}

}  // namespace content
