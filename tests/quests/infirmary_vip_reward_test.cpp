/*
 * Follows a claimed VIP reward from the claim to the end of its effect. Claim raises the shared
 * reward event, the setter made by Setter answers to its own id and creates the VIP through the
 * dequeue handler, and the VIP then goes through bed, request, healing and payment like other
 * patients. The test runs this twice in one scene, so each pass has to take down its handler,
 * setter and listener before the next.
 */
#include "content/characters/appearances.h"
#include "shop/rewards/base_reward_item.h"
#include "shop/rewards/walkers/infirmary_vip_customer_setter.h"
#include "support/claimed_reward.h"
#include "support/infirmary_test.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr char kVipId[] = "vip_patient";

class InfirmaryVipRewardTest : public support::InfirmaryTest {
protected:
    InfirmaryVipCustomerSetter& Setter(InfirmaryCustomerDequeueHandler& handler) {
        return Spawn<InfirmaryVipCustomerSetter>([&](InfirmaryVipCustomerSetter& setter) {
            setter.idHolder = content::Id(kVipId);
            setter.dequeueHandler = handler;
            setter.brain = patient;
            setter.appearanceAttributeGroup = content::appearances::VipPatients();
        });
    }

    void Claim(const char* id, float value, engine::Vector3 at) {
        support::ClaimedReward& item = Place(at, [&](engine::SceneObject& object) -> support::ClaimedReward& {
            auto& made = object.AddComponent<support::ClaimedReward>();
            made.idHolder = content::Id(id);
            return made;
        });
        // The value has to be in place before the event is raised, because the setter works out
        // the VIP's payment from it during the claim.
        item.SetItemValue(value);
        BaseRewardItem::OnActionTriggered.Raise(RewardItemAction::Claimed, item);
    }

    static int Money(const InfirmaryBed& bed) { return bed.currencySpawner->TotalValue(); }
};

// The VIP starts where the reward stood, dressed apart, takes the bed before those who wait, and ends the effect
// once healed. A value below one would have him pay nothing; he pays as one patient does.
TEST_F(InfirmaryVipRewardTest, AClaimBringsInAVipWhoTakesTheNextBedPaysAndEndsTheEffect) {
    struct Case {
        float value;
        int pays;
    };
    // The value is cut to a whole multiplier of at least 1: 3.6 pays three times, and 0.4 would
    // cut to 0 but is raised to 1.
    for (const Case c : {Case{3.6f, 3}, Case{0.4f, 1}}) {
        SCOPED_TRACE(c.value);
        completed.clear();
        InfirmaryBed& bed = Bed(c.value < 1 ? 3.0f : -3.0f);
        CustomerPath& path = Path(-6, 3, [](CustomerPath& author) { author.startCustomerAmount = 0; });
        // The bed of the first pass is still in the scene during the second, so the list is
        // narrowed to the new one.
        beds = {bed};
        auto& handler = Handler({path}, PriorityPath());
        InfirmaryVipCustomerSetter& setter = Setter(handler);
        std::vector<bool> changes;
        RewardItemEffectSetter::OnEffectChanged.Add(&setter, [&](const std::string& id, bool on) {
            if (id == kVipId) changes.push_back(on);
        });
        Doctor({0, 0, -9});
        RunFor(1);

        // A claim with another id must bring in nobody, which also shows that the VIP below comes
        // from the second claim.
        Claim("other_reward", 3, {6, 0, -6});
        EXPECT_FALSE(setter.LastCustomer());
        Claim(kVipId, c.value, {6, 0, -6});
        const engine::Ref<CustomerBrain> vip = setter.LastCustomer();
        ASSERT_TRUE(vip);
        EXPECT_TRUE(vip->isVip);
        EXPECT_EQ(vip->moneyMultiplier, c.pays);
        EXPECT_EQ(vip->appearanceAttributeGroup,
                  engine::Ref<AppearanceAttributeGroup>(content::appearances::VipPatients()));
        EXPECT_LT(engine::Distance(vip->GetTransform().Position(), {6, 0, -6}), 1.0f);

        int tasks = 0;
        vip->onTaskComplete.Add([&tasks] { ++tasks; });
        ASSERT_TRUE(RunUntilAsking(bed));
        BringAll(bed);
        ASSERT_TRUE(RunUntil([&] { return !completed.empty(); }, 20));
        EXPECT_THAT(completed, ElementsAre(&bed));
        ASSERT_TRUE(RunUntil([&] { return !vip; }, 20)) << "healed, he gets up and goes";
        EXPECT_EQ(tasks, 1);
        EXPECT_EQ(Money(bed), c.pays * Tuning().customerMoney);
        EXPECT_EQ(changes, std::vector<bool>{false}) << "healed, it ends; it never raised a start";
        // The event outlives the pass while the listener writes to a local list, so it must be
        // removed before that list goes.
        RewardItemEffectSetter::OnEffectChanged.RemoveAll(&setter);
        engine::Destroy(handler.GetObject());
        engine::Destroy(setter.GetObject());
        // Lets the destruction take effect, so that the old setter does not answer the next pass's
        // claim as well.
        Step();
    }
}

}  // namespace
}  // namespace game
