/*
 * Runs a whole infirmary in simulated time: patients come from a path to the beds, lie down and
 * ask for items, doctors heal the beds whose requests are filled, and the healed pay and leave.
 * The tests take the player's part through Serve or BringAll, and mostly wait with RunUntil for a
 * condition instead of a fixed moment. CallVip brings in somebody who displaces a patient.
 * Outcomes are read from the list of completed beds, the money at each bed and the count of beds
 * queued for a doctor. The last test needs no room and checks the tuning data alone.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/data/json.h"
#include "foundation/remote/prison_remote_config.h"
#include "idle/characters/character_animator.h"
#include "support/game_test.h"
#include "support/infirmary_test.h"

namespace game {
namespace {

using engine::Ref;
using engine::Vector3;
using testing::ElementsAre;
using testing::IsEmpty;

class InfirmaryRoomTest : public support::InfirmaryTest {
protected:
    /// Plays the player's part: brings every bed what it asks for, and cleans dirty beds.
    void Serve() {
        for (const auto& bed : beds) {
            // Items take time to arrive and the request stays open meanwhile, so a bed already
            // supplied is skipped. Without this, a call every quarter of a second would bring the
            // same load again.
            if (bed->HasRequest() && !_serving.contains(bed.Get())) {
                _serving.insert(bed.Get());
                BringAll(*bed);
            }
            // Once the request is gone the bed is forgotten, so that the next patient's request is
            // served too.
            if (!bed->HasRequest()) _serving.erase(bed.Get());
            if (bed->dirtyArea->State() == TableDirtState::Dirty) bed->dirtyArea->TryClean();
        }
    }

    void ServeFor(float seconds) {
        // Serving in quarter-second rounds answers new requests soon after they appear; 90 seconds
        // make 360 rounds. A time that is no multiple of 0.25 runs slightly over.
        for (float left = seconds; left > 0; left -= 0.25f) {
            Serve();
            RunFor(0.25f);
        }
    }

    static int Money(const InfirmaryBed& bed) { return bed.currencySpawner->TotalValue(); }

    // Reads what the animator was given, not the patient's own index, so a test can compare the
    // two. It is 0 after healing.
    static int SickType(const CustomerBrain& patient) {
        return patient.characterAnimator->Animator().GetInt("SickType");
    }

    /// A VIP as the reward brings one in: made on the priority path, a bed freed, and the beds handed out.
    Ref<CustomerBrainInfirmary> CallVip(InfirmaryCustomerDequeueHandler& handler, int multiplier = 3) {
        // The VIP must be waiting on the priority path before the beds are handed out, or the
        // freed bed could not go to him.
        const auto vip = handler.CreateCustomer(*patient, Point({6, 0, -6}), [multiplier](CustomerBrain& made) {
            made.isVip = true;
            made.moneyMultiplier = multiplier;
        });
        handler.UnassignCustomer();
        handler.UpdateTasks();
        return vip->GetComponent<CustomerBrainInfirmary>();
    }

    // Beds supplied for their present request. An entry goes when Serve sees the bed without one,
    // so Serve has to run often enough to catch the gap between two patients.
    std::set<const InfirmaryBed*> _serving;
};

TEST_F(InfirmaryRoomTest, PatientsArriveAreServedHealedPaidAndLeave) {
    InfirmaryBed &first = Bed(-3), &second = Bed(3);
    CustomerPath& path = Path(-6, 3);
    Handler({path});
    auto& doctor = Doctor({0, 0, 8});
    Step();
    EXPECT_EQ(path.CustomerCount(), 2) << "the starters";

    // The first patient lies on its bed, and asks.
    ASSERT_TRUE(RunUntilAsking(first));
    const auto lying = Patients().front();
    EXPECT_TRUE(lying->OnBed());
    EXPECT_THAT(lying->GetTransform().Position(), support::IsNear(first.Interactable()->snapPoint->Position(), 0.05f));
    EXPECT_GE(Asked(first), Tuning().requestMin);
    EXPECT_LE(Asked(first), Tuning().requestMax);

    // Served, healed by the doctor, paid once, and gone by the exit.
    Serve();
    ASSERT_TRUE(RunUntil([&] { return doctor.OnBedTask(); }, 15)) << "once he has done looking around";
    ASSERT_TRUE(RunUntil([&] { return !completed.empty(); }, 15));
    EXPECT_EQ(completed.front(), &first);
    EXPECT_TRUE(first.IsCustomerRecovered);
    EXPECT_EQ(SickType(*lying), 0);
    // The reference turns false when the patient's object is destroyed, so this waits until he has
    // really left the scene.
    ASSERT_TRUE(RunUntil([&] { return !lying; }, 15));
    EXPECT_EQ(Money(first), Tuning().customerMoney);

    // The room keeps going.
    ServeFor(90);
    EXPECT_GE(completed.size(), 6u);
    // Every completion pays exactly once, so the two piles together must match the number of
    // completions, whichever beds they came from.
    EXPECT_EQ(Money(first) + Money(second), static_cast<int>(completed.size()) * Tuning().customerMoney);
    EXPECT_LE(Patients().size(), 3u + 2u) << "the path's slots and the beds";
    // A request is filled before its bed is completed, and each of the two beds can be one filled
    // request ahead, hence the margin of 2.
    EXPECT_THAT(fulled.size(), testing::AllOf(testing::Ge(completed.size()), testing::Le(completed.size() + 2)));
}

TEST_F(InfirmaryRoomTest, AWaitingPatientCyclesThroughItsSicknessesUntilItHasABed) {
    // A range of zero falls back to a change every second, which makes the sampling below
    // predictable.
    Tuning().customerChangeAnimMin = 0;
    Tuning().customerChangeAnimMax = 0;
    CustomerPath& path = Path(-6, 2, [](CustomerPath& author) { author.startCustomerAmount = 1; });
    // The short start keeps each later sample, taken a second apart, clear of the moment at which
    // the sickness changes.
    RunFor(0.1f);
    const auto waiting = Patients().front();
    std::vector<int> seen = {waiting->SickIndex()};
    for (int i = 0; i < 4; ++i) {
        RunFor(1);
        seen.push_back(waiting->SickIndex());
        EXPECT_EQ(SickType(*waiting), seen.back());
    }
    for (size_t i = 1; i < seen.size(); ++i) {
        // From 1 comes 2, from 2 comes 3, and 3 % 3 + 1 leads back to 1, so the animator never
        // gets the healthy 0 while he waits.
        EXPECT_EQ(seen[i], seen[i - 1] % 3 + 1) << "every second, round 1 to 3";
    }

    Bed(0);
    Handler({path});
    RunFor(2);
    ASSERT_TRUE(waiting->Bed());
    const int kept = waiting->SickIndex();
    RunFor(3);
    EXPECT_EQ(waiting->SickIndex(), kept);
}

TEST_F(InfirmaryRoomTest, ADoctorHealsBedsInTheOrderTheyFilledAndHisOwnTimeCanBeFixed) {
    // With the shared time at 100 seconds, both beds can be done within the 20 allowed only if the
    // doctor uses his own half second.
    Tuning().customerHealDuration = 100;
    InfirmaryBed &left = Bed(-3), &right = Bed(3);
    CustomerPath& path = Path(-6, 3);
    Handler({path});
    auto& doctor = Doctor({0, 0, 8}, true, [](InfirmaryBedWorker& author) {
        author.fixHealDuration = true;
        author.healDuration = 0.5f;
    });
    ASSERT_TRUE(RunUntilAsking(left));
    ASSERT_TRUE(RunUntilAsking(right));
    // The right bed fills first.
    BringAll(right);
    // The gap makes sure that the right bed's request is filled, and its bed queued, before the
    // left one's.
    RunFor(0.3f);
    BringAll(left);
    ASSERT_TRUE(RunUntil([&] { return completed.size() == 2; }, 20));
    EXPECT_THAT(completed, ElementsAre(&right, &left));
    EXPECT_FALSE(doctor.OnBedTask());
    EXPECT_FALSE(left.WillHeal() || right.WillHeal());
}

TEST_F(InfirmaryRoomTest, APotionWhileTheDoctorWalksSendsHimBackAndTheVipLeavesByTheUsualSide) {
    InfirmaryBed& bed = Bed(0);
    CustomerPath& path = Path(-6, 3, [](CustomerPath& author) { author.startCustomerAmount = 0; });
    auto& handler = Handler({path}, PriorityPath());
    auto& doctor = Doctor({0, 0, -9});
    RunFor(1);
    const auto vip = CallVip(handler);
    ASSERT_TRUE(RunUntilAsking(bed));

    // The potion is already on its way as the last item lands.
    Bring(*bed.instantHealStorage, kPotion, 1, 0.5f);
    BringAll(bed, 0.1f);
    RunFor(0.2f);
    // Has the doctor choose his task now, without waiting for his present behaviour to end.
    doctor.LoadCurrentState(true, 0);
    ASSERT_TRUE(doctor.OnBedTask());
    ASSERT_TRUE(RunUntil([&] { return !doctor.OnBedTask(); }, 1));
    EXPECT_FALSE(bed.WillHeal());
    EXPECT_TRUE(bed.IsCustomerRecovered);

    // The VIP passes these points and walks on, so the nearest approach is tracked at every check
    // until he is gone. The starting value of 100 is far larger than any distance in this room.
    float nearUsual = 100, nearLeft = 100;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!vip) return true;
            const Vector3 at = vip->GetTransform().Position();
            nearUsual = std::min(nearUsual, engine::Distance(at, bed.WalkAwayInteractable()->snapPoint->Position()));
            nearLeft = std::min(nearLeft, engine::Distance(at, bed.WakeUpInteractable2()->snapPoint->Position()));
            return false;
        },
        15));
    EXPECT_LT(nearUsual, 0.1f);
    EXPECT_GT(nearLeft, 0.5f);
    EXPECT_THAT(completed, ElementsAre(&bed));
    RunFor(2);
    EXPECT_EQ(Money(bed), 3 * Tuning().customerMoney);
    // The potion has to clear the bed's queue entry too, or a doctor would later be sent to a bed
    // with nothing to heal.
    EXPECT_EQ(manager->Count(), 0);
}

TEST_F(InfirmaryRoomTest, TheHealingStartsAsTheDoctorArrivesSoAPotionLandingThenIsWasted) {
    InfirmaryBed& bed = Bed(0);
    CustomerPath& path = Path(-6, 3, [](CustomerPath& author) { author.startCustomerAmount = 1; });
    Handler({path});
    // He looks around right where he heals from.
    auto& doctor = Doctor(bed.GetWorkerPoint(true)->Position());
    ASSERT_TRUE(RunUntilAsking(bed));

    // The potion was thrown just before the last items, and lands a moment after the doctor has stepped up.
    Bring(*bed.instantHealStorage, kPotion, 1, 0.45f);
    BringAll(bed, 0.1f);
    RunFor(0.15f);
    doctor.LoadCurrentState(true, 0);
    ASSERT_TRUE(doctor.OnBedTask());
    ASSERT_TRUE(RunUntil([&] { return bed.effectsContainer.LastActivity(); }, 0.1f))
        << "the healing is under way on arrival";
    RunFor(0.4f);
    EXPECT_FALSE(bed.IsCustomerRecovered) << "the potion came too late";

    ASSERT_TRUE(RunUntil([&] { return !completed.empty(); }, Tuning().customerHealDuration));
    // The extra seconds give a second completion or payment the chance to appear.
    RunFor(3);
    EXPECT_THAT(completed, ElementsAre(&bed));
    EXPECT_EQ(Money(bed), Tuning().customerMoney);
}

TEST_F(InfirmaryRoomTest, AVipSendsAPatientAwayAndThatPatientsBedIsNotHealedTwice) {
    // The doctor is busy elsewhere while the first patient's request waits.
    InfirmaryBed& bed = Bed(0);
    CustomerPath& path = Path(-6, 3, [](CustomerPath& author) { author.startCustomerAmount = 1; });
    auto& handler = Handler({path}, PriorityPath());
    ASSERT_TRUE(RunUntilAsking(bed));
    const auto first = Patients().front();
    int leftBed = 0;
    first->onTaskComplete.Add(manager.Get(), [&] { ++leftBed; });
    BringAll(bed);
    RunFor(0.5f);
    // No doctor exists yet, so the filled bed stays in the queue when the VIP arrives.
    ASSERT_EQ(manager->Count(), 1);

    const auto vip = CallVip(handler);
    Step();
    EXPECT_FALSE(first) << "sent away on the spot";
    EXPECT_EQ(leftBed, 1);
    EXPECT_THAT(completed, ElementsAre(&bed)) << "it counts for the quest";
    EXPECT_EQ(manager->Count(), 0) << "its filled request no longer waits for a doctor";
    EXPECT_EQ(vip->Bed(), &bed);
    EXPECT_EQ(bed.dirtyArea->State(), TableDirtState::Cleaned);

    ASSERT_TRUE(RunUntilAsking(bed));
    BringAll(bed);
    RunFor(0.5f);
    // Two doctors are brought in for one bed: had the first patient's entry survived, the second
    // would take it and the bed would be completed a third time.
    auto& doctor = Doctor({0, 0, 8});
    auto& second = Doctor({2, 0, 8}, false);
    ASSERT_TRUE(RunUntil([&] { return completed.size() == 2; }, 15));
    ASSERT_TRUE(RunUntil([&] { return !vip; }, 15)) << "the VIP wakes up and leaves";
    RunFor(3);
    EXPECT_EQ(completed.size(), 2u);
    EXPECT_FALSE(doctor.OnBedTask() || second.OnBedTask());
    EXPECT_EQ(Money(bed), Tuning().customerMoney + 3 * Tuning().customerMoney)
        << "the first had lain down, so it paid; the VIP pays three times";
}

TEST_F(InfirmaryRoomTest, APatientSentAwayBeforeLyingDownPaysNothingButCounts) {
    InfirmaryBed& bed = Bed(0);
    CustomerPath& path = Path(-6, 3, [](CustomerPath& author) { author.startCustomerAmount = 1; });
    auto& handler = Handler({path}, PriorityPath());
    // Stops as soon as the bed is assigned, while the patient is still walking to it.
    ASSERT_TRUE(RunUntil([&] { return bed.HasCustomer(); }, 3));
    const auto walking = Patients().front();
    EXPECT_FALSE(walking->OnBed());

    CallVip(handler);
    Step();
    EXPECT_FALSE(walking);
    EXPECT_THAT(completed, ElementsAre(&bed));
    RunFor(2);
    EXPECT_EQ(Money(bed), 0);
}

TEST_F(InfirmaryRoomTest, ADoctorNeverTakesABedThatAnotherHolds) {
    InfirmaryBed &bed = Bed(0), &other = Bed(4);
    auto& first = Doctor({-2, 0, -9});
    auto& second = Doctor({2, 0, -9}, false);
    RunFor(1.2f);
    Tuning().requestMin = Tuning().requestMax = 2;
    // There is no path and no patient here. The beds are marked as taken and given requests by
    // hand, so that nothing but the two doctors acts on them.
    for (InfirmaryBed* each : {&bed, &other}) {
        each->SetHasCustomer(true);
        each->AddRequest(1);
    }
    BringAll(bed);
    RunFor(0.5f);
    // The task cycle asks the doctors again whenever a behaviour ends.
    first.LoadCurrentState(true, 0);
    ASSERT_EQ(first.CurrentBed(), &bed);

    // A left-over entry of the same bed goes to nobody.
    manager->EnqueueBed(bed);
    // The entry is used up although the doctor refuses it, so a left-over cannot block the queue.
    second.LoadCurrentState(true, 0);
    EXPECT_FALSE(second.OnBedTask());
    EXPECT_EQ(manager->Count(), 0);

    // The left-over entry now stands ahead of the other bed's real one, so the doctor has to drop
    // it and read on within the same call.
    manager->EnqueueBed(bed);
    BringAll(other);
    RunFor(0.5f);
    second.LoadCurrentState(true, 0);
    EXPECT_EQ(second.CurrentBed(), &other) << "he skipped the held bed for the next";
    ASSERT_TRUE(RunUntil([&] { return completed.size() == 2; }, 15));
    RunFor(3);
    EXPECT_EQ(completed.size(), 2u);
}

TEST_F(InfirmaryRoomTest, ADoctorWithNoBedWaitingWalksToHisRoundsEvenAsHeStarts) {
    const Vector3 home{0, 0, 8}, start{6, 0, 8};
    auto& doctor = Doctor(home, true, [&](InfirmaryBedWorker& author) { author.GetTransform().SetPosition(start); });
    Step();
    Step();
    // The start is 6 units from home, so after two steps he may have covered less than one.
    EXPECT_GT(engine::Distance(doctor.GetTransform().Position(), home), 5.0f) << "he is not put onto his spot";
    EXPECT_TRUE(RunUntil([&] { return engine::Distance(doctor.GetTransform().Position(), home) < 0.6f; }, 10));
}

using InfirmaryTuningTest = support::GameTest;

TEST_F(InfirmaryTuningTest, RemoteTuningIsReplacedWholeOnlyWithoutARequestRange) {
    // A minimum of 0 or a maximum below the minimum throws the whole record away: in the second
    // case the sent money 7 and speed 4 give way to 10 and 2.2. Equal ends of 1 are a usable
    // range, so the last case keeps its record, and its speed of 0.5 is raised to 1 when read.
    const struct {
        const char* json;
        int requestMin, money, dirty;
        float speed;
    } cases[] = {
        // A usable range keeps the zeros of the missing fields, and every bed then pays nothing.
        {R"({"request_min": 3, "request_max": 4, "customer_money": 7})", 3, 7, 0, 1},
        {R"({"request_min": 0, "request_max": 4, "customer_money": 7, "customer_speed": 4})", 2, 10, 2, 2.2f},
        {R"({"request_min": 1, "request_max": -1, "bed_dirty_amount": 5})", 2, 10, 2, 2.2f},
        {R"({"request_min": 1, "request_max": 1, "customer_speed": 0.5, "worker_speed": 9})", 1, 0, 0, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.json);
        PrisonRemoteConfig remote;
        // Doubled braces are how fmt writes single ones, so each case ends up nested under
        // infirmary_level_data as in a full remote record.
        engine::FromJsonInto(fmt::format(R"({{"infirmary_level_data": {}}})", each.json), remote,
                             engine::JsonForm::SnakeCase);
        remote.infirmaryLevelData.Validate();
        const InfirmaryLevelData& data = remote.infirmaryLevelData;
        EXPECT_EQ(data.requestMin, each.requestMin);
        EXPECT_EQ(data.customerMoney, each.money);
        EXPECT_EQ(data.bedDirtyAmount, each.dirty);
        EXPECT_FLOAT_EQ(data.GetCustomerSpeed(), each.speed);
    }

    // Speeds are limited when read, not when stored: a customer's 9 comes out as 5 and a worker's
    // 0.5 as 1.
    InfirmaryLevelData data{.requestMin = 2, .requestMax = 3, .customerSpeed = 9, .workerSpeed = 0.5f};
    EXPECT_FLOAT_EQ(data.GetCustomerSpeed(), 5);
    EXPECT_FLOAT_EQ(data.GetWorkerSpeed(), 1);
    // Either a zero minimum or a maximum below the minimum is enough to fall back to one second.
    for (const auto& [low, high] : {std::pair{0, 5}, std::pair{3, -1}}) {
        data.customerChangeAnimMin = low;
        data.customerChangeAnimMax = high;
        EXPECT_FLOAT_EQ(data.GetAnimationTimer(), 1) << "a change every second";
    }
    data.customerChangeAnimMin = data.customerChangeAnimMax = 4;
    EXPECT_FLOAT_EQ(data.GetAnimationTimer(), 4);
    data.customerPukeDurationMin = data.customerPukeDurationMax = 6;
    // The amounts are drawn at random, so they are sampled repeatedly. The puke time may run up to
    // a second past its maximum, here 7 for a range of 6 to 6.
    for (int i = 0; i < 20; ++i) {
        EXPECT_THAT(data.GetPukeTimer(), testing::AllOf(testing::Ge(6.0f), testing::Le(7.0f)));
        EXPECT_THAT(data.GetRequestAmount(), testing::AllOf(testing::Ge(2), testing::Le(3)));
    }
}

}  // namespace
}  // namespace game
