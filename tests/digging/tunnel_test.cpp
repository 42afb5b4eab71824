/*
 * Plays the first prison's tunnel as it ships and checks what is saved, reported and sold as its
 * blocks break. Blocks are found by id or by wall number, broken with huge damage and then
 * compared as a picture, often after a reload, which rebuilds the level from the save. Analytics
 * are read from the local recorder, which is emptied at each reading, so a test must read it once
 * beforehand to drop earlier events.
 */
#include "content/scenes/prison/floor_plan.h"
#include "digging/blocks/block.h"
#include "digging/blocks/rewarded_block_popup.h"
#include "digging/level/prison_level.h"
#include "digging/level/prison_level_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/saving/persist_manager.h"
#include "idle/economy/idle_inventory.h"
#include "platform/analytics/design_events.h"
#include "presentation/buttons/reward_ad_button.h"
#include "presentation/costs/multiple_currency_button.h"
#include "support/boot_test.h"

namespace game {
namespace {

using engine::Ref;
using testing::ElementsAre;

/// The first prison as it ships. Its areas have 16 blocks in stages of 4.
class Tunnel : public support::BootTest {
protected:
    Tunnel() { Boot(); }

    static PersistManager& Persist() { return *PersistManager::Instance(); }
    static PrisonLevel& Level() { return *engine::FindComponent<PrisonLevel>(); }

    // Inactive blocks are searched too, since a hole can be a block that is merely switched off.
    // No match gives an empty reference, which Wall and Dig do not check for, so they need a
    // number that exists.
    static Ref<Block> Find(const std::function<bool(const Block&)>& test) {
        for (const Ref<Block>& block : engine::FindComponents<Block>(engine::Inactive::Include)) {
            if (test(*block)) return block;
        }
        return {};
    }
    static Ref<Block> At(int id) {
        return Find([id](const Block& block) { return block.id == id; });
    }
    static Block& Wall(int number) {
        return *Find([number](const Block& block) { return block.rewardIndex == number; });
    }

    // Both ends are included. The step after each block lets its break take effect before the next
    // one is hit.
    void Dig(int first, int last) {
        for (int id = first; id <= last; ++id) {
            At(id)->TakeDamage(1e6f, engine::kZero);
            Step();
        }
    }

    /// The first blocks, one sign each: # stands, . is a hole, and a space was taken out of the level.
    static std::string Picture(int count) {
        std::string picture;
        for (int id = 0; id < count; ++id) {
            const Ref<Block> block = At(id);
            // A missing block has to be ruled out first, as the other two checks look inside it.
            picture += !block ? ' ' : block->GetObject().ActiveSelf() && !block->IsDestroyed() ? '#' : '.';
        }
        return picture;
    }

    // Returns the stage and wall events since the last call, in order. Clearing the recorder drops
    // all other events as well.
    static std::vector<std::string> TakeEvents() {
        std::vector<std::string> names;
        for (const auto& call : platform::DesignEvents::Local().calls.Of("SendDesignEvent")) {
            if (call[0].find(":stage:") != std::string::npos || call[0].find(":wall:") != std::string::npos) {
                names.push_back(call[0]);
            }
        }
        platform::DesignEvents::Local().calls.Clear();
        return names;
    }
};

TEST_F(Tunnel, ALoadShowsTheSameHolesAndACatchFillsOnlyTheUnfinishedStage) {
    // Blocks 0 to 3 finish the first stage, while 4 and 5 only begin the second. After the load
    // the finished stage is taken out and the begun one shows two holes.
    Dig(0, 5);
    EXPECT_THAT(Persist().PrisonLevelData().clearedStages, ElementsAre(0));
    GoTo(SceneType::Dig);
    EXPECT_EQ(Picture(10), "    ..####");

    PrisonLevelController::Instance()->RestartBlocks();
    Step();
    EXPECT_EQ(Picture(10), "    ######");
    EXPECT_THAT(Persist().DestroyedBlocks(), ElementsAre(0, 1, 2, 3));
    // A block that was dug and then filled in again holds no gold.
    EXPECT_EQ(At(5)->GoldCount(), 0);
}

TEST_F(Tunnel, TheWayUpIsGoneForGoodOnlyOnceItsOwnCellIsWon) {
    Level().SkipLevel();
    EXPECT_THAT(Persist().PrisonLevelData().availableRooms, ElementsAre(1));
    GoTo(SceneType::Dig);
    // Three stages of 4 are gone, blocks 0 to 11. The area's last stage, 12 to 15, stays, and 16
    // begins the next area.
    EXPECT_EQ(Picture(17), "            #####");

    Dig(12, 31);
    Persist().PrisonLevelData().clearedRooms = {1};
    Persist().PrisonLevelData().roomIndex = 1;
    GoTo(SceneType::Dig);
    // The second area ends at 16 + 16 = 32, so its last stage is 28 to 31. Those blocks were dug
    // as well but stand again, because room 2 is not cleared, while 12 to 15 are gone now that
    // room 1 is.
    EXPECT_EQ(Picture(33), std::string(28, ' ') + "#####");
    EXPECT_EQ(Level().GetAreaCount(), 6);
}

TEST_F(Tunnel, ReportsEachStageAndWallOnce) {
    TakeEvents();
    // Starts the stage and puts the block back, so that the same stage is begun again below.
    At(0)->TakeDamage(1, engine::kZero);
    At(0)->Reset();
    Dig(0, 3);
    Wall(1).TakeDamage(1, engine::kZero);
    TakeEvents();
    Dig(Wall(1).id, Wall(1).id);
    At(0)->Reset();
    Dig(0, 0);
    // With 4 blocks to a stage, block 12 opens the fourth, which gives the last event expected.
    Dig(11, 12);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("block_a:hard_wall_1:wall:power:complete", "block_a:stage1x3:stage:free:complete",
                            "block_a:stage_gem_1:stage:free:show", "block_a:stage1x4:stage:free:show"));
}

TEST_F(Tunnel, AWallsPopupWarnsClosesAndSellsTheBreak) {
    RewardedBlockPopup& popup = *engine::FindComponent<RewardedBlockPopup>();
    Block& wall = Wall(1);
    TakeEvents();
    wall.TryShowPopup();
    for (int hit = 0; hit < 3; ++hit) {
        // Each pass waits for the warning to show before it hits again. After the third hit it has
        // to fade within 0.4 seconds and stay away for another second.
        EXPECT_TRUE(RunUntil([&] { return popup.warning->Alpha() > 0.9f; }, 1));
        wall.TakeDamage(1, engine::kZero);
    }
    RunFor(0.4f);
    EXPECT_FALSE(RunUntil([&] { return popup.warning->Alpha() > 0; }, 1));
    popup.closeButton->onClick.Raise();
    RunFor(0.4f);
    EXPECT_FALSE(popup.content->GetObject().ActiveSelf());
    EXPECT_THAT(TakeEvents(),
                testing::IsSupersetOf({"block_a:hard_wall_1:wall:money:show", "block_a:hard_wall_1:wall:money:click"}));

    const int price = RemoteManager::Config().blockDataCollection.GetBlockCost(wall.Data().remoteId).cost;
    // Brings the purse to one short of the price whatever it held, so the amount may be negative.
    // The purchase must fail now and succeed with 1 more, leaving exactly 0.
    IdleInventory::EarnMoney(price - 1 - IdleInventory::TotalMoney());
    wall.TryShowPopup();
    popup.buyButton2->button->onClick.Raise();
    // An ad that ends with false does not break the wall either.
    popup.rewardAdButton->onAdComplete.Raise(false);
    EXPECT_FALSE(wall.IsDestroyed());
    IdleInventory::EarnMoney(1);
    popup.buyButton2->button->onClick.Raise();
    EXPECT_TRUE(wall.IsDestroyed());
    EXPECT_EQ(IdleInventory::TotalMoney(), 0);
    EXPECT_TRUE(popup.hitBlocker->ActiveSelf());
    EXPECT_THAT(TakeEvents(),
                ElementsAre("block_a:hard_wall_1:wall:money:show", "block_a:hard_wall_1:wall:money:complete"));

    Wall(2).TryShowPopup();
    popup.rewardAdButton->onAdComplete.Raise(true);
    EXPECT_TRUE(Wall(2).IsDestroyed());
    EXPECT_EQ(TakeEvents().back(), "block_a:hard_wall_2:wall:reward:complete");
}

TEST_F(Tunnel, EveryShippedWallHasAPriceAndEveryCageAPayout) {
    const PrisonRemoteConfig& remote = RemoteManager::Config();
    for (const SceneType level : {SceneType::Dig, SceneType::Dig2}) {
        GoTo(level);
        const auto blocks = engine::FindComponents<Block>();
        // Inactive blocks are left out of this search, so a level also has to start with all its
        // blocks switched on.
        EXPECT_EQ(blocks.size(), content::plan::kAreaCount * content::plan::kBlocksPerArea);
        for (const Ref<Block>& block : blocks) {
            const BlockData& kind = block->Data();
            // Written as an implication: a block without a popup passes, and one with a popup
            // needs a cost under its remote id.
            EXPECT_TRUE(!kind.usePopup || remote.blockDataCollection.FindCost(kind.remoteId)) << kind.remoteId;
            EXPECT_TRUE(!kind.cageBlock || remote.currencyBlockData.GetCurrencyAmount(kind.remoteId) > 1)
                << kind.remoteId;
        }
    }
}

}  // namespace
}  // namespace game
