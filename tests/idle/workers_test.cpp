/*
 * Places workers from the shipped template among bare piles and checks what they choose to do:
 * which source they empty, which target they fill, when they sleep and wake, and how they make way
 * for a new building. Pile builds and fills a storage, Hire adds a worker, and the tests then let
 * time run and read counts, states and positions. The last test goes through the worker manager
 * instead, which brings workers back from the saved purchase counts and adds one when a purchase
 * is announced.
 */
#include "content/characters/workers.h"

#include "content/economy/definitions.h"
#include "content/templates/storages.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/events/event_channel.h"
#include "idle/buildings/producer.h"
#include "idle/economy/idle_persist_data.h"
#include "idle/economy/resource_item.h"
#include "idle/stacks/idle_stack.h"
#include "idle/workers/worker_ai.h"
#include "support/people_test.h"

namespace game {
namespace {

using content::currencies::kCleanClothes;
using content::currencies::kDirtyClothes;

class WorkerTest : public support::PeopleTest {
protected:
    // Workers walk with a navigation agent, so there must be ground before one is hired.
    WorkerTest() { AddFloor(); }

    template <class Kind>
    Kind& Pile(engine::Vector3 position, int capacity, int count, const char* currency = kDirtyClothes) {
        const content::StorageSpec spec{.currencies = {currency}, .capacity = capacity};
        // The return type is spelled out because a lambda would otherwise return the storage by
        // value. The branch is chosen at compile time from Kind.
        Kind& storage = [&]() -> Kind& {
            if constexpr (std::is_base_of_v<InputStorage, Kind>) {
                return Input<Kind>(spec, position);
            } else {
                return Output(spec, position);
            }
        }();
        Fill(storage, count, currency);
        return storage;
    }

    static WorkerAI& Hire() { return *content::WorkerTemplate().Instantiate().GetComponent<WorkerAI>(); }
};

TEST_F(WorkerTest, CarriesAllThatFitsThenSleepsUntilThereIsRoom) {
    auto& source = Pile<OutputStorage>({-5, 0, 0}, 10, 7);
    auto& target = Pile<InputStorage>({5, 0, 0}, 5, 0);
    auto& bin = Pile<TrashStorage>({0, 0, 5}, 10, 0);
    // Takes clean clothes only, so a dirty garment must never end up here, even while the right
    // target is full.
    auto& other = Pile<InputStorage>({0, 0, -5}, 10, 0, kCleanClothes);
    int binned = 0;
    // Counts arrivals instead of reading the pile, so a garment is noticed even if the bin doesn't
    // keep it.
    bin.onItemAdded.Add([&] { ++binned; });
    WorkerAI& worker = Hire();

    ASSERT_TRUE(RunUntil([&] { return target.itemCount == 5; }, 60));
    RunFor(10);
    EXPECT_EQ(worker.CurrentState(), AIStates::Sleeping);
    EXPECT_TRUE(worker.sleepingParticle->ActiveSelf());
    // Of 7 garments 5 fit into the target. The other 2 may be in the source or in the worker's
    // arms, but none may be lost.
    EXPECT_EQ(source.itemCount + worker.idleStack->ItemCount(), 2);

    target.SetCapacity(10);
    // Makes the storage look at its state again after the new capacity, and the worker must be
    // awake two frames later.
    target.CheckState();
    Step(2);
    EXPECT_FALSE(worker.sleepingParticle->ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return target.itemCount == 7; }, 30));
    EXPECT_EQ(binned + other.itemCount, 0);
}

TEST_F(WorkerTest, GoesToOneOfTheFullestSources) {
    Pile<OutputStorage>({-5, 0, 0}, 10, 5);
    Pile<OutputStorage>({0, 0, 5}, 10, 3);
    Pile<OutputStorage>({5, 0, 0}, 10, 5);
    auto& hidden = Pile<OutputStorage>({0, 0, -5}, 10, 9);
    WorkerAI& worker = Hire();
    // The fullest pile of all, with 9, but switched off, so it must not be chosen.
    hidden.GetObject().SetActive(false);

    std::set<int> goals;
    for (int i = 0; i < 20; ++i) {
        // Clearing the task forces a new choice each round. Twenty rounds make it very unlikely
        // that one of two equal piles is missed by chance.
        worker.SetHasTask(false);
        Step();
        // The x alone tells the piles apart: -5 and 5 are the two with 5 garments, while the
        // smaller and the hidden one both lie at 0 and would show up as 0.
        goals.insert(engine::RoundToInt(worker.agent->Destination().x));
    }
    EXPECT_THAT(goals, testing::ElementsAre(-5, 5));
}

TEST_F(WorkerTest, DropsOnTheEmptiestTarget) {
    Pile<OutputStorage>({0, 0, 2}, 10, 1);
    Pile<InputStorage>({-5, 0, 0}, 10, 3);
    auto& emptiest = Pile<InputStorage>({5, 0, 0}, 10, 1);
    Hire();
    // There is a single garment, so the target must go from 1 to exactly 2. Dropped on the other
    // pile, it would never get there.
    EXPECT_TRUE(RunUntil([&] { return emptiest.itemCount == 2; }));
}

TEST_F(WorkerTest, StepsAsideForANewBuildingAndThenServesIt) {
    WorkerAI& worker = Hire();
    auto& crafter = engine::SceneObject::Create("Crafter", false).AddComponent<Crafter>();
    crafter.outputStorage = Pile<OutputStorage>({-4, 0, 0}, 10, 1);
    crafter.inputStorage = Pile<InputStorage>({4, 0, 0}, 10, 0);
    // Two points, of which the worker is expected at the second, (0, 0, -2).
    crafter.buildingUnlockActionData.snapPoint = {Point({0, 0, 6}), Point({0, 0, -2})};

    Building::OnBuildingUnlock.Raise(crafter);
    RunFor(1);
    EXPECT_THAT(worker.GetTransform().Position(), support::IsAt(0, 0, -2, 0.15f));
    // It sleeps although a garment and an empty target are there, and starts on them only after
    // the channel below is raised.
    EXPECT_EQ(worker.CurrentState(), AIStates::Sleeping);

    content::channels::BuildingUnlock().Raise(crafter);
    EXPECT_TRUE(RunUntil([&] { return crafter.inputStorage->itemCount == 1; }));
}

TEST_F(WorkerTest, HiresComeBackWithTheRoomAndNewOnesJoinThem) {
    IdleInventory::Characters()[content::definitions::Worker().id]->buyCount = 2;
    auto removed = std::make_shared<CharacterPersistData>();
    removed->buyCount = 1;
    // A saved purchase under an id that belongs to no worker. It must bring nobody back, so 2 are
    // expected and not 3.
    IdleInventory::Characters()["removed"] = removed;
    Build("Workers", [](engine::SceneObject& root) {
        content::AddWorkerManager(root.AddChild("Door", {3, 0, 4}, {0, 90, 0}));
    });
    Step();
    EXPECT_EQ(engine::FindComponents<WorkerAI>().size(), 2u);

    // The channel carries purchases of other kinds too. The player and a currency must add nobody,
    // and only the third call brings the count from 2 to 3.
    content::channels::CharacterBuy().Raise(content::definitions::Player());
    content::channels::CharacterBuy().Raise(content::currencies::Get(kCleanClothes));
    content::channels::CharacterBuy().Raise(content::definitions::Worker());
    const auto workers = engine::FindComponents<WorkerAI>();
    ASSERT_EQ(workers.size(), 3u);
    EXPECT_THAT(workers.back()->GetTransform().Position(), support::IsAt(3, 0, 4, 0.1f));
    // The door is turned by 90 degrees about y, so someone who takes over its rotation faces along
    // +x.
    EXPECT_THAT(workers.back()->GetTransform().Forward(), support::IsAt(1, 0, 0));
}

}  // namespace
}  // namespace game
