/*
 * Fills a mine cart item by item and checks what a full load sets off: the money appears, the cart
 * stays closed for its wait and then empties for the next load. The cart's capacity, wait and pay
 * come from its own data unless the remote settings hold a usable entry. Item kinds are mixed on
 * purpose, since only their number matters to the cart.
 */
#include "idle/economy/currency.h"
#include "idle/economy/resource_item.h"
#include "support/quest_mine_test.h"

namespace game {
namespace {

using support::kGem;
using support::kOre;

class QuestMineCartTest : public support::QuestMineTest {
protected:
    /// Lands items in the cart one by one, as a stack drops them.
    static void Load(MineCart& cart, int count, std::string_view id = kOre) {
        for (int i = 0; i < count; ++i) cart.storage->AddItem(Item(id));
    }
    /// Ore in the world, rather than destroyed or pooled.
    static int OreItems() {
        const auto items = engine::FindComponents<ResourceItem>();
        return static_cast<int>(std::ranges::count_if(
            items, [](const auto& item) { return item->currency->id == kOre || item->currency->id == kGem; }));
    }
};

TEST_F(QuestMineCartTest, TheRemoteCartDataReplacesTheCartsOwnOnlyWithACapacity) {
    struct Case {
        std::string_view remote;
        MineCartData expected;
    };
    // The capacity decides for the whole entry: at 0 the remote wait of 9 and money of 99 are
    // ignored too, while at 6 the three values are taken together.
    const Case cases[] = {
        {R"({})", {.capacity = 4, .waitDuration = 1, .money = 5}},
        {R"({"mine_cart_data": {"capacity": 0, "wait_duration": 9, "money": 99}})", {4, 1, 5}},
        {R"({"mine_cart_data": {"capacity": 6, "wait_duration": 2.5, "money": 12}})", {6, 2.5f, 12}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.remote);
        // Doubled braces are fmt's escape for a single one. The settings are in place before the
        // cart is created, so it starts with them.
        SetRemote(fmt::format(R"({{"resource_container_settings": {}}})", each.remote));
        MineCart& cart = Cart({0, 0, 0});
        EXPECT_EQ(cart.data.capacity, each.expected.capacity);
        EXPECT_EQ(cart.data.waitDuration, each.expected.waitDuration);
        EXPECT_EQ(cart.data.money, each.expected.money);
        EXPECT_EQ(cart.storage->Capacity(), each.expected.capacity);
        // The old cart is gone before the next case sets other remote data.
        engine::Destroy(cart.GetObject());
        Step();
    }
}

TEST_F(QuestMineCartTest, AFullLoadIsPaidOnceWhateverItHoldsAndThenTheCartEmpties) {
    MineCart& cart = Cart({0, 0, 0}, {.capacity = 4, .waitDuration = 1.5f, .money = 5});
    int loads = 0;
    cart.onProgressStarted.Add([&] { ++loads; });

    Load(cart, 3);
    EXPECT_EQ(loads, 0);
    EXPECT_FALSE(cart.OnProgress());
    // A gem completes a load of ore and changes nothing about the pay.
    Load(cart, 1, kGem);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(cart.OnProgress());
    EXPECT_TRUE(cart.storage->IsFull()) << "no more drops while it works";

    // Further updates during the wait start nothing.
    cart.storage->CheckState();
    cart.storage->SetCapacity(cart.data.capacity);
    // Still within the wait of 1.5 seconds; the 0.3 further down brings the total to 1.6 and past
    // its end. The money is there before the wait is over.
    RunFor(1.3f);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(cart.storage->itemCount, 4);
    EXPECT_EQ(cart.moneySpawner->TotalValue(), 5) << "five pickups of 1";

    RunFor(0.3f);
    EXPECT_FALSE(cart.OnProgress());
    EXPECT_EQ(cart.storage->itemCount, 0);
    EXPECT_FALSE(cart.storage->IsFull());
    EXPECT_EQ(OreItems(), 0) << "the load is gone";

    Load(cart, 4, kGem);
    RunFor(2);
    EXPECT_EQ(loads, 2);
    // Four gems pay the same 5 as the mixed load: 5 + 5 = 10.
    EXPECT_EQ(cart.moneySpawner->TotalValue(), 10);
}

}  // namespace
}  // namespace game
