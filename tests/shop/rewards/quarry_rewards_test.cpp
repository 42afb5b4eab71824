/*
 * Checks the quarry's reward effects: a stronger tool for the miners and a rock that grows back. A
 * claim carries an id and a value; a setter with the same id applies its effect, and a finished
 * Mine quest, or for the rock its next breaking, ends it. Two smaller tests cover the pay
 * multiplier of the infirmary's VIP and the points from which walkers start.
 */
#include "content/economy/upgrades.h"
#include "presentation/effects/activity_effect.h"
#include "quests/core/quest_item.h"
#include "shop/rewards/base_reward_item.h"
#include "shop/rewards/quest_mine/mine_container_effect_setter.h"
#include "shop/rewards/quest_mine/quest_mine_tool_effect_handler.h"
#include "shop/rewards/walkers/infirmary_vip_customer_setter.h"
#include "shop/rewards/world/moving_reward_point.h"
#include "support/claimed_reward.h"
#include "support/quest_mine_test.h"

namespace game {
namespace {

constexpr char kToolId[] = "mine_tool";
constexpr char kRockId[] = "mine_rock";

class QuarryRewardsTest : public support::QuestMineTest {
protected:
    // The value is set before the event goes out, because the setters act during the raise. No
    // step follows, so the tests also show that an effect applies at once.
    void Claim(const char* id, float value) {
        support::ClaimedReward& item =
            Spawn<support::ClaimedReward>([&](support::ClaimedReward& made) { made.idHolder = content::Id(id); });
        item.SetItemValue(value);
        BaseRewardItem::OnActionTriggered.Raise(RewardItemAction::Claimed, item);
    }
    static void Complete(QuestType type) { QuestItem::onQuestCompleted.Raise(QuestData(type, 0, 0, 0, true, 0)); }

    // Ties the handler to one miner's hit controller, so a claim changes the damage of that miner.
    QuestMineToolEffectHandler& Tool(ResourceHitController& reach) {
        return Spawn<QuestMineToolEffectHandler>([&](QuestMineToolEffectHandler& setter) {
            setter.idHolder = content::Id(kToolId);
            setter.resourceHitController = reach;
        });
    }
};

// A value that truncates below one would deal no damage and the quarry's quest could never end: the usual damage
// stays then.
TEST_F(QuarryRewardsTest, TheToolDealsItsValueUntilAQuarryQuestIsDone) {
    // The 3 is the miner's usual damage, to which every case below has to return.
    CharacterBrainBase& miner = Miner(engine::kZero, 3);
    ResourceHitController& reach = ReachOf(miner);
    QuestMineToolEffectHandler& tool = Tool(reach);
    struct Case {
        float value;
        int damage;
    };
    // 4.9 truncates to 4, and 1 is the lowest value that counts. 0.5 truncates to 0, and 0 and -2
    // are below one as well, so these three keep the usual 3. The effect still counts as applied
    // for them and ends with the quest like the others.
    for (const Case c : {Case{6, 6}, Case{4.9f, 4}, Case{1, 1}, Case{0.5f, 3}, Case{0, 3}, Case{-2, 3}}) {
        SCOPED_TRACE(c.value);
        Claim(kToolId, c.value);
        EXPECT_TRUE(tool.EffectApplied());
        EXPECT_EQ(reach.Damage(), c.damage);
        Complete(QuestType::Food);
        EXPECT_EQ(reach.Damage(), c.damage) << "another room's quest";
        Complete(QuestType::Mine);
        EXPECT_FALSE(tool.EffectApplied());
        EXPECT_EQ(reach.Damage(), 3);
    }
    Claim("other_reward", 6);
    EXPECT_FALSE(tool.EffectApplied());
    EXPECT_EQ(reach.Damage(), 3);
}

TEST_F(QuarryRewardsTest, WithTheToolAMinerBreaksARockInFewerSwingsAndAValueBelowOneStillBreaksIt) {
    for (const float value : {6.0f, 0.5f}) {
        SCOPED_TRACE(value);
        // The rock stands 1.3 from its miner, and the value spreads the rounds out: miners at x =
        // 60 and x = 5. The first miner, whose handler also hears the second claim, is thus too
        // far away to help.
        ResourceContainer& rock = Rock({1.3f + 10 * value, 0, 0}, {.health = 12});
        CharacterBrainBase& miner = Miner({10 * value, 0, 0}, 3);
        Tool(ReachOf(miner));
        int hits = 0;
        ReachOf(miner).onHit.Add([&hits] { ++hits; });
        Claim(kToolId, value);
        // The limit of 600 steps turns a rock that never breaks into a failed check where the loop
        // would otherwise hang.
        for (int i = 0; i < 600 && !rock.IsDestroyed(); ++i) Step();
        EXPECT_TRUE(rock.IsDestroyed());
        // With 12 health, a damage of 6 needs 2 hits; the value 0.5 leaves the usual 3, which
        // needs 4.
        EXPECT_EQ(hits, value >= 1 ? 2 : 4);
        Complete(QuestType::Mine);
    }
}

TEST_F(QuarryRewardsTest, TheRockGrowsBackAtOnceAndShinesUntilItIsBrokenAgain) {
    // With a spawnDuration of 100 the rock does not return by itself during the test, so finding
    // it whole after the claim is the setter's doing.
    ResourceContainer& rock = Rock({5, 0, 0}, {.health = 10, .spawnDuration = 100});
    rock.TakeHit(10, engine::kZero);
    ASSERT_TRUE(rock.IsDestroyed());
    engine::SceneObject& glow = engine::SceneObject::Create("Glow");
    glow.SetActive(false);
    auto& setter = Spawn<MineContainerEffectSetter>([&](MineContainerEffectSetter& made) {
        made.idHolder = content::Id(kRockId);
        made.resourceContainer = rock;
        auto& shine = made.GetObject().AddComponent<ActivityEffect>();
        shine.objectToggle = {{glow}, {}};
        made.effects.effects = {shine};
    });
    std::vector<bool> changes;
    // Registered under the setter's address, so that RemoveAll() can drop it at the end without a
    // kept id.
    RewardItemEffectSetter::OnEffectChanged.Add(&setter, [&](const std::string& id, bool on) {
        if (id == kRockId) changes.push_back(on);
    });

    Claim(kRockId, 0);
    EXPECT_FALSE(rock.IsDestroyed());
    EXPECT_FLOAT_EQ(rock.CurrentHealth(), 10);
    EXPECT_TRUE(glow.ActiveSelf());
    EXPECT_TRUE(setter.EffectApplied());

    // Leaves 6 of the 10 health, so the next hit of 6 breaks the rock exactly.
    rock.TakeHit(4, engine::kZero);
    EXPECT_TRUE(glow.ActiveSelf()) << "until it is broken";
    rock.TakeHit(6, engine::kZero);
    EXPECT_TRUE(rock.IsDestroyed());
    EXPECT_FALSE(glow.ActiveSelf());
    EXPECT_FALSE(setter.EffectApplied());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    RewardItemEffectSetter::OnEffectChanged.RemoveAll(&setter);
}

TEST(VipRewardPay, AValueBelowOnePaysAsAnyPatientDoes) {
    struct Case {
        float value;
        int multiplier;
    };
    // 3.7 truncates to 3. 0.5 would truncate to 0 and the patient would pay nothing, so 1 is the
    // floor, for negative values too.
    for (const Case c : {Case{3.7f, 3}, Case{1, 1}, Case{0.5f, 1}, Case{0, 1}, Case{-4, 1}}) {
        EXPECT_EQ(InfirmaryVipCustomerSetter::MoneyMultiplier(c.value), c.multiplier) << c.value;
    }
}

TEST_F(QuarryRewardsTest, WalkersStartFromTheLatestPointOfTheirId) {
    // Starts away from zero, so that the reset made by a failed lookup can be seen.
    engine::Vector3 found{1, 1, 1};
    EXPECT_FALSE(MovingRewardPointHelper::TryGetPoint("walker", found));
    EXPECT_EQ(found, engine::kZero);

    Place(
        {2, 0, 3}, [](engine::SceneObject & object) -> auto& {
            auto& adder = object.AddComponent<MovingRewardPointAdder>();
            adder.id = content::Id("walker");
            return adder;
        });
    // The adder files its object's position under the id once it has started, which takes a step.
    Step();
    ASSERT_TRUE(MovingRewardPointHelper::TryGetPoint("walker", found));
    EXPECT_EQ(found, engine::Vector3(2, 0, 3));
    // A second point under the same id replaces the first; the lookup does not choose between them
    // by distance.
    MovingRewardPointHelper::AddPoint("walker", {-1, 0, 0});
    MovingRewardPointHelper::TryGetPoint("walker", found);
    EXPECT_EQ(found, engine::Vector3(-1, 0, 0));
    EXPECT_FALSE(MovingRewardPointHelper::TryGetPoint("other", found));
}

}  // namespace
}  // namespace game
