#include <gmock/gmock.h>

#include <limits>

#include "content/economy/currencies.h"
#include "content/scenes/gym/gym_plan.h"
#include "content/scenes/support/framing.h"
#include "engine/render/mesh_renderer.h"
#include "firstplay/tutorials/level_gym_onboarding_handler.h"
#include "foundation/levels/level_references.h"
#include "foundation/pooling/object_pools.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/transform_ids/transform_id_pair_handler.h"
#include "idle/buildings/building.h"
#include "idle/characters/character_animator.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/resource_item.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"
#include "minigames/daily_training/character_work_action_property.h"
#include "minigames/daily_training/work_item_property.h"
#include "presentation/levels/map_change_point.h"
#include "presentation/levels/player_spawn_point_controller.h"
#include "prison/money/currency_spawner.h"
#include "prison/player/player_brain.h"
#include "quests/customers/customer_slot.h"
#include "quests/gym/customer_brain_gym.h"
#include "quests/gym/gym_customer_dequeue_handler.h"
#include "quests/gym/gym_work_item.h"
#include "support/tutorial_test.h"

namespace game {
namespace {

using namespace content::currencies;
using engine::Inactive;
using engine::Ref;

std::vector<Ref<GymWorkItem>> Machines() { return engine::FindComponent<GymCustomerDequeueHandler>()->gymWorkItem; }

/// The shipped gym on a day of its quest. The test brings the machines their equipment.
class GymTest : public support::TutorialTest {
protected:
    void Enter(bool tutorialDone = true, const std::function<void()>& tune = {}) {
        BootFor([](content::Level&) {});
        if (tune) tune();
        StartDay({{.id = "gym", .count = 5}});
        GameStateManager::Instance()->SetActiveState(content::flags::Held("dig_tutorial_done"), true);
        Persist().SetIsQuestGymOnboardingDone(tutorialDone);
        GoTo(SceneType::Gym);
        PlayerSpawnPointController::WarpPlayer(content::gym_plan::kExit);
        GymWorkItem::OnComplete.Add(this, [this] { ++completed; });
    }

    static GymLevelData& Remote() { return RemoteManager::Config().gymLevelData; }

    /// What the machine asks for, dropped as the player would.
    static void BringAll(GymWorkItem& machine, float flight = 0.1f) {
        Storage& storage = *machine.storage;
        for (int i = storage.itemCount + storage.InAirItemCount(); i < storage.Capacity(); ++i) {
            auto& item = ObjectPools::CreateObject<ResourceItem>(ItemTemplate(storage.currencies.at(0)->id));
            storage.StartRoutine(storage.AddItem(item, flight, ProduceMethod::JumpOut));
        }
    }

    static Ref<CustomerBrainGym> TraineeOn(const GymWorkItem& machine) {
        for (const auto& brain : engine::FindComponents<CustomerBrainGym>()) {
            if (brain->Machine().Get() == &machine) return brain;
        }
        return {};
    }

    /// The names of what the trainee has put on.
    static std::vector<std::string> Worn(const CustomerBrainGym& trainee) {
        std::vector<std::string> worn;
        for (const auto& pair : trainee.characterAnimator->transformIdPairHandler->pairs) {
            for (const auto& item : pair.items) {
                if (item) worn.push_back(pair.id);
            }
        }
        return worn;
    }

    /// What the arrow over the world points at, while it shows.
    static const engine::Transform* ShowArrow() {
        const auto& arrow = *Onboarding::Instance()->items->showArrow;
        return arrow.activityItem->ActiveInHierarchy() ? arrow.target.Get() : nullptr;
    }

    int completed = 0;
};

TEST_F(GymTest, ATraineeMountsTheBenchAsksForDumbbellsPutsThemOnTrainsPaysAndLeaves) {
    Enter();
    GymWorkItem& bench = *Machines().at(0);
    const CurrencySpawner& pile = *bench.currencySpawner;
    EXPECT_TRUE(bench.IsActive());
    EXPECT_FALSE(Machines().at(1)->IsActive()) << "the rest are for sale";

    ASSERT_TRUE(RunUntil([&] { return bench.HasRequest(); }, 10));
    EXPECT_EQ(bench.storage->Capacity(), 2);
    const Ref<CustomerBrainGym> trainee = TraineeOn(bench);
    ASSERT_TRUE(trainee);
    // He hops on, and the request opens once he has landed there to wait.
    EXPECT_LT(engine::Distance(trainee->GetTransform().Position(), bench.Property().target->Position()), 0.05f);
    RunFor(1);
    EXPECT_LT(engine::Distance(trainee->GetTransform().Position(), bench.Property().target->Position()), 0.05f);
    EXPECT_TRUE(Worn(*trainee).empty());

    // One dumbbell in each hand as they arrive; the workout starts when both are there.
    BringAll(bench);
    ASSERT_TRUE(RunUntil([&] { return trainee->IsTraining(); }, 3));
    EXPECT_TRUE(RunUntil([&] { return Worn(*trainee).size() == 2; }, 2));
    EXPECT_THAT(Worn(*trainee), testing::UnorderedElementsAre("left_hand", "right_hand"));
    EXPECT_EQ(completed, 0);

    ASSERT_TRUE(RunUntil([&] { return completed == 1; }, bench.Data().workDuration + 1));
    EXPECT_FALSE(trainee->IsTraining());
    EXPECT_TRUE(Worn(*trainee).empty());
    EXPECT_EQ(bench.storage->Capacity(), 0);
    EXPECT_TRUE(RunUntil([&] { return pile.TotalValue() == Remote().GetMoney(); }, 3));
    EXPECT_NEAR(Flag("gym_quest").value_or(0), 1 / 5.0f, 1e-4f);
    EXPECT_TRUE(RunUntil([&] { return !trainee; }, 20)) << "he walks out";
    // The next one takes the bench.
    EXPECT_TRUE(RunUntil([&] { return bench.HasRequest(); }, 10));
}

TEST_F(GymTest, TheRemoteSectionSetsThePayAndAMachinesWorkout) {
    Enter(true, [] {
        Remote() =
            engine::FromJson<GymLevelData>(R"({"money": 25, "works": [{"id": "gym_bench_1", "workDuration": 2}]})");
    });
    GymWorkItem& bench = *Machines().at(0);
    EXPECT_FLOAT_EQ(bench.Data().workDuration, 2);
    EXPECT_FLOAT_EQ(Machines().at(1)->Data().workDuration, 7) << "the machine without an entry keeps its own";
    ASSERT_TRUE(RunUntil([&] { return bench.HasRequest(); }, 10));
    BringAll(bench);
    ASSERT_TRUE(RunUntil([&] { return completed == 1; }, 3.5f));
    EXPECT_TRUE(RunUntil([&] { return bench.currencySpawner->TotalValue() == 25; }, 3));

    // The most a workout may pay, multiplied past what a whole number holds, fills the pile to the most it takes.
    Remote() = engine::FromJson<GymLevelData>(R"({"money": 10000000})");
    bench.DropMoney(bench.GetTransform().Position(), 1000);
    EXPECT_TRUE(RunUntil([&] { return bench.currencySpawner->TotalValue() == std::numeric_limits<int>::max(); }, 3));
    Remote() = {};
}

TEST_F(GymTest, MachinesAreSoldInOrderAndABoughtTreadmillTakesARunnerWhoseBeltScrollsOnlyWhileHeRuns) {
    Enter();
    GymWorkItem& treadmill = *Machines().at(1);
    auto& building = *treadmill.GetObject().GetComponentInParent<Building>();
    ASSERT_TRUE(building.isAvailable);
    IdleInventory::EarnMoney(1000);
    PlayerSpawnPointController::WarpPlayer(building.dropZone->GetTransform().Position());
    ASSERT_TRUE(RunUntil([&] { return building.isUnlocked; }, 10));
    ASSERT_TRUE(RunUntil([&] { return treadmill.HasRequest(); }, 20)) << "a trainee gets on and asks for water";
    EXPECT_EQ(treadmill.storage->currencies.at(0)->id, kWater);
    auto belt = treadmill.GetObject()
                    .GetComponentInParent<Building>()
                    ->GetObject()
                    .GetComponentInChildren<TextureOffsetSetter>();
    ASSERT_TRUE(belt);
    const auto offset = [&] { return belt->meshRenderer->OwnMaterial()->textureOffset; };
    const engine::Vector2 waiting = offset();
    RunFor(0.5f);
    EXPECT_EQ(offset(), waiting) << "the belt stands while he waits for his water";

    // The headband goes on as the run starts, and the belt runs back under him.
    const Ref<CustomerBrainGym> runner = TraineeOn(treadmill);
    BringAll(treadmill);
    ASSERT_TRUE(RunUntil([&] { return runner->IsTraining(); }, 3));
    EXPECT_THAT(Worn(*runner), testing::ElementsAre("head"));
    const engine::Vector2 started = offset();
    RunFor(0.2f);
    EXPECT_NE(offset(), started);

    ASSERT_TRUE(RunUntil([&] { return completed == 1; }, treadmill.Data().workDuration + 1));
    const engine::Vector2 stopped = offset();
    RunFor(0.5f);
    EXPECT_EQ(offset(), stopped) << "it stops with the run";
}

TEST_F(GymTest, AMachineOutOfUseTakesNobodyAndOneThatAsksForNothingNeverStarts) {
    Enter();
    GymWorkItem& bench = *Machines().at(0);
    ASSERT_TRUE(RunUntil([&] { return bench.HasRequest(); }, 10));
    // Put out of use with its trainee on it: he finishes, and nobody from the queue takes his place.
    bench.disabled = true;
    BringAll(bench);
    ASSERT_TRUE(RunUntil([&] { return completed == 1; }, bench.Data().workDuration + 1));
    RunFor(4);
    EXPECT_FALSE(bench.HasCustomer());

    // Back in use, but asking for nothing: the next trainee gets on and waits there for good.
    bench.desiredItemCount = 0;
    bench.disabled = false;
    ASSERT_TRUE(RunUntil([&] { return bench.HasCustomer(); }, 3));
    const Ref<CustomerBrainGym> trainee = TraineeOn(bench);
    RunFor(bench.Data().workDuration + 4);
    ASSERT_TRUE(trainee);
    EXPECT_FALSE(trainee->IsTraining());
    EXPECT_FALSE(bench.HasRequest());
    EXPECT_EQ(completed, 1);
}

TEST_F(GymTest, AMachineThatDoesNotJumpItsTraineesAsksAtOnceAndLetsThemWalkOff) {
    Enter();
    GymWorkItem& bench = *Machines().at(0);
    ASSERT_FALSE(bench.HasRequest());
    bench.Property().jumpEnabled = false;

    ASSERT_TRUE(RunUntil([&] { return bench.HasRequest(); }, 10));
    const Ref<CustomerBrainGym> trainee = TraineeOn(bench);
    ASSERT_TRUE(trainee);
    EXPECT_LT(engine::Distance(trainee->GetTransform().Position(), bench.WorkPoint()), 0.3f)
        << "he stays where he stood";
    BringAll(bench);
    ASSERT_TRUE(RunUntil([&] { return completed == 1; }, bench.Data().workDuration + 3));
    EXPECT_TRUE(RunUntil([&] { return !trainee; }, 20)) << "he walks out";
}

TEST_F(GymTest, TheTutorialLeadsToTheDumbbellsThenToTheBenchAndEndsWithTheFirstWorkout) {
    Enter(false);
    RunFor(1);
    EXPECT_EQ(Arrow(), "Dumbbells");
    GymWorkItem& bench = *Machines().at(0);
    ASSERT_TRUE(RunUntil([&] { return bench.HasRequest(); }, 10));

    IdleStack& arms = *LevelReferences::Instance()->playerBrain->stacker;
    arms.AddOneItem(ObjectPools::CreateObject<ResourceItem>(ItemTemplate(kDumbbell)));
    ASSERT_TRUE(RunUntil([&] { return !arms.allResItems.empty(); }, 2));
    EXPECT_EQ(ShowArrow(), bench.TutorialPoint().Get()) << "the bench that wants dumbbells";
    EXPECT_FALSE(Persist().IsQuestGymOnboardingDone());

    BringAll(bench);
    ASSERT_TRUE(RunUntil([&] { return Persist().IsQuestGymOnboardingDone(); }, 3));
    EXPECT_EQ(Arrow(), "");
    EXPECT_TRUE(Flag("gym_tutorial_done"));
    EXPECT_THAT(TutorialEvents(), testing::ElementsAre("block_a:gym:tutorial:free:complete"));
}

// The tutorial listens to every machine's workouts: left early, it must stop listening, or the next workout anywhere
// would reach a handler that is gone.
TEST_F(GymTest, LeavingTheGymBeforeTheFirstWorkoutStopsTheTutorialListening) {
    Enter(false);
    RunFor(1);
    ASSERT_EQ(Arrow(), "Dumbbells");
    GoTo(SceneType::Dig);
    EXPECT_NO_THROW(GymWorkItem::OnWorkStateChanged.Raise(true));
    EXPECT_FALSE(Persist().IsQuestGymOnboardingDone()) << "a workout elsewhere is not the tutorial's";
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(GymTest, ItemsOnlyAMachineThatIsNotActiveTakesShowNoMachine) {
    Enter(false);
    RunFor(1);
    auto& tutorial = *engine::FindComponent<LevelGymOnboardingHandler>();
    Ref<engine::Transform> target;
    EXPECT_FALSE(tutorial.GetItemTransform(Get(kGloves), target)) << "the bag and the bar are still for sale";
    EXPECT_FALSE(target);
    ASSERT_TRUE(tutorial.GetItemTransform(Get(kDumbbell), target));
    EXPECT_EQ(target.Get(), Machines().at(0)->TutorialPoint().Get()) << "with or without a request open";
}

/// How far around each point must be clear, in pixels of the usual screen.
constexpr float kClearance = 16;
constexpr engine::Vector3 kHead{0, 1.7f, 0};

/// What the player works with, and the points of it that must be seen: for a machine its trainee's head too.
scene_support::Places PlacesToWorkAt() {
    scene_support::Places places;
    places.Add(engine::FindComponent<MapChangePoint>()->GetTransform());
    places.Add(Machines().front()->currencySpawner->GetTransform());
    for (const auto& machine : Machines()) {
        places.Add(*machine->Property().target, kHead.y);
        places.Add(machine->storage->GetTransform());
    }
    for (const auto& building : engine::FindComponents<Building>(Inactive::Include)) {
        if (building->dropZone) places.Add(building->dropZone->GetTransform());
    }
    for (const auto& stand : engine::FindComponents<OutputStorage>(Inactive::Include)) {
        places.Add(stand->GetTransform());
        if (const auto counter = stand->GetTransform().Find("Counter")) places.Add(*counter, 1.2f);
    }
    places.Add(*engine::FindComponent<TrashStorage>()->GetTransform().Find("Bin"), 1.0f);
    for (const auto& place : engine::FindComponents<CustomerSlot>(Inactive::Include))
        places.Add(place->GetTransform(), kHead.y);
    return places;
}

// Tall phones and the tablet see the hall from wall to wall, as the usual screen does: from wherever the player works,
// he and every machine with its trainee, stand and place in the queue are in view, clear of the buttons, bars and
// banner.
TEST_F(GymTest, EveryPlaceToWorkAtIsOnScreenWhereverThePlayerStands) {
    Enter();
    scene_support::Places places = PlacesToWorkAt();
    ASSERT_GT(places.stands.size(), 25u);
    scene_support::SeeQuestSigns(places);
    scene_support::SeeExitSign(places);
    EXPECT_THAT(scene_support::HiddenFromEveryStand(
                    places, kHead, [this] { RunFor(1.5f); }, kClearance),
                testing::IsEmpty());
    // The quest sign reads from across the room on the usual phone, not only in its own place.
    RunFor(0.5f);
    EXPECT_GE(scene_support::QuestSignLinePixels(), 12.0f);
}

}  // namespace
}  // namespace game
