// The mine cart on its rails, which turns each full load of ore into money, and the quest that counts its loads.

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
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
using namespace palette;
using engine::SceneObject;

constexpr Vector3 kCartSize{1.5f, 1.05f, 1.1f};
/// Where the lowest ore lies, inside the tub.
constexpr float kBedHeight = 0.5f;

engine::MeshPtr CartMesh() {
    MeshBuilder m;
    const Color body = kRust.Shaded(0.85f);
    m.Box({kCartSize.x, 0.7f, kCartSize.z}, body, 0.04f).Taper(1.12f).At(0, 0.6f, 0);
    m.Box({kCartSize.x + 0.12f, 0.08f, kCartSize.z + 0.12f}, kIron).At(0, 0.97f, 0);
    m.Box({kCartSize.x - 0.2f, 0.04f, kCartSize.z - 0.2f}, kInk).At(0, 0.92f, 0);
    m.Box({0.08f, 0.6f, 0.04f}, kIron).At(kCartSize.x / 2 - 0.25f, 0.6f, kCartSize.z / 2 + 0.02f).MirrorX().MirrorZ();
    m.Cylinder(0.2f, 0.08f, kIron, 10).Turn(90).At(kCartSize.x / 2 - 0.3f, 0.2f, 0.46f).MirrorX().MirrorZ();
    m.Cylinder(0.07f, 0.1f, kSteel, 6).Turn(90).At(kCartSize.x / 2 - 0.3f, 0.2f, 0.52f).MirrorX().MirrorZ();
    return m.Build("MineCart");
}

void AddModel(game::MineCart& cart) {
    SceneObject& model = cart.GetObject().AddChild("Model");
    model.AddComponent<engine::MeshRenderer>().mesh = CartMesh();
    SceneObject& obstacle = cart.GetObject().AddChild("Obstacle");
    obstacle.AddComponent<engine::NavModifier>().overrideArea = true;
    AddBoxCollider(obstacle, engine::Bounds::Around({0, 0.5f, 0}, {kCartSize.x + 0.2f, 1, kCartSize.z}));

    // It rattles on its rails while a load is weighed and paid for, and settles with a ring.
    cart.processEffect.effects = {effects::Shake(model, 0.06f, cart.data.waitDuration),
                                  effects::Sound(model, "conveyor"), effects::Burst(model, "coins", {0, 1.1f, 0})};
    cart.completeEffect.effects = {effects::Punch(model, 0.12f, 0.35f), effects::Sound(model, "ding")};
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
                                          .pileAt = {0, kBedHeight, kCartReach},
                                          .hasStand = false,
                                          .towers = {3, 2},
                                          .zoneSize = {2.0f, 1.3f}});
    cart.moneySpawner = AddMoneyPile(mine.scene.Add("CartMoney", kMoneyPile), "mine_cart_money");
    mine.cart = cart;
    AddQuest(mine, cart);
}

}  // namespace content
