#include <fmt/format.h>

#include <limits>
#include <set>

#include "shop/rewards/rewarded_data.h"
#include "support/infirmary_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Beds on their own: the tests play the patient's part through the bed's calls.
class InfirmaryBedsTest : public support::InfirmaryTest {
protected:
    InfirmaryBed& ReadyBed(float x = 0) {
        InfirmaryBed& bed = Bed(x);
        RunFor(1.2f);
        return bed;
    }

    /// A patient lies down and asks for `amount` items.
    static void LieDown(InfirmaryBed& bed, int amount = 4, int multiplier = 1) {
        Tuning().requestMin = Tuning().requestMax = amount;
        bed.SetHasCustomer(true);
        bed.AddRequest(multiplier);
    }

    static std::vector<int> Capacities(const InfirmaryBed& bed) {
        std::vector<int> capacities;
        for (const auto& storage : bed.inputStorages) capacities.push_back(storage->Capacity());
        capacities.push_back(bed.instantHealStorage->Capacity());
        return capacities;
    }

    static bool Vomiting(const InfirmaryBed& bed) { return bed.pukeParticles[0]->IsPlaying(); }
};

TEST_F(InfirmaryBedsTest, ARequestSharesItsItemsAmongTheStoragesOfTheirKinds) {
    const struct {
        const char* name;
        std::vector<std::string_view> asked;
        std::vector<int> capacities;
    } cases[] = {
        {"one kind takes them all", {kSyrup}, {0, 5, 1}},
        {"a kind no storage takes is dropped", {kPotion}, {0, 0, 1}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        InfirmaryBed& bed = ReadyBed(-4.0f + 4.0f * static_cast<float>(&each - cases));
        bed.availableCurrencies.clear();
        for (const auto kind : each.asked) bed.availableCurrencies.emplace_back(Kind(kind));
        LieDown(bed, 5);
        EXPECT_EQ(Capacities(bed), each.capacities);
        EXPECT_TRUE(bed.HasRequest());
    }

    // Both kinds asked for: the numbers add up to the drawn amount, anywhere in the remote range.
    Tuning().requestMin = 2;
    Tuning().requestMax = 3;
    InfirmaryBed& mixed = ReadyBed(4);
    std::set<int> drawn;
    for (int i = 0; i < 30; ++i) {
        mixed.SetHasCustomer(true);
        mixed.AddRequest(1);
        drawn.insert(Asked(mixed));
        mixed.InvokeComplete(false);
    }
    EXPECT_THAT(drawn, ElementsAre(2, 3));
}

TEST_F(InfirmaryBedsTest, AFilledRequestIsQueuedOnceEvenWhenItsLastItemsLandTogether) {
    InfirmaryBed& bed = ReadyBed();
    LieDown(bed, 4);
    Bring(*bed.inputStorages[0], kPills, bed.inputStorages[0]->Capacity() - 1, 0.1f);
    Bring(*bed.inputStorages[1], kSyrup, bed.inputStorages[1]->Capacity() - 1, 0.1f);
    RunFor(0.5f);
    EXPECT_THAT(fulled, IsEmpty());
    EXPECT_FALSE(bed.waitingObject->ActiveSelf());

    // The player and a worker drop the last two at the same moment: every storage counts as full before either lands.
    BringAll(bed, 0.3f);
    RunFor(1);
    EXPECT_THAT(fulled, ElementsAre(&bed));
    EXPECT_EQ(manager->Count(), 1);
    EXPECT_FALSE(bed.HasRequest());
    EXPECT_TRUE(bed.waitingObject->ActiveSelf());
    EXPECT_EQ(Capacities(bed).back(), 0) << "no potion is taken once the request is filled";
    EXPECT_TRUE(bed.instantHealStorage->IsFull());
}

TEST_F(InfirmaryBedsTest, ACompletionPaysByTheMultiplierAndEveryFewPatientsDirtiesTheBed) {
    const struct {
        int dirtyAmount;
        std::vector<bool> dirtyAfter;
    } cases[] = {{2, {false, true, false, true}}, {1, {true, true}}, {0, {true}}};
    float x = -4;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.dirtyAmount);
        Tuning().bedDirtyAmount = each.dirtyAmount;
        InfirmaryBed& bed = ReadyBed(x);
        x += 4;
        for (const bool dirty : each.dirtyAfter) {
            LieDown(bed, 2, 3);
            bed.InvokeComplete(true);
            EXPECT_EQ(bed.dirtyArea->State() == TableDirtState::Dirty, dirty);
            EXPECT_FALSE(bed.HasRequest());
            EXPECT_THAT(Capacities(bed), ElementsAre(0, 0, 0));
            bed.dirtyArea->TryClean();
        }
        RunFor(2);
        EXPECT_EQ(bed.currencySpawner->TotalValue(),
                  static_cast<int>(each.dirtyAfter.size()) * 3 * Tuning().customerMoney);
        EXPECT_EQ(completed.size(), each.dirtyAfter.size());
        completed.clear();
    }
}

// A patient's pay is the room's pay times his multiplier, and each may be as large as the remote section and the VIP's
// reward allow: however large, the pile takes it whole and exact, never overflowing into a debt, and a second such
// pay on the same pile keeps it at the most it can hold.
TEST_F(InfirmaryBedsTest, APayAtTheLimitsOfItsRemoteValuesNeverOverflows) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kVip = static_cast<int>(RemoteRewardData::MaxValue);
    const struct {
        int multiplier;
        int money;
        int pays;
    } cases[] = {
        {1, InfirmaryLevelData::MaxMoney, InfirmaryLevelData::MaxMoney},
        {214, InfirmaryLevelData::MaxMoney, 2'140'000'000},
        {kVip, InfirmaryLevelData::MaxMoney, kMost},
        {kMost, kMost, kMost},
        {3, -10, 0},
    };
    float x = -6;
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} x {}", each.multiplier, each.money));
        Tuning().customerMoney = each.money;
        InfirmaryBed& bed = ReadyBed(x);
        x += 3;
        LieDown(bed, 2, each.multiplier);
        EXPECT_EQ(bed.Payment(), each.pays);
        bed.InvokeComplete(true);
        RunFor(1);
        EXPECT_EQ(bed.currencySpawner->TotalValue(), each.pays);
        if (each.pays != kMost) continue;
        bed.dirtyArea->TryClean();
        LieDown(bed, 2, each.multiplier);
        bed.InvokeComplete(true);
        RunFor(1);
        EXPECT_EQ(bed.currencySpawner->TotalValue(), kMost);
    }
}

TEST_F(InfirmaryBedsTest, MakingRoomForAVipCleansAtOnceAndItsForcedCompletionDoesNotCount) {
    InfirmaryBed& bed = ReadyBed();
    int forced = 0;
    bed.onForceWalkAway.Add(manager.Get(), [&](InfirmaryBed& of) {
        ++forced;
        of.InvokeComplete(false);
    });
    LieDown(bed);
    bed.InvokeComplete(true);
    EXPECT_EQ(bed.CompleteCount(), 1);
    bed.SetHasCustomer(true);
    bed.UnassignCustomer();
    EXPECT_EQ(forced, 1);
    EXPECT_EQ(bed.CompleteCount(), 0);
    EXPECT_EQ(bed.dirtyArea->State(), TableDirtState::Cleaned);

    // A VIP is never sent away; the bed is only cleaned, and the count set back.
    bed.dirtyArea->SetDirty();
    bed.SetHasVipCustomer(true);
    bed.UnassignCustomer();
    EXPECT_EQ(forced, 1);
    EXPECT_EQ(bed.dirtyArea->State(), TableDirtState::Cleaned);
    bed.InvokeComplete(true);
    EXPECT_EQ(bed.CompleteCount(), 0) << "with no one sent away, the next completion only brings the count back";
    EXPECT_EQ(bed.dirtyArea->State(), TableDirtState::Cleaned);
}

TEST_F(InfirmaryBedsTest, ABedIsAvailableWhenFreeActiveAndCleanAndSaysSo) {
    int announced = 0;
    InfirmaryBed::OnUpdated.Add(manager.Get(), [&] { ++announced; });
    InfirmaryBed& bed = Bed(0);
    EXPECT_EQ(announced, 0);
    RunFor(1.1f);
    EXPECT_EQ(announced, 1) << "a second after it is enabled";

    bed.SetHasCustomer(true);
    bed.dirtyArea->SetDirty();
    bed.UnAssignCustomer();
    EXPECT_FALSE(bed.IsAvailable());
    EXPECT_EQ(announced, 1);
    bed.dirtyArea->TryClean();
    EXPECT_TRUE(bed.IsAvailable());
    EXPECT_EQ(announced, 2);

    bed.SetWillHeal(true);
    EXPECT_FALSE(bed.IsAvailableForVip());
    bed.SetWillHeal(false);
    bed.GetObject().SetActive(false);
    EXPECT_FALSE(bed.IsAvailable() || bed.IsAvailableForVip());
}

TEST_F(InfirmaryBedsTest, ASickPatientVomitsUntilTheRequestIsFilled) {
    Tuning().customerPukeDurationMin = Tuning().customerPukeDurationMax = 1;
    InfirmaryBed& bed = ReadyBed();
    int bursts = 0;
    bed.pukeTimer->onTimerFinished.Add(manager.Get(), [&] { ++bursts; });
    LieDown(bed, 2);
    EXPECT_TRUE(bed.HasSickCustomer());
    EXPECT_FALSE(Vomiting(bed));
    ASSERT_TRUE(RunUntil([&] { return bursts == 1; }, 2.1f));
    EXPECT_TRUE(Vomiting(bed));
    EXPECT_FALSE(RunUntil([&] { return bursts == 2; }, 0.9f)) << "the pause is at least the minimum";
    ASSERT_TRUE(RunUntil([&] { return bursts == 2; }, 1.2f)) << "and at most the maximum and a second";

    // With everything brought the patient waits for a doctor, and is sick no more, though the storages keep their
    // capacity.
    BringAll(bed);
    RunFor(0.5f);
    EXPECT_TRUE(bed.IsRequestActive());
    EXPECT_FALSE(bed.HasSickCustomer());
    RunFor(2.1f);
    EXPECT_FALSE(bed.pukeTimer->Enabled()) << "the cycle has ended";
    const int before = bursts;
    RunFor(3);
    EXPECT_EQ(bursts, before);

    // Nor while a doctor heals, nor after.
    bed.StartTask(1);
    EXPECT_FALSE(bed.HasSickCustomer());
    RunFor(1.1f);
    bed.InvokeComplete(false);
    EXPECT_FALSE(bed.HasSickCustomer());
    RunFor(3);
    EXPECT_EQ(bursts, before);

    // A doctor at work stops it even while items are still asked for.
    LieDown(bed, 2);
    EXPECT_TRUE(bed.HasSickCustomer());
    bed.StartTask(1);
    EXPECT_FALSE(bed.HasSickCustomer());
}

TEST_F(InfirmaryBedsTest, APotionHealsAtOnceButNotWhileADoctorIsAtWork) {
    InfirmaryBed& bed = ReadyBed();
    int healed = 0;
    bed.onInstantHeal.Add(manager.Get(), [&](InfirmaryBed&) { ++healed; });
    LieDown(bed, 2);
    Bring(*bed.instantHealStorage, kPotion);
    RunFor(0.5f);
    EXPECT_EQ(healed, 1);
    EXPECT_THAT(Capacities(bed), ElementsAre(0, 0, 0));
    EXPECT_FALSE(bed.HasRequest());

    // A potion still on its way as the last item lands: it heals, and no doctor comes for that patient any more.
    LieDown(bed, 2);
    Bring(*bed.instantHealStorage, kPotion, 1, 0.4f);
    BringAll(bed, 0.1f);
    RunFor(0.2f);
    EXPECT_EQ(manager->Count(), 1);
    RunFor(0.5f);
    EXPECT_EQ(healed, 2);
    EXPECT_EQ(manager->Count(), 0);

    // Once a doctor heals, a late potion is thrown away.
    LieDown(bed, 2);
    Bring(*bed.instantHealStorage, kPotion, 1, 0.4f);
    BringAll(bed, 0.1f);
    RunFor(0.2f);
    bed.StartTask(2);
    RunFor(0.5f);
    EXPECT_EQ(healed, 2);
    EXPECT_FALSE(bed.instantHealStorage->HasItem());
}

TEST_F(InfirmaryBedsTest, WorkersCanReachTheItemStoragesButOnlyThePlayerThePotionOne) {
    // Nothing in the room supplies potions, so a worker that looked for one would stand idle.
    InfirmaryBed& bed = ReadyBed();
    LieDown(bed, 2);
    const auto reachable = StorageManager::Instance()->GetStorages([](Storage& storage) {
        return dynamic_cast<InputStorage*>(&storage) && !storage.IsFull() && storage.Capacity() > 0;
    });
    for (const auto& storage : reachable) EXPECT_NE(storage, bed.instantHealStorage);
    EXPECT_FALSE(reachable.empty());

    int healed = 0;
    bed.onInstantHeal.Add(manager.Get(), [&](InfirmaryBed&) { ++healed; });
    IdleStack& stack = Stack({.currencies = {kPotion}, .capacity = 3, .isPlayers = true});
    stack.ForceAddItem(Item(kPotion));
    RunFor(0.5f);
    Move(stack, bed.instantHealStorage->GetTransform().Position());
    ASSERT_TRUE(RunUntil([&] { return healed == 1; }, 3));
    EXPECT_EQ(stack.ItemCount(), 0);
}

}  // namespace
}  // namespace game
