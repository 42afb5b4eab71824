/*
 * Drives the dig site's reward effects from outside: a claim is raised on
 * BaseRewardItem::OnActionTriggered for a spawned item, the world runs for a moment, and the tests
 * read the outcome from the player's tool handler, the mine controller and the saved record. Days
 * and nights are started through DayCycleManager, because both the tool loan and the endless
 * stamina end with a morning. The held tool and the record are checked side by side, since a
 * reload has only the record to go by. The last test looks at where offers are placed instead of
 * at what a claim does.
 */
#include "content/shop/dig_rewards.h"
#include "content/characters/mine_tools.h"
#include "content/economy/upgrades.h"
#include "content/scenes/prison/floor_plan.h"
#include "digging/mining/mine_controller.h"
#include "digging/mining/mine_tool.h"
#include "digging/mining/player_tool_handler.h"
#include "digging/pets/miner_mole.h"
#include "engine/world/transform.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "shop/rewards/base_reward_item.h"
#include "shop/rewards/effects/gold_pickaxe_setter.h"
#include "shop/rewards/reward_point.h"
#include "support/claimed_reward.h"
#include "support/dig_site_test.h"

namespace game {
namespace {

using content::mine_tools::kGoldPickaxe;
// Must differ from the gold pickaxe, so that both the loan and the return show as a change.
constexpr char kOwnTool[] = "tool_steel_pickaxe";

class DigRewardsTest : public support::DigSiteTest {
protected:
    // The tool goes into the record and is not equipped by hand; the half second lets the player's
    // handler take it up before a test reads Held().
    void SetUp() override {
        DigSiteTest::SetUp();
        Record().SetCurrentEquippedToolId(kOwnTool);
        RunFor(0.5f);
    }

    // Spawns a new item for each call, so a repeated claim comes from another item with the same
    // id. The id is set in the spawn callback, before the claim is raised, as effects are matched
    // by it.
    void Claim(const char* id) {
        auto& item =
            Spawn<support::ClaimedReward>([id](support::ClaimedReward& each) { each.idHolder = content::Id(id); });
        BaseRewardItem::OnActionTriggered.Raise(RewardItemAction::Claimed, item);
        RunFor(0.2f);
    }
    // The first argument picks the day here and the night in Dusk(); the second of running lets
    // the effects react before the test reads them.
    void Dawn() {
        DayCycleManager::Instance()->StartDayRoutine(true, false, 0);
        RunFor(1);
    }
    void Dusk() {
        DayCycleManager::Instance()->StartDayRoutine(false, false, 0);
        RunFor(1);
    }
    static PlayerToolHandler& Tools() { return *Player().toolHandler; }
    // Empty when no tool is in hand, so that a comparison fails where a null tool would be read
    // through.
    static std::string Held() { return Tools().currentTool ? Tools().currentTool->Id() : ""; }
};

TEST_F(DigRewardsTest, TheGoldPickaxeIsLentAndLockedUntilTheDayAndTheOwnToolComesBack) {
    ASSERT_EQ(Held(), kOwnTool);
    Claim("other_reward");
    EXPECT_EQ(Held(), kOwnTool) << "another id changes nothing";

    Claim(content::kGoldPickaxeRewardId);
    EXPECT_EQ(Held(), kGoldPickaxe);
    EXPECT_EQ(Record().CurrentEquippedToolId(), kGoldPickaxe);
    EXPECT_EQ(Record().LentToolReturnId(), kOwnTool) << "the owner is saved with the loan";
    // The same call succeeds after the morning at the end of the test, which shows that the lock
    // stopped it here and not a wrong id.
    Tools().EquipById("tool_twin_pickaxes");
    EXPECT_EQ(Held(), kGoldPickaxe) << "locked";
    // The equipped tool is now the gold pickaxe itself. A claim that saved it as the owner again
    // would make the loan permanent.
    Claim(content::kGoldPickaxeRewardId);
    EXPECT_EQ(Record().LentToolReturnId(), kOwnTool) << "a second claim keeps the first owner";

    Dusk();
    EXPECT_EQ(Held(), kGoldPickaxe) << "night is no ending";
    Dawn();
    EXPECT_EQ(Held(), kOwnTool);
    EXPECT_EQ(Record().CurrentEquippedToolId(), kOwnTool);
    EXPECT_EQ(Record().LentToolReturnId(), "");
    Tools().EquipById("tool_twin_pickaxes");
    EXPECT_EQ(Held(), "tool_twin_pickaxes") << "unlocked";
}

TEST_F(DigRewardsTest, LeavingTheLevelEndsTheLoanAndALoanLeftByAKillEndsAtTheNextStart) {
    Claim(content::kGoldPickaxeRewardId);
    ASSERT_EQ(Record().CurrentEquippedToolId(), kGoldPickaxe);
    // The old level's setter ends it, so that the offer's working flag goes too.
    std::vector<bool> changes;
    // Added after the claim, so the claim's own true is not in the list and a single false is
    // expected. The lambda writes to a local vector and has to be removed before that goes.
    const engine::ListenerId heard = RewardItemEffectSetter::OnEffectChanged.Add([&](const std::string& id, bool on) {
        if (id == content::kGoldPickaxeRewardId) changes.push_back(on);
    });
    Reload();
    RewardItemEffectSetter::OnEffectChanged.Remove(heard);
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_EQ(Record().CurrentEquippedToolId(), kOwnTool);
    EXPECT_EQ(Held(), kOwnTool);
    EXPECT_FALSE(The<GoldPickaxeSetter>().EffectApplied());

    // What a kill during a loan leaves in the record.
    Record().SetLentToolReturnId(kOwnTool);
    Record().SetCurrentEquippedToolId(kGoldPickaxe);
    // The running level has no loan at work, so only the two record fields can tell the next start
    // that one has to be ended.
    Reload();
    EXPECT_EQ(Record().CurrentEquippedToolId(), kOwnTool);
    EXPECT_EQ(Record().LentToolReturnId(), "");
    EXPECT_EQ(Held(), kOwnTool);
}

TEST_F(DigRewardsTest, AQuitEndsTheLoanInTheRecord) {
    Claim(content::kGoldPickaxeRewardId);
    ASSERT_EQ(Record().CurrentEquippedToolId(), kGoldPickaxe);
    // The record is read with no run in between, so the loan has to end within the call.
    GetWorld().Quit();
    EXPECT_EQ(Record().CurrentEquippedToolId(), kOwnTool);
    EXPECT_EQ(Record().LentToolReturnId(), "");
}

TEST_F(DigRewardsTest, EndlessStaminaLastsUntilTheNextDayBegins) {
    const auto infinite = [] { return Player().mineController->IsStaminaInfinite(); };
    // Claimed at night, it ends with the morning; claimed by day, it lasts through the night to the next morning.
    for (const bool byDay : {false, true}) {
        // The night round goes first: Dusk, claim, Dawn ends it. The day round is Dawn, claim,
        // Dusk keeps it, Dawn ends it, so each round leaves nothing behind for another.
        byDay ? Dawn() : Dusk();
        Claim(content::kInfiniteStaminaRewardId);
        EXPECT_TRUE(infinite()) << byDay;
        if (byDay) {
            Dusk();
            EXPECT_TRUE(infinite());
        }
        Dawn();
        EXPECT_FALSE(infinite()) << byDay;
    }
}

TEST_F(DigRewardsTest, TheMoleIsBroughtToWhereItsOfferStood) {
    // Not done through Claim(), as the item has to stand at a known place before its claim is
    // raised.
    auto& item = Spawn<support::ClaimedReward>(
        [](support::ClaimedReward& each) { each.idHolder = content::Id(content::kMinerMoleRewardId); });
    const engine::Vector3 place{-3, content::plan::kTunnelFloorY, content::plan::kDigZ};
    item.GetTransform().SetPosition(place);
    BaseRewardItem::OnActionTriggered.Raise(RewardItemAction::Claimed, item);
    EXPECT_EQ(The<MinerMole>().GetTransform().Position(), place);
}

// The prison has one set of places for its rewards, or the manager would know only the set that started last: the
// mole's offer goes to its own place in the tunnel, and the others to the yard.
TEST_F(DigRewardsTest, TheMoleAndTheYardsRewardsShareOneSetOfPlaces) {
    const auto controllers = engine::FindComponents<RewardPointController>();
    ASSERT_EQ(controllers.size(), 1u);
    const RewardPointController& points = *controllers.front();
    const engine::Vector3 from = Player().GetTransform().Position();
    engine::Ref<RewardPoint> mole, robot;
    // Both lookups start from the same position, so only the id can lead them to different points.
    // A point with ids in forcedToFindIds is kept for those; the mole's has some, the other's has
    // none.
    ASSERT_TRUE(points.GetRewardPoint(from, content::Id(content::kMinerMoleRewardId), mole));
    EXPECT_FALSE(mole->forcedToFindIds.empty());
    ASSERT_TRUE(points.GetRewardPoint(from, content::Id("dyson"), robot));
    EXPECT_TRUE(robot->forcedToFindIds.empty());
}

}  // namespace
}  // namespace game
