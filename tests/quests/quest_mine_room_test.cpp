/*
 * Plays a mine level as the player would: mine until the stack is full, carry the ore to the cart,
 * collect its pay and see the quest advance, then let dynamite break a rock. The fixture enters
 * the level before each test, and the tests work on the shared mine object with its player, rocks
 * and cart. MineAt has to come before Unload, since it leaves the player with the full stack that
 * Unload carries away.
 */
#include "foundation/pooling/object_pools.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/resource_item.h"
#include "idle/economy/world_resource_item.h"
#include "quests/core/quest_item.h"
#include "support/quest_mine_level.h"

namespace game {
namespace {

using namespace support::test_mine;

class QuestMineRoomTest : public QuestMineLevelTest {
protected:
    void SetUp() override { Enter(2, true); }

    static bool IsFull() { return mine.player->stacker->CurrentStackState() == StackStates::Full; }
    /// Swings at a rock until the stack is full, stepping onto the ore that lands out of the hands' reach.
    void MineAt(ResourceContainer& rock) {
        // A fatal assertion only returns from the function it stands in, so nested helpers are
        // wrapped to make their failure end the caller too.
        ASSERT_NO_FATAL_FAILURE(WalkTo(InFrontOf(rock)));
        ASSERT_TRUE(RunUntil([&] { return IsFull() || rock.IsDestroyed(); }, 15));
        RunFor(0.6f);
        // The list is taken once, while the walks gather ore along the way, so each piece is
        // checked again for being gone or already collected.
        for (const auto& ore : engine::FindComponents<WorldResourceItem>()) {
            if (IsFull()) break;
            if (!ore || ore->CollectedOnce()) continue;
            ASSERT_NO_FATAL_FAILURE(WalkTo(ore->GetTransform().Position()));
        }
        ASSERT_TRUE(RunUntil(IsFull, 2));
    }
    void Unload() {
        ASSERT_NO_FATAL_FAILURE(WalkTo(mine.cart->storage->GetTransform().Position()));
        ASSERT_TRUE(RunUntil([] { return Carried() == 0 || mine.cart->OnProgress(); }, 10));
    }
};

TEST_F(QuestMineRoomTest, RocksBrokenWithTimedSwingsFillTheCartWhoseLoadsPayAndCountForTheQuest) {
    ASSERT_EQ(Current(), QuestType::Mine);
    std::vector<QuestData> completed;
    QuestItem::onQuestCompleted.Add([&](QuestData quest) { completed.push_back(quest); });
    EXPECT_FALSE(mine.reach->CanAct()) << "nothing in reach at the door";

    ASSERT_NO_FATAL_FAILURE(MineAt(*mine.left));
    // MineAt may return while the rock still stands. Breaking it yields eight pieces here: four on
    // the stack and four on the ground.
    ASSERT_TRUE(RunUntil([] { return mine.left->IsDestroyed(); }, 3)) << "he swings on with a full stack";
    EXPECT_EQ(Carried(), 4);
    EXPECT_EQ(support::CountLooseOre(), 4) << "the rest lies about";
    ASSERT_NO_FATAL_FAILURE(Unload());
    // Both halves matter: a loaded cart that has not set off is also not in progress, but its
    // storage still holds ore.
    ASSERT_TRUE(RunUntil([] { return !mine.cart->OnProgress() && mine.cart->storage->itemCount == 0; }, 5));
    EXPECT_EQ(Flag(kQuestFlag).value_or(0), 0.5f) << "one load of two";
    EXPECT_TRUE(completed.empty());

    // The money waits on the pile beside the cart until the player fetches it.
    ASSERT_TRUE(RunUntil([] { return mine.cart->moneySpawner->TotalValue() == 5; }, 3));
    const int money = IdleInventory::TotalMoney();
    ASSERT_NO_FATAL_FAILURE(WalkTo(mine.cart->moneySpawner->GetTransform().Position()));
    ASSERT_TRUE(RunUntil([&] { return IdleInventory::TotalMoney() == money + 5; }, 5));

    ASSERT_NO_FATAL_FAILURE(MineAt(*mine.right));
    ASSERT_NO_FATAL_FAILURE(Unload());
    ASSERT_TRUE(RunUntil([&] { return !completed.empty(); }, 3));
    EXPECT_EQ(completed[0].questType, QuestType::Mine);
    ASSERT_TRUE(RunUntil([] { return !mine.left->IsDestroyed(); }, 10)) << "the broken rock grows back";
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(QuestMineRoomTest, ADynamiteThrowsThePlayerAwayFromTheRockItBreaks) {
    mine.right->storage->AddItem(
        ObjectPools::CreateObject<ResourceItem>(content::currencies::ItemTemplate(content::currencies::kDynamite)));
    ASSERT_NO_FATAL_FAILURE(WalkTo(InFrontOf(*mine.right)));
    EXPECT_FALSE(mine.reach->CanAct()) << "a lit rock takes no swings";
    EXPECT_FALSE(mine.right->IsDestroyed());
    // Taken before the blast, so that the player's distance from the rock must grow by more than 2
    // units.
    const Vector3 before = mine.player->GetTransform().Position();
    ASSERT_TRUE(RunUntil([] { return mine.right->IsDestroyed(); }, 3));
    RunFor(1.5f);
    const Vector3 rock = mine.right->GetTransform().Position();
    EXPECT_GT(engine::Distance(mine.player->GetTransform().Position(), rock), engine::Distance(before, rock) + 2);
    EXPECT_EQ(TakeFaults(), 0);
}

}  // namespace
}  // namespace game
