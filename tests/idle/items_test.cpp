/*
 * Checks how item definitions and item objects behave as levels unlock, as objects go through the
 * pool, under scaled parents and on being picked up in the world. Definition tests ask the same
 * question before and after an unlock; object tests let time pass and look at the state in between
 * as well as at the end.
 */
#include "foundation/managers/game_manager.h"
#include "foundation/pooling/object_pools.h"
#include "idle/economy/building_item.h"
#include "idle/economy/mine_tool_item.h"
#include "idle/economy/resource_item.h"
#include "idle/economy/world_resource_item.h"
#include "support/economy_test.h"

namespace {

using namespace game;
using namespace content::currencies;
using support::IsAt;

class Items : public support::EconomyTest {};

TEST_F(Items, DefinitionsFollowTheUnlockedLevels) {
    auto& first = engine::Assets::Create<BuildingItem>("first");
    auto& second = engine::Assets::Create<BuildingItem>("second");
    auto& third = engine::Assets::Create<BuildingItem>("third");
    first.hasLevelDependency = second.hasLevelDependency = true;
    first.dependencyItem = second;
    second.dependencyItem = third;
    // An item gives way to its dependency once its own scene is unlocked. First does so from the
    // start and yields second; when Dig2 opens, second gives way too and the search ends at third.
    second.sceneType = SceneType::Dig2;

    auto& tool = engine::Assets::Create<MineToolItem>("pickaxe");
    tool.dualWieldingOnLevel = true;
    tool.dualWieldingScene = SceneType::Dig2;

    SetRemote(R"({"resource_item_value_data": {"resource_values": {"gold": 5, "money": 2, "money_dig2": 9}}})");
    const ResourceItem& gold = ResourceItem::Of(ItemTemplate(kGold));
    const ResourceItem& money = ResourceItem::Of(ItemTemplate(kMoney));

    EXPECT_TRUE(first.Item() == &second);
    EXPECT_EQ(tool.ColliderSize(), tool.colliderSize);
    EXPECT_EQ(gold.Value(), 5);

    MarkUnlocked(SceneType::Dig2);
    EXPECT_TRUE(first.Item() == &third);
    EXPECT_EQ(tool.ColliderSize(), tool.duelWieldingSize);
    // Gold has no Dig2 entry, so it drops to 1 and does not keep the 5 of the earlier level. Money
    // has one and takes 9.
    EXPECT_EQ(gold.Value(), 1);
    EXPECT_EQ(money.Value(), 9);
}

TEST_F(Items, ADestroyedItemComesBackFromItsPoolAtFullSize) {
    Spawn<ObjectPools>();
    const engine::Ref<ResourceItem> item = ObjectPools::CreateObject<ResourceItem>(ItemTemplate(kDirtyClothes));
    item->Destroy(0.2f);
    RunFor(0.3f);
    // By now the item has shrunk to nothing but is still active, so it is not back in the pool
    // yet. It returns during the next wait.
    EXPECT_THAT(item->GetTransform().LocalScale(), IsAt(0, 0, 0));
    EXPECT_TRUE(item->GetObject().ActiveSelf());
    RunFor(0.3f);

    EXPECT_TRUE(item == &ObjectPools::CreateObject<ResourceItem>(ItemTemplate(kDirtyClothes)));
    // The same instance is handed out again. Without a reset of its scale, the reused item would
    // be invisible.
    EXPECT_THAT(item->GetTransform().LocalScale(), IsAt(1, 1, 1));
}

TEST_F(Items, AStaticScaleHoldsUnderAnyParent) {
    engine::SceneObject& shelf = Build("Shelf", [](engine::SceneObject& root) {
        root.GetTransform().SetLocalScale({4, 4, 4});
        auto& item = root.AddChild("Item").AddComponent<ResourceItem>();
        item.useStaticScale = true;
        item.staticScale = {2, 2, 2};
    });
    // Under a parent scaled by 4, a world scale of 2 needs a local scale of 0.5.
    EXPECT_THAT(shelf.GetTransform().Child(0).WorldScale(), IsAt(2, 2, 2));
}

TEST_F(Items, APickedItemIsCreditedWhenItArrives) {
    Spawn<GameManager>();
    const engine::Ref<WorldResourceItem> pickup = Spawn<WorldResourceItem>([](WorldResourceItem& world) {
        BuildItem(world.GetObject(), kGold);
        world.item = world.GetComponent<ResourceItem>();
        world.item->value = 3;
    });
    ASSERT_TRUE(pickup->Pickable());

    pickup->Pick(engine::SceneObject::Create("Player").GetTransform());
    // Turning unpickable at once keeps a second pick from crediting the item twice while it is
    // still flying.
    EXPECT_FALSE(pickup->Pickable());
    EXPECT_EQ(Total(kGold), 0);
    // The reference goes empty when the pickup is destroyed, so the 3 gold must have been credited
    // by then.
    ASSERT_TRUE(RunUntil([&] { return !pickup; }));
    EXPECT_EQ(Total(kGold), 3);
}

}  // namespace
