/*
 * Follows mining gang workers through their cycle: claim a rock, break it, gather the ore, release
 * the rock when the basket is full, unload at the cart and return. The fixture sets up the open
 * ground, the gang and the cart; each test places its rocks first and then calls Workers, which
 * spawns the chosen members and returns them with their first decision made. From there a test
 * runs time forward or changes a rock, the basket or the selection, and checks the worker's task,
 * its claimed rock and its destination.
 */
#include "content/art/ui_kit.h"
#include "content/characters/gang_workers.h"
#include "content/quests/quest_lists.h"
#include "content/scenes/level_data.h"
#include "content/screens/gang_screen.h"
#include "content/templates/gang.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/movement/agent_movement_magnitude_setter.h"
#include "presentation/levels/player_spawn_point_controller.h"
#include "prison/gang/gang_manager.h"
#include "prison/gang/gang_references.h"
#include "quests/core/quest_controller.h"
#include "quests/core/quest_data_asset.h"
#include "quests/gang_workers/gang_worker_spawner.h"
#include "quests/gang_workers/mine_gang_worker.h"
#include "quests/gang_workers/worker_world_data.h"
#include "support/gang_test.h"
#include "support/quest_mine_test.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using support::kGem;
using support::kOre;

constexpr Vector3 kPlayerAt{-7, 0, -7};
constexpr Vector3 kIdle{-6, 0, 6};

/// A gang member who mines: its reach gets the clip events when it starts, and its hands gather the ore around the
/// rock it stands at.
engine::Template& MineWorker() {
    return engine::Template::Define("TestMineWorker", [](SceneObject& root) {
        auto& worker = root.AddComponent<MineGangWorker>();
        content::FurnishGangWorker(worker, {kOre, kGem});
        worker.magnitudeSetter = root.AddComponent<AnimatorMagnitudeSetterUpdated>();
        worker.resourceHitController = support::AddReach(worker, 1.6f, 2);
        content::AddItemHandler(root, *worker.stacker, {std::string(kOre), std::string(kGem)}, 4);
        worker.basket = root.AddChild("Basket").GetTransform();
    });
}

/// Open ground with the player in a corner, a gang of four won members, and a cart.
class QuestMineWorkerTest : public support::GangTest<support::QuestMineTest> {
protected:
    QuestMineWorkerTest() {
        AddPlayerAndQuests(kPlayerAt);
        cart = Cart({6, 0, -6}, {.capacity = 4, .waitDuration = 1, .money = 3});
        cart->onProgressStarted.Add([this] { ++loads; });
    }

    // Spawns the given gang members, numbered from 1, through a GangWorkerSpawner with a single
    // slot, which serves a gang of two as well. The choice is made and stepped before the spawner
    // exists, and the second step lets the spawner create its workers and the workers look for a
    // rock. Rocks therefore have to stand before this call if a test expects a claim on return.
    std::vector<Ref<MineGangWorker>> Workers(std::vector<int> members) {
        ChooseGang(std::move(members));
        Step();
        SceneObject& room = Build("Room", [](SceneObject& object) {
            auto& spawner = object.AddComponent<GangWorkerSpawner>();
            spawner.workerTemplate = MineWorker();
            auto& slot = object.AddChild("Slot", {0, 0, 6}).AddComponent<WorkerWorldData>();
            slot.spawn = slot.GetTransform();
            slot.idle = object.AddChild("Idle", kIdle).GetTransform();
            slot.afk = object.AddChild("Afk", kIdle).GetTransform();
            spawner.workerWorldData.emplace_back(slot);
        });
        Step();
        std::vector<Ref<MineGangWorker>> workers;
        for (const auto& worker : room.GetComponent<GangWorkerSpawner>()->Workers()) {
            workers.emplace_back(worker.As<MineGangWorker>());
        }
        return workers;
    }

    static GangCharacterSelectionController& Selection() {
        return GangManager::Instance()->gangUIController->SelectionController();
    }
    // Members count from 1 and containers from 0, so member 1 is containers.at(0). Pressing the
    // button of a selected member deselects it, and pressing it again takes the member back.
    static void Toggle(int member) { Selection().SelectGangCharacterButton(Selection().containers.at(member - 1)); }
    static bool IsNear(const GangWorker& worker, Vector3 place, float distance = 0.6f) {
        return engine::Distance(worker.GetTransform().Position(), place) < distance;
    }
    // The destination shows where the worker has decided to go, so a test can check the decision
    // without waiting for the walk.
    static Vector3 Heading(const GangWorker& worker) { return worker.agent->Destination(); }

    Ref<MineCart> cart;
    int loads = 0;
};

TEST_F(QuestMineWorkerTest, AWorkerBreaksRocksUntilItsBasketIsFullUnloadsAtTheCartAndGoesBack) {
    // With 60 seconds to grow back, the first rock is out of the choice once it breaks, and the
    // worker has to take the second.
    ResourceContainer& first = Rock({3, 0, 3}, {.spawnDuration = 60});
    ResourceContainer& second = Rock({6, 0, 1}, {.health = 10, .items = {{std::string(kOre), 8}}});
    const Ref<MineGangWorker> worker = Workers({1})[0];
    EXPECT_EQ(worker->Task(), MineWorkerTask::Mine);
    EXPECT_EQ(worker->Container(), Ref<ResourceContainer>(first));
    EXPECT_EQ(first.Characters().size(), 1u);
    EXPECT_THAT(Heading(*worker), support::IsNear(first.WorkerPosition(), 0.2f));

    ASSERT_TRUE(RunUntil([&] { return first.IsDestroyed(); }, 20)) << "its own swings break it";
    // RunUntil stops in the frame that breaks the rock, so the new claim must already be made in
    // that same frame.
    EXPECT_EQ(worker->Container(), Ref<ResourceContainer>(second)) << "and it moves on";
    ASSERT_TRUE(RunUntil([&] { return worker->Task() == MineWorkerTask::Unstack; }, 20)) << "it gathers the ore";
    EXPECT_EQ(worker->stacker->CurrentStackState(), StackStates::Full);
    EXPECT_FALSE(worker->IsAssigned());
    EXPECT_TRUE(second.Characters().empty());
    EXPECT_THAT(Heading(*worker), support::IsNear(cart->storage->WorkerPositionByIndex(0), 0.2f));

    ASSERT_TRUE(RunUntil([&] { return loads == 1; }, 20)) << "it unloads into the cart";
    ASSERT_TRUE(RunUntil([&] { return worker->Task() == MineWorkerTask::Mine; }, 5));
    EXPECT_EQ(worker->Container(), Ref<ResourceContainer>(second));
    ASSERT_TRUE(RunUntil([&] { return second.IsDestroyed(); }, 20)) << "and breaks the rest";
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(QuestMineWorkerTest, WithEveryRockBrokenTheWorkerClaimsNothingAndWaitsUntilOneGrowsBack) {
    ResourceContainer& rock = Rock({4, 0, 2}, {.spawnDuration = 4});
    const Ref<MineGangWorker> worker = Workers({1})[0];
    ASSERT_EQ(worker->Container(), Ref<ResourceContainer>(rock));
    ASSERT_TRUE(RunUntil([&] { return rock.IsDestroyed(); }, 20));

    // Having no rock is not a task of its own: the worker stays on Mine, and IsWaitingForRock
    // tells the difference.
    EXPECT_EQ(worker->Task(), MineWorkerTask::Mine) << "the basket is not full";
    EXPECT_TRUE(worker->IsWaitingForRock());
    EXPECT_FALSE(worker->IsAssigned()) << "it claims nothing";
    EXPECT_TRUE(rock.Characters().empty());
    EXPECT_THAT(Heading(*worker), support::IsNear(kIdle, 0.2f)) << "and waits where it idles";
    ASSERT_TRUE(RunUntil([&] { return IsNear(*worker, kIdle); }, 10));
    // The limit above allows the walk 10 seconds, but the rock grows back after 4, so this shows
    // that the worker arrived before it did.
    EXPECT_TRUE(rock.IsDestroyed());

    ASSERT_TRUE(RunUntil([&] { return !rock.IsDestroyed(); }, 10));
    // No step lies between the regrowth and this check, so the worker must not wait for the look
    // it takes once a second.
    EXPECT_EQ(worker->Container(), Ref<ResourceContainer>(rock)) << "the grown rock calls it back at once";
    EXPECT_FALSE(worker->IsWaitingForRock());
    EXPECT_THAT(Heading(*worker), support::IsNear(rock.WorkerPosition(), 0.2f));
    EXPECT_TRUE(RunUntil([&] { return LooseOre() == 0; }, 15)) << "it gathers what it left behind";
}

TEST_F(QuestMineWorkerTest, ARockThatBreaksUnderTheWorkerIsSwappedForAnotherAtOnce) {
    ResourceContainer& first = Rock({3, 0, 0});
    ResourceContainer& second = Rock({6, 0, 4});
    const Ref<MineGangWorker> worker = Workers({1})[0];
    ASSERT_EQ(worker->Container(), Ref<ResourceContainer>(first));

    // No frame runs between the hit and the checks, so the release of the broken rock, the new
    // claim and the new destination must happen within this call.
    first.TakeHit(100, first.GetTransform().Position());
    EXPECT_EQ(worker->Container(), Ref<ResourceContainer>(second));
    EXPECT_TRUE(first.Characters().empty());
    EXPECT_THAT(Heading(*worker), support::IsNear(second.WorkerPosition(), 0.2f));
}

TEST_F(QuestMineWorkerTest, AFullBasketLetsGoOfTheRockBeforeTheWalkToTheCart) {
    ResourceContainer& rock = Rock({3, 0, 0});
    const Ref<MineGangWorker> worker = Workers({1})[0];
    ASSERT_TRUE(worker->IsAssigned());
    // Fills the basket straight to its capacity, without mining, so that the rock is still whole
    // when the worker has to let go of it.
    for (int i = 0; i < worker->stacker->CollectCapacity(); ++i) worker->stacker->ForceAddItem(Item(kOre));
    Step();
    EXPECT_EQ(worker->Task(), MineWorkerTask::Unstack);
    EXPECT_FALSE(worker->IsAssigned());
    EXPECT_TRUE(rock.CanGetCharacter(worker));
    EXPECT_THAT(Heading(*worker), support::IsNear(cart->storage->WorkerPositionByIndex(0), 0.2f));
}

TEST_F(QuestMineWorkerTest, TwoWorkersNeverShareARockAndTheOneLeftOutLooksAgainEverySecond) {
    ResourceContainer& rock = Rock({3, 0, 0});
    const auto workers = Workers({1, 2});
    ASSERT_EQ(workers.size(), 2u);
    // Either worker may get the rock first, so the roles are read from the result. If neither had
    // it, holder would be the second worker and the next check would fail.
    const Ref<MineGangWorker> holder = workers[0]->IsAssigned() ? workers[0] : workers[1];
    const Ref<MineGangWorker> other = holder == workers[0] ? workers[1] : workers[0];
    EXPECT_EQ(holder->Container(), Ref<ResourceContainer>(rock));
    EXPECT_FALSE(other->IsAssigned());
    EXPECT_TRUE(other->IsWaitingForRock());
    EXPECT_THAT(Heading(*other), support::IsNear(kIdle, 0.2f));
    RunFor(2.5f);
    EXPECT_FALSE(other->IsAssigned()) << "looking again finds the rock still held";

    // A worker that goes away frees the rock without any change of the rock's own.
    engine::Destroy(holder->GetObject());
    // The looks come about 1, 2 and 3 seconds after the first. At 2.5 + 0.2 = 2.7 seconds none is
    // due, and the one at 3 falls within the 1 second allowed below.
    RunFor(0.2f);
    EXPECT_FALSE(other->IsAssigned()) << "not before its next look";
    ASSERT_TRUE(RunUntil([&] { return other->IsAssigned(); }, 1));
    EXPECT_EQ(other->Container(), Ref<ResourceContainer>(rock));
}

TEST_F(QuestMineWorkerTest, ADeselectedWorkerGoesToItsIdlePointWithWhatItCarries) {
    ResourceContainer& rock = Rock({3, 0, 0});
    const Ref<MineGangWorker> worker = Workers({1})[0];
    worker->stacker->ForceAddItem(Item(kOre));
    worker->stacker->ForceAddItem(Item(kOre));
    RunFor(0.5f);
    Toggle(1);
    EXPECT_TRUE(worker->DisabledCondition()) << "even while carrying";
    EXPECT_FALSE(worker->IsAssigned());
    EXPECT_TRUE(rock.Characters().empty());
    ASSERT_TRUE(RunUntil([&] { return IsNear(*worker, kIdle); }, 15));
    RunFor(3);
    EXPECT_TRUE(IsNear(*worker, kIdle));
    EXPECT_EQ(worker->stacker->ItemCount(), 2);
    EXPECT_EQ(cart->storage->itemCount, 0);

    // Selecting the worker again makes it claim the rock during the call, with no step in between.
    Toggle(1);
    EXPECT_EQ(worker->Container(), Ref<ResourceContainer>(rock));
}

TEST_F(QuestMineWorkerTest, ThePlayerBeingPlacedInTheRoomLeavesAWorkerOnHisWayToTheRock) {
    ResourceContainer& rock = Rock({3, 0, 3});
    const Ref<MineGangWorker> worker = Workers({1})[0];
    RunFor(0.5f);
    const Vector3 at = worker->GetTransform().Position();
    // No time passes between reading the position and comparing it, so a difference could only
    // come from a handler of this event.
    PlayerSpawnPointController::onPlayerLevelPositionSet.Raise();
    EXPECT_THAT(worker->GetTransform().Position(), support::IsNear(at, 0.05f)) << "he is not put back by the player";
    EXPECT_TRUE(RunUntil([&] { return IsNear(*worker, rock.WorkerPosition()); }, 10));
}

}  // namespace
}  // namespace game
