#include "content/characters/gang_workers.h"
#include "content/art/ui_kit.h"
#include "content/quests/quest_lists.h"
#include "content/scenes/level_data.h"
#include "content/screens/gang_screen.h"
#include "content/templates/gang.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/movement/agent_movement_magnitude_setter.h"
#include "idle/appearance/appearance_attribute_group.h"
#include "idle/appearance/character_customization.h"
#include "idle/economy/resource_item.h"
#include "idle/stacks/stack_listeners.h"
#include "prison/gang/gang_indicators.h"
#include "prison/gang/gang_manager.h"
#include "prison/gang/gang_references.h"
#include "quests/core/quest_controller.h"
#include "quests/core/quest_data_asset.h"
#include "quests/gang_workers/gang_worker_spawner.h"
#include "quests/gang_workers/infirmary_gang_worker.h"
#include "quests/gang_workers/infirmary_worker_logic_handler.h"
#include "quests/gang_workers/laundry_gang_worker.h"
#include "quests/gang_workers/laundry_worker_logic_handler.h"
#include "quests/gang_workers/worker_world_data.h"
#include "support/people_test.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

constexpr std::string_view kIroned = content::currencies::kIronedClothes;
constexpr Vector3 kPlayerAt{-7, 0, -7};

/// An infirmary worker that carries the laundry's goods, which stand in for the infirmary's items here.
engine::Template& InfirmaryWorker() {
    return engine::Template::Define("TestInfirmaryWorker", [](SceneObject& root) {
        using namespace content::currencies;
        auto& worker = root.AddComponent<InfirmaryGangWorker>();
        content::FurnishGangWorker(worker, {kDirtyClothes, kCleanClothes, kIronedClothes});
        worker.logicHandler = root.AddComponent<InfirmaryWorkerLogicHandler>();
        worker.magnitudeSetter = root.AddComponent<AnimatorMagnitudeSetterUpdated>();
    });
}

/// Open ground with the player standing in a corner, and a gang of the four members, all won.
class GangWorkersTest : public support::PeopleTest {
protected:
    struct Slot {
        Vector3 spawn;
        Vector3 idle;
        Vector3 afk;
    };

    GangWorkersTest() {
        AddFloor();
        Build("LevelData", content::AddLevelData);
        SceneObject& player = SceneObject::Create("Player");
        player.GetTransform().SetPosition(kPlayerAt);
        LevelReferences::Instance()->playerTransform = player.GetTransform();
        Build("GangReferences", [&player](SceneObject& root) {
            auto& manager = root.AddComponent<GangLevelReferenceManager>();
            for (const float side : {-1.0f, 1.0f}) {
                SceneObject& follower = player.AddChild("Follower");
                auto& points = follower.AddComponent<GangMovePoints>();
                points.transforms = {follower.AddChild("Point", {side, 0, -1}).GetTransform()};
                manager.refs.emplace_back(follower.AddComponent<GangReference>())->points = points;
            }
        });
        Spawn<QuestController>(
            [](QuestController& controller) { controller.dig1 = controller.dig2 = content::QuestList("dig"); });
    }

    /// The gang popup, with these members chosen in this order.
    void Choose(std::vector<int> members) {
        Persist().PrisonLevelData().clearedRooms = {1, 2, 3, 4};
        Persist().SetSelectedGangMemberId(std::move(members));
        Build("Gang", [](SceneObject& root) {
            content::AddGangManager(root, content::kit::ScreenCanvas(root.AddChild("Popups")));
        });
        Step();
    }

    static GangCharacterSelectionController& Selection() {
        return GangManager::Instance()->gangUIController->SelectionController();
    }
    static void Toggle(int member) { Selection().SelectGangCharacterButton(Selection().containers.at(member - 1)); }
    static const std::string& LookOf(int member) {
        return content::GangMembers().at(member - 1)->AppearanceAttributeGroup().id;
    }

    GangWorkerSpawner& Spawner(engine::Template& worker,
                               std::vector<Slot> slots = {{{0, 0, 6}, {6, 0, 6}, {-6, 0, 6}}}) {
        SceneObject& root = Build("Room", [&](SceneObject& room) {
            auto& spawner = room.AddComponent<GangWorkerSpawner>();
            spawner.workerTemplate = worker;
            for (const Slot& place : slots) {
                auto& slot = room.AddChild("Slot", place.spawn).AddComponent<WorkerWorldData>();
                slot.spawn = slot.GetTransform();
                slot.idle = room.AddChild("Idle", place.idle).GetTransform();
                slot.afk = room.AddChild("Afk", place.afk).GetTransform();
                spawner.workerWorldData.emplace_back(slot);
            }
        });
        Step();
        return *root.GetComponent<GangWorkerSpawner>();
    }

    template <class Worker = LaundryGangWorker>
    std::vector<Ref<Worker>> Workers(engine::Template& kind = content::LaundryGangWorker()) {
        std::vector<Ref<Worker>> workers;
        for (const auto& worker : Spawner(kind).Workers()) workers.emplace_back(worker.As<Worker>());
        return workers;
    }

    /// Lands items on a worker's stack at once.
    void Carry(GangWorker& worker, int count, std::string_view id) {
        for (int i = 0; i < count; ++i) worker.stacker->ForceAddItem(Item(id));
        RunFor(0.5f);
    }

    /// Holds the worker where it is, so that only its choices are tested.
    static void Freeze(GangWorker& worker, Vector3 at) {
        worker.agent->SetEnabled(false);
        worker.GetTransform().SetPosition(at);
    }

    static void SetIronQuest(bool current) {
        const QuestData quest(QuestType::IronClothes, 10, 10, 5, !current, 0);
        if (Persist().Questdata().contains("IronClothes")) {
            Persist().UpdateQuestData("IronClothes", quest);
        } else {
            Persist().AddQuestData("IronClothes", quest);
        }
    }

    static bool IsNear(const GangWorker& worker, Vector3 place, float distance) {
        return engine::Distance(worker.GetTransform().Position(), place) < distance;
    }
};

// Spawning.

TEST_F(GangWorkersTest, EachChosenMemberComesInBesideThePlayerWearingHisLookAndTheMarker) {
    struct Case {
        std::vector<int> chosen;
    };
    for (const Case& each : {Case{{}}, Case{{2}}, Case{{3, 1}}}) {
        SCOPED_TRACE(testing::PrintToString(each.chosen));
        Choose(each.chosen);
        const auto workers = Workers();
        ASSERT_EQ(workers.size(), each.chosen.size());
        for (size_t i = 0; i < workers.size(); ++i) {
            const LaundryGangWorker& worker = *workers[i];
            EXPECT_EQ(worker.index, static_cast<int>(i));
            EXPECT_EQ(worker.appearanceAttributeGroup->id, LookOf(each.chosen[i]));
            EXPECT_TRUE(worker.characterModelParent->GetComponentInChildren<CharacterCustomization>());
            EXPECT_TRUE(worker.gangIndicatorController->IsActive());
            EXPECT_EQ(worker.stackActionHelper->characterAnimator, worker.characterAnimator);
            EXPECT_TRUE(IsNear(worker, kPlayerAt, 2));
            EXPECT_FALSE(worker.isDisabled);
        }
        for (const auto& worker : workers) engine::Destroy(worker->GetObject());
        engine::Destroy(GangManager::Instance()->GetObject());
        Step();
    }
}

TEST_F(GangWorkersTest, TwoWorkersOfOneSlotUseDifferentPointsOfAStorage) {
    Choose({1, 2});
    auto& pile = Output({.currencies = {kDirty}, .capacity = 10}, {4, 0, 4});
    Fill(pile, 6);
    const auto workers = Workers();
    ASSERT_EQ(workers.size(), 2u);
    EXPECT_EQ(workers[0]->workerWorldData, workers[1]->workerWorldData);
    EXPECT_EQ(workers[0]->logicHandler->Index, 0);
    EXPECT_EQ(workers[1]->logicHandler->Index, 1);

    Step();
    EXPECT_THAT(workers[0]->agent->Destination(), support::IsNear(pile.WorkerPositionByIndex(0), 0.1f));
    EXPECT_THAT(workers[1]->agent->Destination(), support::IsNear(pile.WorkerPositionByIndex(1), 0.1f));
    EXPECT_GT(engine::Distance(pile.WorkerPositionByIndex(0), pile.WorkerPositionByIndex(1)), 0.5f);
}

TEST_F(GangWorkersTest, AWorkerUsesAStorageOnlyNearItsWorkerPoint) {
    Choose({1});
    // A zone so wide that the worker stands in it either way.
    auto& pile = Output({.currencies = {kDirty}, .capacity = 10, .zoneSize = {5, 5}}, {4, 0, 4});
    Fill(pile, 6);
    const auto worker = Workers()[0];
    for (const auto& [distance, collects] : {std::pair{1.3f, false}, {1.1f, true}}) {
        SCOPED_TRACE(distance);
        Freeze(*worker, pile.WorkerPositionByIndex(0) + Vector3(0, 0, distance));
        RunFor(1.5f);
        EXPECT_EQ(worker->stacker->ItemCount() > 0, collects);
    }
}

// The laundry's routes.

class LaundryRoutesTest : public GangWorkersTest {
protected:
    LaundryRoutesTest() {
        Choose({1});
        worker = Workers()[0];
        Freeze(*worker, engine::kZero);
        handler = worker->logicHandler;
        pile = Output({.currencies = {kDirty}, .capacity = 10}, {5, 0, 5});
        ironed = Output({.currencies = {kIroned}, .capacity = 10}, {-5, 0, 5});
        Fill(*pile, 2);
        Fill(*ironed, 2, kIroned);
        washer = Input({.currencies = {kDirty}, .capacity = 4}, {5, 0, -5});
        ironer = Input({.currencies = {kClean}, .capacity = 4, .id = "Ironer"}, {0, 0, -6});
        customer = Input({.currencies = {kClean}, .capacity = 4, .id = "Customer"}, {-5, 0, -5});
        ironCustomer = Input({.currencies = {kIroned}, .capacity = 4, .id = "IronerCustomer"}, {-6, 0, 0});
        // Nearer than every other storage, and it takes everything.
        Place(
            Vector3(2, 0, 0), [](SceneObject & bin) -> auto& {
                return content::AddTrashBin(bin, {kDirty, kClean, kIroned});
            });
    }

    Ref<LaundryGangWorker> worker;
    Ref<LaundryWorkerLogicHandler> handler;
    Ref<OutputStorage> pile, ironed;
    Ref<InputStorage> washer, ironer, customer, ironCustomer;
};

TEST_F(LaundryRoutesTest, TheIroningRouteIsTakenOnlyWhileItsQuestIsCurrent) {
    struct Case {
        std::string_view carried;
        bool ironQuest;
        bool ironerFull;
        Ref<Storage> expected;
    };
    const Case cases[] = {
        {"", false, false, pile},
        {"", true, false, ironed},
        {kClean, false, false, customer},
        {kClean, true, false, ironer},
        {kClean, true, true, customer},
        {kIroned, false, false, ironCustomer},
        {kIroned, true, false, ironCustomer},
        {kDirty, true, false, washer},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("carrying '{}', ironing quest {}, ironer full {}", each.carried, each.ironQuest,
                                 each.ironerFull));
        worker->stacker->EraseAllItems();
        ironer->Clear();
        if (!each.carried.empty()) Carry(*worker, 2, each.carried);
        if (each.ironerFull) Fill(*ironer, 4, kClean);
        SetIronQuest(each.ironQuest);
        EXPECT_EQ(handler->HasIronQuest(), each.ironQuest);
        const Ref<Storage> target =
            each.carried.empty() ? Ref<Storage>(handler->GetCollectStorage()) : Ref<Storage>(handler->GetDropStorage());
        EXPECT_EQ(target, each.expected);
    }
}

TEST_F(LaundryRoutesTest, DirtyClothesWaitWhileEveryWasherIsFullAndNeverGoToTheBin) {
    Carry(*worker, 2, kDirty);
    Fill(*washer, 4);
    EXPECT_FALSE(handler->GetDropStorage());
    handler->Logic();
    EXPECT_TRUE(worker->stacker->disabled) << "no interaction until a washer has room";

    washer->Clear();
    EXPECT_EQ(Ref<Storage>(handler->GetDropStorage()), Ref<Storage>(washer));
}

// Deselection.

TEST_F(GangWorkersTest, ADeselectedWorkerDeliversWhatItCarriesThenIdles) {
    Choose({1});
    auto& washer = Input({.currencies = {kDirty}, .capacity = 20}, {-2, 0, -2});
    const auto worker = Workers()[0];
    Carry(*worker, 3, kDirty);

    Toggle(1);
    EXPECT_TRUE(worker->isDisabled);
    EXPECT_FALSE(worker->DisabledCondition()) << "it still carries";
    ASSERT_TRUE(RunUntil([&] { return worker->stacker->ownedCurrencies.empty(); }, 20));
    RunFor(0.5f);
    EXPECT_EQ(washer.itemCount, 3);

    const Vector3 idle = worker->workerWorldData->idle->Position();
    ASSERT_TRUE(RunUntil([&] { return IsNear(*worker, idle, 1); }, 20));
    auto& pile = Output({.currencies = {kDirty}, .capacity = 20}, idle + Vector3(0, 0, -3));
    Fill(pile, 8);
    RunFor(5);
    EXPECT_TRUE(IsNear(*worker, idle, 1)) << "it stays";
    EXPECT_EQ(pile.itemCount, 8) << "and takes no new work";

    Toggle(1);
    EXPECT_FALSE(worker->isDisabled);
    EXPECT_TRUE(RunUntil([&] { return pile.itemCount < 8; }, 20));
}

// The infirmary.

class InfirmaryWorkersTest : public GangWorkersTest {
protected:
    InfirmaryWorkersTest() {
        Remote().infirmaryLevelData.Validate();
        Choose({1, 2});
        workers = Workers<InfirmaryGangWorker>(InfirmaryWorker());
        source = Output({.currencies = {kClean}, .capacity = 20}, {6, 0, 6});
        Fill(*source, 10, kClean);
    }

    Ref<InputStorage> Bed(Vector3 at, std::string_view wants = kClean) {
        return Input({.currencies = {wants}, .capacity = 2}, at);
    }
    InfirmaryWorkerLogicHandler& Handler(int worker) { return *workers.at(worker)->logicHandler; }

    std::vector<Ref<InfirmaryGangWorker>> workers;
    Ref<OutputStorage> source;
};

TEST_F(InfirmaryWorkersTest, TwoWorkersClaimDifferentStoragesWhileThereAreEnough) {
    const auto first = Bed({-4, 0, 0}), second = Bed({-4, 0, 3});
    for (const bool getFirst : {false, true}) {
        SCOPED_TRACE(getFirst);
        Handler(0).getFirst = Handler(1).getFirst = getFirst;
        RunFor(0.5f);
        ASSERT_TRUE(Handler(0).HasStorage() && Handler(1).HasStorage());
        EXPECT_NE(Handler(0).St(), Handler(1).St());
    }
    ASSERT_TRUE(RunUntil([&] { return first->IsFull() && second->IsFull(); }, 40));
}

TEST_F(InfirmaryWorkersTest, CarriersMayShareTheLastStorageThatTakesTheirItems) {
    const auto bed = Bed({-4, 0, 0});
    for (const int worker : {0, 1}) Carry(*workers[worker], 1, kClean);
    RunFor(0.1f);
    EXPECT_EQ(Handler(0).St(), Ref<Storage>(bed));
    EXPECT_EQ(Handler(1).St(), Ref<Storage>(bed));
    ASSERT_TRUE(RunUntil([&] { return bed->itemCount == 2; }, 20));
}

TEST_F(InfirmaryWorkersTest, WhatNobodyTakesGoesToTheTrash) {
    Bed({-4, 0, 0});
    auto& bin = Place(
        Vector3(0, 0, -6), [](SceneObject & object) -> auto& {
            return content::AddTrashBin(object, {kDirty, kClean, kIroned});
        });
    Carry(*workers[0], 2, kDirty);
    RunFor(0.1f);
    EXPECT_EQ(Handler(0).St(), Ref<Storage>(bin));
    ASSERT_TRUE(RunUntil([&] { return workers[0]->stacker->ItemCount() == 0; }, 20));
    RunFor(0.5f);
    EXPECT_EQ(LiveItems(), 10) << "the source's, and nothing else";
}

TEST_F(InfirmaryWorkersTest, ADeselectedWorkerDeliversThenWaitsAtItsAfkPoint) {
    const auto bed = Bed({-4, 0, 0});
    Carry(*workers[0], 1, kClean);
    Toggle(1);
    ASSERT_TRUE(RunUntil([&] { return bed->itemCount >= 1 && workers[0]->stacker->ItemCount() == 0; }, 20));

    const Vector3 afk = workers[0]->workerWorldData->afk->Position();
    ASSERT_TRUE(RunUntil([&] { return IsNear(*workers[0], afk, 0.6f); }, 20));
    RunFor(4);
    EXPECT_TRUE(IsNear(*workers[0], afk, 0.6f));
    EXPECT_EQ(workers[0]->stacker->ItemCount(), 0);
    EXPECT_FALSE(Handler(0).HasStorage()) << "it keeps no storage from the other worker";
    EXPECT_TRUE(bed->IsAvailableForWorker(workers[1]->GetObject()));
}

}  // namespace
}  // namespace game
