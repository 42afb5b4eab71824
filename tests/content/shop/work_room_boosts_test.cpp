#include <optional>
#include <ostream>
#include <string>

#include "content/scenes/dig.h"
#include "engine/physics/painting.h"
#include "foundation/levels/level_references.h"
#include "idle/buildings/building_manager.h"
#include "idle/buildings/converter.h"
#include "idle/economy/idle_persist_data.h"
#include "idle/stacks/idle_stack.h"
#include "prison/player/player_brain.h"
#include "quests/canteen/customer_seat.h"
#include "quests/core/quest_item.h"
#include "quests/mop/mop_machine.h"
#include "shop/rewards/base_reward_item.h"
#include "shop/rewards/effects/reward_item_effect_setter.h"
#include "shop/rewards/effects/work_room_setters.h"
#include "shop/rewards/reward_point.h"
#include "shop/rewards/ui/work_room_reward_uis.h"
#include "shop/rewards/world/gloves_reward_world.h"
#include "support/quest_test.h"

namespace game {
namespace {

using engine::Inactive;

/// The shipped work rooms with their rewards, whose values and minimum times the tests set.
class WorkRoomBoostTest : public support::QuestTest {
protected:
    /// Sets a reward's record before the game reads it; an absent value stays the default, 0.
    void Tune(const char* id, std::optional<float> value, int minimumTime = 0) {
        const auto previous = tuneRemote;
        tuneRemote = [=](PrisonRemoteConfig& remote) {
            if (previous) previous(remote);
            RemoteRewardData* record = remote.rewardedData.data.Find(id);
            ASSERT_NE(record, nullptr) << id;
            record->value = value.value_or(0);
            record->minimumWorkDuration = minimumTime;
        };
    }

    void EnterLaundry() {
        BootFor([](content::Level&) {});
        Persist().SetIsLaundryOnBoardingDone(true);
        Persist().SetIsLaundryIroningOnBoardingDone(true);
        StartDay({{.id = "laundry", .count = 10}, {.id = "laundry_iron", .count = 6}});
        GoTo(SceneType::Laundry);
    }

    void EnterCanteen() {
        BootFor([](content::Level&) {});
        StartDay({{.id = "food", .count = 8}});
        GoTo(SceneType::Food);
    }

    /// A claim of the item of this kind, as the item reports it when its reward is granted.
    template <class Kind>
    static void Claim() {
        Kind* item = engine::FindComponent<Kind>(Inactive::Include);
        ASSERT_NE(item, nullptr);
        BaseRewardItem::OnActionTriggered.Raise(RewardItemAction::Claimed, *item);
    }

    static void Complete(QuestType type) {
        QuestData quest;
        quest.questType = type;
        QuestItem::onQuestCompleted.Raise(quest);
    }

    /// The room's own machines, as its building manager lists them: the gold washer that a reward hands over is not
    /// one of its buildings.
    static std::vector<Converter*> Machines() {
        std::vector<Converter*> machines;
        for (const auto& building : BuildingManager::Instance()->Buildings()) {
            if (const auto converter = building.As<Converter>()) machines.push_back(converter.Get());
        }
        return machines;
    }

    static std::vector<float> MachineTimes() {
        std::vector<float> times;
        for (Converter* converter : Machines()) times.push_back(converter->DurationMultiplier());
        return times;
    }

    static PlayerBrain& Player() { return *LevelReferences::Instance()->playerBrain; }

    static bool Applied(const char* id) {
        for (const auto& setter : engine::FindComponents<RewardItemEffectSetter>(Inactive::Include)) {
            if (setter->Id() == id) return setter->EffectApplied();
        }
        ADD_FAILURE() << "no setter of " << id;
        return false;
    }
};

/// A reward's value, absent for the default, and what it should do.
struct ValueCase {
    std::optional<float> value;
    float effect;
};

void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << (c.value ? std::to_string(*c.value) : std::string("absent"));
}

class MachineSpeedTest : public WorkRoomBoostTest, public testing::WithParamInterface<ValueCase> {};

// A value of 0 or less would make every load endless and the quest that ends the effect impossible: the machines
// keep their speed. The effect ends on a laundry quest, but not before its minimum time; other quests do not end it.
TEST_P(MachineSpeedTest, MachinesTakeOneOverTheValueUntilALaundryQuestAfterTheMinimumTime) {
    const ValueCase c = GetParam();
    Tune("machine_speed", c.value, 60);
    EnterLaundry();
    const std::size_t machines = MachineTimes().size();
    ASSERT_GT(machines, 4u);

    Claim<MachineSpeedRewardUI>();
    EXPECT_EQ(MachineTimes(), std::vector<float>(machines, c.effect));
    int boosted = 0;
    for (Converter* converter : Machines()) boosted += converter->IsBoosted();
    EXPECT_EQ(boosted, c.effect < 1 ? static_cast<int>(machines) : 0);

    RunFor(20);
    Complete(QuestType::Food);
    Complete(QuestType::WashClothes);
    RunFor(1);
    EXPECT_TRUE(Applied("machine_speed"));
    RunFor(40);
    EXPECT_FALSE(Applied("machine_speed"));
    EXPECT_EQ(MachineTimes(), std::vector<float>(machines, 1.0f));
}

INSTANTIATE_TEST_SUITE_P(Values, MachineSpeedTest,
                         testing::Values(ValueCase{2, 0.5f}, ValueCase{4, 0.25f}, ValueCase{0, 1}, ValueCase{-1, 1},
                                         ValueCase{std::nullopt, 1}));

class GlovesTest : public WorkRoomBoostTest, public testing::WithParamInterface<ValueCase> {};

// The gloves multiply what the player can carry by the value truncated, and never by less than 1, which would leave
// him unable to carry the work that ends the effect. They show on his hands while they work.
TEST_P(GlovesTest, StacksCarryTheValueTimesAsMuchAndAtLeastAsMuchUntilAQuestOfTheRoom) {
    const ValueCase c = GetParam();
    Tune("gloves", c.value, 30);
    EnterLaundry();
    IdleStack& stack = *Player().Stacker();
    const int usual = stack.CollectCapacity();
    ASSERT_GT(usual, 0);
    const auto gloves = Player().GetTransform().Find("BigGloves");
    ASSERT_TRUE(gloves);

    Claim<GlovesRewardWorld>();
    EXPECT_EQ(stack.CollectCapacity(), usual * static_cast<int>(c.effect));
    EXPECT_EQ(gloves->GetObject().ActiveSelf(), c.effect > 1);
    // A quest before the minimum time is over counts once it is.
    Complete(QuestType::IronClothes);
    RunFor(10);
    EXPECT_TRUE(Applied("gloves"));
    RunFor(25);
    EXPECT_FALSE(Applied("gloves"));
    EXPECT_EQ(stack.CollectCapacity(), usual);
    EXPECT_FALSE(gloves->GetObject().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Values, GlovesTest,
                         testing::Values(ValueCase{3, 3}, ValueCase{2.9f, 2}, ValueCase{0.5f, 1}, ValueCase{0, 1},
                                         ValueCase{std::nullopt, 1}));

// Leaving the room while the boosts work takes nothing boosted along: the next visit starts with the usual stack, and
// the offers may come again.
TEST_F(WorkRoomBoostTest, LeavingWhileBoostedLeavesTheNextVisitAsUsual) {
    Tune("gloves", 3, 600);
    Tune("machine_speed", 2, 600);
    EnterLaundry();
    const int usual = Player().Stacker()->CollectCapacity();
    Claim<GlovesRewardWorld>();
    Claim<MachineSpeedRewardUI>();
    ASSERT_EQ(Player().Stacker()->CollectCapacity(), 3 * usual);
    std::vector<bool> changes;
    RewardItemEffectSetter::OnEffectChanged.Add(this, [&](const std::string&, bool on) { changes.push_back(on); });

    GoTo(SceneType::Food);
    EXPECT_EQ(changes, (std::vector<bool>{false, false}));
    EXPECT_FALSE(Flag("gloves_working"));
    GoTo(SceneType::Laundry);
    EXPECT_EQ(Player().Stacker()->CollectCapacity(), usual);
    EXPECT_EQ(MachineTimes(), std::vector<float>(MachineTimes().size(), 1.0f));
    RewardItemEffectSetter::OnEffectChanged.RemoveAll(this);
}

// The tables clean themselves from the claim until the next canteen quest, which ends it at once, whatever the
// minimum time.
TEST_F(WorkRoomBoostTest, TablesCleanThemselvesUntilTheNextCanteenQuest) {
    Tune("clean_table", std::nullopt, 60);
    EnterCanteen();
    auto selfCleaning = [] {
        int count = 0;
        for (const auto& seat : engine::FindComponents<CustomerSeat>(Inactive::Include)) count += seat->AutoCleans();
        return count;
    };
    const auto seats = engine::FindComponents<CustomerSeat>(Inactive::Include).size();
    ASSERT_GT(seats, 4u);
    ASSERT_EQ(selfCleaning(), 0);

    Claim<CleanTableRewardUI>();
    EXPECT_EQ(selfCleaning(), static_cast<int>(seats));
    Complete(QuestType::WashClothes);
    RunFor(5);
    EXPECT_TRUE(Applied("clean_table"));
    Complete(QuestType::Food);
    EXPECT_FALSE(Applied("clean_table"));
    EXPECT_EQ(selfCleaning(), 0);

    // The canteen has its gloves too, with places for them.
    EXPECT_TRUE(engine::FindComponent<RewardGloveSetter>(Inactive::Include));
    EXPECT_GE(engine::FindComponent<RewardPointController>(Inactive::Include)->rewardSlots.size(), 2u);
}

class CleanRadiusTest : public WorkRoomBoostTest, public testing::WithParamInterface<ValueCase> {};

// The mop's radius is its usual one times the remote value while the effect lasts; 0 or less would paint nothing and
// leaves it as it is. The saved radius never changes, and a mop quest ends it at once; one before the claim changes
// nothing.
TEST_P(CleanRadiusTest, TheMopCleansAWiderPathUntilTheFloorIsDone) {
    const ValueCase c = GetParam();
    Tune("clean_radius", c.value);
    BootFor(content::FurnishDig);
    StartDay({{.id = "mop", .count = 1}});
    MopMachine& mop = *Player().mopMachine;
    const float saved = Player().PersistData().cleanRadius;
    // The brush's own size is part of the machine's multiplier.
    const float usual = mop.cleaner->radius;
    ASSERT_FLOAT_EQ(usual, mop.multiplier * saved);
    // A floor done with no big mop at work leaves the mop as it is.
    Complete(QuestType::Mop);
    EXPECT_FLOAT_EQ(mop.cleaner->radius, usual);

    Claim<CleanRadiusRewardUI>();
    EXPECT_FLOAT_EQ(mop.cleaner->radius, usual * c.effect);
    EXPECT_FLOAT_EQ(Player().PersistData().cleanRadius, saved);
    Complete(QuestType::Food);
    EXPECT_TRUE(Applied("clean_radius"));
    Complete(QuestType::Mop);
    EXPECT_FALSE(Applied("clean_radius"));
    EXPECT_FLOAT_EQ(mop.cleaner->radius, usual);
    // An upgrade afterwards reads the usual multiplier.
    Player().LoadMachineRadius();
    EXPECT_FLOAT_EQ(mop.cleaner->radius, usual);
}

INSTANTIATE_TEST_SUITE_P(Values, CleanRadiusTest,
                         testing::Values(ValueCase{1.5f, 1.5f}, ValueCase{2, 2}, ValueCase{0, 1}, ValueCase{-2, 1}));

}  // namespace
}  // namespace game
