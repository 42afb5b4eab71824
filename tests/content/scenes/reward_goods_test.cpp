#include <algorithm>

#include "content/economy/currencies.h"
#include "foundation/scenes/scene_loader.h"
#include "idle/economy/resource_item.h"
#include "idle/storages/input_storage.h"
#include "shop/rewards/resource/resource_generator.h"
#include "shop/rewards/resource/resource_generator_reward_world.h"
#include "support/boot_test.h"

namespace game {
namespace {

using content::currencies::Get;
using content::currencies::kDynamite;
using content::currencies::kGoldFood;

class RewardGoodsTest : public support::BootTest {
protected:
    template <class Kind>
    static Kind& Only() {
        const auto found = engine::FindComponents<Kind>();
        EXPECT_EQ(found.size(), 1u);
        return *found.front();
    }

    static const Currency& Sends(const ResourceGeneratorRewardWorld& reward) {
        return *ResourceItem::Of(*reward.generator->pairs.at(0).item).currency;
    }
};

// The canteen's gold meals and the mine's dynamite go by the value of their remote records, as the potions do: one
// whose value sends less than one item is never offered.
TEST_F(RewardGoodsTest, GoldMealsAndDynamiteAreOfferedOnlyWhenTheySendAtLeastOne) {
    tuneRemote = [](PrisonRemoteConfig& remote) {
        remote.rewardedData.data["gold_food"].value = 0.5f;
        remote.rewardedData.data["mine_dynamite"].value = 3.7f;
    };
    Boot();
    auto& meals = Only<GoldFoodRewardWorld>();
    auto& dynamite = Only<MineDynamiteRewardWorld>();
    EXPECT_EQ(&Sends(meals), &Get(kGoldFood));
    EXPECT_EQ(&Sends(dynamite), &Get(kDynamite));
    // The sticks come unlit: a rock's slot lights them.
    EXPECT_EQ(dynamite.enabledId, ResourceId::Dynamite);
    EXPECT_TRUE(meals.enabledId.empty());

    GoTo(SceneType::Food);
    EXPECT_EQ(meals.Amount(), 0);
    EXPECT_FALSE(meals.CanShow());
    // The soup counter takes the meals.
    const auto counters = engine::FindComponents<InputStorage>();
    EXPECT_TRUE(std::ranges::any_of(counters, [](const auto& storage) {
        return storage->GetObject().Name() == "SoupCounter" &&
               std::ranges::find(storage->currencies, engine::Ref<Currency>(Get(kGoldFood))) !=
                   storage->currencies.end();
    }));

    GoTo(SceneType::Mine);
    EXPECT_EQ(dynamite.Amount(), 3);
    EXPECT_TRUE(dynamite.CanShow());
}

}  // namespace
}  // namespace game
