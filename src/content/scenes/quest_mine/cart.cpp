// The mine cart on its rails, which turns each full load of ore into money, and the quest that counts its loads.

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/art/props/quest_mine_props.h"
#include "content/economy/currencies.h"
#include "content/flags.h"
#include "content/scenes/prison/building_site.h"
#include "content/scenes/quest_mine/quest_mine.h"
#include "content/scenes/quest_mine/quest_mine_plan.h"
#include "content/scenes/quest_mine/tuning.h"
#include "content/templates/effects.h"
#include "content/templates/storages.h"
#include "engine/engine.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/mesh_renderer.h"
#include "idle/storages/input_storage.h"
#include "prison/money/currency_spawner.h"
#include "quests/quest_mine/mine_cart.h"

namespace content {
namespace {

using namespace quest_mine_plan;
using engine::SceneObject;

void AddModel(game::MineCart& cart) {
    SceneObject& model = cart.GetObject().AddChild("Model");
    model.AddComponent<engine::MeshRenderer>().mesh = props::MineCart();
    SceneObject& obstacle = cart.GetObject().AddChild("Obstacle");
    obstacle.AddComponent<engine::NavModifier>().overrideArea = true;
    const Vector3 size = props::kMineCartSize;
    AddBoxCollider(obstacle, engine::Bounds::Around({0, 0.5f, 0}, {size.x + 0.2f, 1, size.z}));

    // It rattles on its rails while a load is weighed and paid for, and settles again.
    cart.processEffect.effects = {effects::Shake(model, 0.06f, cart.data.waitDuration),
                                  effects::Sound(model, "cart_rumble"), effects::Sound(model, "cart_coins"),
                                  effects::Burst(model, "coins", {0, size.y + 0.1f, 0})};
    cart.completeEffect.effects = {effects::Punch(model, 0.12f, 0.35f)};
}

void AddQuest(QuestMineLevel& mine, game::MineCart& cart) {
    SceneObject& object = mine.scene.Add("MineQuest");
    auto& quest = object.AddComponent<game::MineQuestItem>();
    quest.mineCart = cart;
    quest.gameStateInvoker = flags::AddInvoker(object, "mine_quest");
    mine.references.questItems.emplace_back(quest);
}

}  // namespace

void AddQuestMineCart(QuestMineLevel& mine) {
    const QuestMineTuning& tuning = QuestMineTuningFile();
    SceneObject& object = mine.scene.Add("MineCart", kCart);
    auto& cart = object.AddComponent<game::MineCart>();
    cart.data = tuning.cart;
    AddModel(cart);

    // Whoever unloads stands on the rocks' side of the cart, and the ore lands in its tub.
    SceneObject& load = object.AddChild("Load", -Vector3(0, 0, kCartReach));
    cart.storage = AddInputStorage(load, {.currencies = {currencies::kOre},
                                          .capacity = tuning.cart.capacity,
                                          .id = "MineCart",
                                          .pileAt = props::kMineCartBed + Vector3(0, 0, kCartReach),
                                          .hasStand = false,
                                          .towers = {3, 2},
                                          .zoneSize = {2.0f, 1.3f}});
    // Each piece of ore lands in the tub with a clank.
    auto& clank = effects::Sound(load, "cart_load");
    cart.storage->onItemAdded.AddAuthored(&clank, [&clank] { clank.PlayEffect(); });

    SceneObject& money = mine.scene.Add("CartMoney", kMoneyPile);
    money.AddChild("Pad", {0, -0.02f, 0}).AddComponent<engine::MeshRenderer>().mesh = props::CartMoneyPad();
    cart.moneySpawner = AddLooseMoneyPile(money, "mine_cart_money");
    mine.cart = cart;
    AddQuest(mine, cart);
}

}  // namespace content
