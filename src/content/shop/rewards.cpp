#include "content/shop/rewards.h"

#include "content/shop/reward_parts.h"

#include <string>

#include "content/art/icons.h"
#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/art/particles.h"
#include "content/economy/currencies.h"
#include "content/economy/upgrades.h"
#include "content/flags.h"
#include "content/screens/hud.h"
#include "content/shop/dig_rewards.h"
#include "content/shop/quarry_rewards.h"
#include "content/shop/reward_goods.h"
#include "content/shop/reward_items.h"
#include "content/shop/reward_machines.h"
#include "content/shop/reward_popup.h"
#include "content/shop/slap_rewards.h"
#include "content/shop/walking_rewards.h"
#include "content/shop/work_room_rewards.h"
#include "engine/render/mesh_renderer.h"
#include "shop/rewards/money_bag/money_bag_data_setter.h"
#include "shop/rewards/money_bag/money_bag_reward_world.h"
#include "shop/rewards/reward_item_action_saver.h"
#include "shop/rewards/reward_manager.h"
#include "shop/rewards/reward_point.h"
#include "shop/rewards/reward_refs.h"
#include "shop/rewards/world/scale_display.h"

namespace content {
namespace {

using namespace palette;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

/// A reward's id keys its remote record and conditions and its saved counts.
constexpr char kMoneyBagId[] = "money_bag";

/// The bag sizes, by the names that the remote table gives them.
struct BagSize {
    const char* name;
    const char* eventId;
    float scale;
};
constexpr BagSize kBagSizes[] = {
    {"small", "money_bag_small", 1.3f}, {"medium", "money_bag_medium", 1.6f}, {"large", "money_bag_large", 1.95f}};

/// A fat burlap sack tied at the neck, with a big dollar sign on its front.
engine::MeshPtr MoneySack() {
    MeshBuilder m;
    const std::vector<Vector2> sack{{0, 0},         {0.32f, 0.02f}, {0.46f, 0.14f}, {0.5f, 0.3f},  {0.46f, 0.46f},
                                    {0.32f, 0.58f}, {0.16f, 0.66f}, {0.13f, 0.7f},  {0.22f, 0.8f}, {0.27f, 0.88f},
                                    {0.18f, 0.9f},  {0.08f, 0.86f}, {0, 0.84f}};
    m.Lathe(sack, kSand, 9).Gradient(kWood);
    m.Torus(0.14f, 0.04f, kBrown, 10, 4).At(0, 0.69f, 0);
    m.Rod({0.12f, 0.69f, 0.06f}, {0.2f, 0.56f, 0.2f}, 0.025f, kBrown);
    // The sign: a squared S with a bar through it, standing proud of the cloth.
    const float z = 0.47f;
    const Vector3 middle{0, 0.32f, z};
    m.Group([&] {
         m.Box({0.26f, 0.055f, 0.05f}, kMoney).At(0, 0.11f, 0);
         m.Box({0.26f, 0.055f, 0.05f}, kMoney).At(0, 0, 0);
         m.Box({0.26f, 0.055f, 0.05f}, kMoney).At(0, -0.11f, 0);
         m.Box({0.055f, 0.11f, 0.05f}, kMoney).At(-0.1f, 0.055f, 0);
         m.Box({0.055f, 0.11f, 0.05f}, kMoney).At(0.1f, -0.055f, 0);
         m.Box({0.045f, 0.34f, 0.04f}, kMoney.Shaded(0.8f)).At(0, 0, -0.01f);
     })
        .Turn(-8)
        .At(middle);
    return m.Build("MoneySack");
}

SceneObject& AddSack(SceneObject& parent, const BagSize& size) {
    SceneObject& object = parent.AddChild(std::string("Bag_") + size.name);
    object.GetTransform().SetLocalScale(Vector3(size.scale));
    object.AddComponent<engine::MeshRenderer>().mesh = MoneySack();
    // A little heap of coins at its foot.
    MeshBuilder coins;
    coins.Cylinder(0.11f, 0.035f, kGold, 10).At(0.38f, 0.02f, 0.28f);
    coins.Cylinder(0.11f, 0.035f, kGold.Shaded(0.9f), 10).At(0.4f, 0.055f, 0.26f);
    coins.Cylinder(0.11f, 0.035f, kGold, 10).Turn(70, 0, 20).At(-0.42f, 0.1f, 0.2f);
    object.AddChild("Coins").AddComponent<engine::MeshRenderer>().mesh = coins.Build("SackCoins");
    object.SetActive(false);
    return object;
}

/// What the player sees and stands on: the sack bobbing over its zone, in the size that the remote table gives it.
Body AddBagBody(SceneObject& item, game::MoneyBagDataSetter& sizes) {
    return AddBody(item, {.name = "MoneyBag",
                          .zoneIcon = "money_bag",
                          .sway = {.angle = 12, .lift = 0.14f, .liftDuration = 0.9f, .turnDuration = 1.6f},
                          .model =
                              [&sizes](SceneObject& sway) {
                                  for (const BagSize& size : kBagSizes) {
                                      SceneObject& sack = AddSack(sway, size);
                                      sack.GetTransform().SetLocalPosition({0, 0.08f, 0});
                                      sizes.pairs.push_back({size.name, size.eventId, sack, icons::Get("money_bag")});
                                  }
                              },
                          .burst = particles::Coins,
                          .glow = kGold});
}

void AddMoneyBag(SceneObject& rewards, game::RewardManager& manager, const Hud& hud) {
    SceneObject& item = rewards.AddChild("MoneyBag");
    auto& bag = item.AddComponent<game::MoneyBagRewardWorld>();
    manager.rewardItems.push_back(bag);
    // Only the laundry has places for it so far.
    game::RewardBaseRefs& refs = AddBase(item, bag, kMoneyBagId, "level_laundry");

    auto& sizes = item.AddComponent<game::MoneyBagDataSetter>();
    sizes.moneyBag = bag;
    sizes.currencyId = Id(currencies::kMoney);

    const Body body = AddBagBody(item, sizes);
    bag.worldRefs = *body.refs;
    body.refs->scaleDisplay = *body.display;

    // Take it for an ad, or pay a little for it.
    engine::Image* picture = nullptr;
    refs.uiRefs = AddRewardPopup(hud.popups, "MoneyBag", "money_bag", kGreen, "", "", &picture);
    sizes.icons.push_back(*picture);
    AddRewardSign(*body.shown, refs, "money", kGold, 2.3f, 230);
}

}  // namespace

void BuildRewards(engine::SceneObject& root, const Hud& hud) {
    // The root outlasts level loads already.
    root.AddChild("RewardCounters").AddComponent<game::RewardItemActionSaver>().dontDestroy = false;
    auto& manager = root.AddComponent<game::RewardManager>();
    AddMoneyBag(root, manager, hud);
    AddPotionCrate(root, manager, hud);
    AddBundleGift(root, manager, hud);
    // Machines handed over for a while.
    AddCleaningRobot(root, manager, hud);
    AddGoldLaundryMachine(root, manager, hud);
    // Goods carried to the player.
    AddDynamiteBox(root, manager, hud);
    AddGoldFoodTray(root, manager, hud);
    // The tunnel's mole and boosts, and the ring's.
    AddMinerMoleReward(root, manager, hud);
    AddDigHudRewards(root, manager, hud);
    AddSlapHudRewards(root, manager, hud);
    // Boosts of the work rooms.
    AddWorkRoomRewards(root, manager, hud);
    AddRewardCameraShows(root);

    // The quarry's pick and rock, and the walkers of the infirmary and the laundry.
    AddMineToolReward(root, manager, hud);
    AddMineRockReward(root, manager, hud);
    AddVipPatientReward(root, manager, hud);
    AddWorkerReward(root, manager, hud);
}

game::RewardPointController& AddRewardPoints(engine::SceneObject& parent, const std::vector<Vector3>& places) {
    SceneObject& object = parent.AddChild("RewardPoints");
    auto& controller = object.AddComponent<game::RewardPointController>();
    AddRewardPoints(controller, object, places);
    return controller;
}

void AddRewardPoints(game::RewardPointController& controller, engine::SceneObject& parent,
                     const std::vector<Vector3>& places) {
    for (const Vector3& place : places) {
        const std::size_t index = controller.rewardSlots.size();
        auto& point =
            parent.AddChild("RewardPoint" + std::to_string(index + 1), place).AddComponent<game::RewardPoint>();
        point.index = static_cast<int>(index);
        controller.rewardSlots.push_back(point);
    }
}

}  // namespace content
