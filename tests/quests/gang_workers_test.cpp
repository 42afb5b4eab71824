/*
 * Tests how gang workers choose storages, carry goods and stop when deselected, for the laundry,
 * the infirmary and the canteen. A test first chooses members, then builds a room whose spawner
 * makes one worker for each of them; the order matters, since the spawner goes by the choice. The
 * derived fixtures add the storages of their room around these workers. Tests then either ask a
 * worker's logic handler directly, often with the worker held in place, or let it walk and wait
 * for the goods to arrive.
 */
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
#include "quests/canteen/customer_brain_food.h"
#include "quests/canteen/customer_desk_controller.h"
#include "quests/canteen/customer_request_manager.h"
#include "quests/canteen/customer_seat.h"
#include "quests/core/quest_controller.h"
#include "quests/core/quest_data_asset.h"
#include "quests/gang_workers/food_gang_worker.h"
#include "quests/gang_workers/food_worker_logic_handler.h"
#include "quests/gang_workers/food_worker_logic_handler2.h"
#include "quests/gang_workers/gang_worker_spawner.h"
#include "quests/gang_workers/infirmary_gang_worker.h"
#include "quests/gang_workers/infirmary_worker_logic_handler.h"
#include "quests/gang_workers/laundry_gang_worker.h"
#include "quests/gang_workers/laundry_worker_logic_handler.h"
#include "quests/gang_workers/worker_logic_runner.h"
#include "quests/gang_workers/worker_world_data.h"
#include "support/gang_test.h"
#include "support/people_test.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

constexpr std::string_view kIroned = content::currencies::kIronedClothes;
// Workers are expected to come in close to this corner, not at the spawn point of their slot,
// which is far away at (0, 0, 6) by default.
constexpr Vector3 kPlayerAt{-7, 0, -7};

/// An infirmary worker that carries the laundry's goods, which stand in for the infirmary's items here.
engine::Template& InfirmaryWorker() {
    return engine::Template::Define("TestInfirmaryWorker", [](SceneObject& root) {
        using namespace content::currencies;
        auto& worker = root.AddComponent<InfirmaryGangWorker>();
        // It can carry all three goods, including ones that no bed wants, which the trash test
        // relies on.
        content::FurnishGangWorker(worker, {kDirtyClothes, kCleanClothes, kIronedClothes});
        worker.logicHandler = root.AddComponent<InfirmaryWorkerLogicHandler>();
        worker.magnitudeSetter = root.AddComponent<AnimatorMagnitudeSetterUpdated>();
    });
}

/// Open ground with the player standing in a corner, and a gang of the four members, all won.
class GangWorkersTest : public support::GangTest<support::PeopleTest> {
protected:
    // The places of one slot. Deselected laundry and canteen workers wait at the idle point,
    // infirmary workers at the afk point.
    struct Slot {
        Vector3 spawn;
        Vector3 idle;
        Vector3 afk;
    };

    GangWorkersTest() {
        AddFloor();
        AddPlayerAndQuests(kPlayerAt);
    }

    /// The gang popup, with these members chosen in this order.
    void Choose(std::vector<int> members) {
        // Has to run before a spawner is built and before Selection or Toggle is used, as both
        // need the gang manager and its choice.
        ChooseGang(std::move(members));
        Step();
    }

    static GangCharacterSelectionController& Selection() {
        return GangManager::Instance()->gangUIController->SelectionController();
    }
    // Members count from 1 and containers from 0, so member 1 is container 0; a number out of
    // range throws. The same button selects and deselects, so a second call takes back the first.
    static void Toggle(int member) { Selection().SelectGangCharacterButton(Selection().containers.at(member - 1)); }
    static const std::string& LookOf(int member) {
        return content::GangMembers().at(member - 1)->AppearanceAttributeGroup().id;
    }

    // By default there is a single slot, so two workers have to share its data and are told apart
    // by their index alone.
    GangWorkerSpawner& Spawner(engine::Template& worker,
                               std::vector<Slot> slots = {{{0, 0, 6}, {6, 0, 6}, {-6, 0, 6}}}) {
        SceneObject& root = Build("Room", [&](SceneObject& room) {
            auto& spawner = room.AddComponent<GangWorkerSpawner>();
            spawner.workerTemplate = worker;
            for (const Slot& place : slots) {
                // The slot object marks the spawn point itself; idle and afk points are separate
                // children of the room.
                auto& slot = room.AddChild("Slot", place.spawn).AddComponent<WorkerWorldData>();
                slot.spawn = slot.GetTransform();
                slot.idle = room.AddChild("Idle", place.idle).GetTransform();
                slot.afk = room.AddChild("Afk", place.afk).GetTransform();
                spawner.workerWorldData.emplace_back(slot);
            }
        });
        // One step lets the spawner make its workers, so that they can be read as soon as this
        // returns.
        Step();
        return *root.GetComponent<GangWorkerSpawner>();
    }

    // Every call builds another room and spawns a new set of workers, so the result should be
    // kept. The template must carry the component named by Worker; the two defaults match, and
    // other callers have to pass both.
    template <class Worker = LaundryGangWorker>
    std::vector<Ref<Worker>> Workers(engine::Template& kind = content::LaundryGangWorker()) {
        std::vector<Ref<Worker>> workers;
        for (const auto& worker : Spawner(kind).Workers()) workers.emplace_back(worker.As<Worker>());
        return workers;
    }

    /// Lands items on a worker's stack at once.
    void Carry(GangWorker& worker, int count, std::string_view id) {
        // Forced onto the stack, without a storage to take the items from. The half second lets
        // them settle before a test looks at what is carried.
        for (int i = 0; i < count; ++i) worker.stacker->ForceAddItem(Item(id));
        RunFor(0.5f);
    }

    /// Holds the worker where it is, so that only its choices are tested.
    static void Freeze(GangWorker& worker, Vector3 at) {
        // Only the agent is switched off: the worker no longer walks, but its logic and its stack
        // go on. It is switched off before the move so that it does not steer away from the new
        // position.
        worker.agent->SetEnabled(false);
        worker.GetTransform().SetPosition(at);
    }

    static void SetIronQuest(bool current) {
        // A quest that is not current is stored as finished rather than left out, so the handler
        // must look at its state and not just at its presence.
        const QuestData quest(QuestType::IronClothes, 10, 10, 5, !current, 0);
        // The first call adds the record and later ones replace it, since the table of cases
        // switches the quest several times in one test.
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
    // No choice gives no workers. Choosing 3 and then 1 shows that the order of choice counts:
    // worker 0 wears the look of member 3 and worker 1 that of member 1.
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
            // The helper must point at the animator of the worker it belongs to, or its stack
            // would animate another character.
            EXPECT_EQ(worker.stackActionHelper->characterAnimator, worker.characterAnimator);
            EXPECT_TRUE(IsNear(worker, kPlayerAt, 2));
            EXPECT_FALSE(worker.isDisabled);
        }
        // Workers go first and then the manager, so the next case chooses from a fresh gang. The
        // step completes the removal before that.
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
    // Same slot, so only the index can send the two to different points.
    EXPECT_EQ(workers[0]->workerWorldData, workers[1]->workerWorldData);
    EXPECT_EQ(workers[0]->logicHandler->Index, 0);
    EXPECT_EQ(workers[1]->logicHandler->Index, 1);

    Step();
    EXPECT_THAT(workers[0]->agent->Destination(), support::IsNear(pile.WorkerPositionByIndex(0), 0.1f));
    EXPECT_THAT(workers[1]->agent->Destination(), support::IsNear(pile.WorkerPositionByIndex(1), 0.1f));
    // The points are more than 0.5 apart, so with a tolerance of 0.1 the two checks above cannot
    // both pass for one shared point.
    EXPECT_GT(engine::Distance(pile.WorkerPositionByIndex(0), pile.WorkerPositionByIndex(1)), 0.5f);
}

TEST_F(GangWorkersTest, AWorkerUsesAStorageOnlyNearItsWorkerPoint) {
    Choose({1});
    // A zone so wide that the worker stands in it either way.
    auto& pile = Output({.currencies = {kDirty}, .capacity = 10, .zoneSize = {5, 5}}, {4, 0, 4});
    Fill(pile, 6);
    const auto worker = Workers()[0];
    // The accepted distance ends somewhere between 1.1 and 1.3. The far case runs first, because
    // items collected in the near one would stay on the stack and spoil it.
    for (const auto& [distance, collects] : {std::pair{1.3f, false}, {1.1f, true}}) {
        SCOPED_TRACE(distance);
        // Measured from the worker point, not from the middle of the pile.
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
        // Held at the origin, so the distance to each storage is fixed and the choices can be
        // compared.
        Freeze(*worker, engine::kZero);
        handler = worker->logicHandler;
        pile = Output({.currencies = {kDirty}, .capacity = 10}, {5, 0, 5});
        ironed = Output({.currencies = {kIroned}, .capacity = 10}, {-5, 0, 5});
        Fill(*pile, 2);
        Fill(*ironed, 2, kIroned);
        washer = Input({.currencies = {kDirty}, .capacity = 4}, {5, 0, -5});
        // This storage and the customer's both take clean clothes. What they accept does not tell
        // them apart; they differ in id and place.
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
    // Empty hands ask where to collect, full hands where to deliver. Clean clothes go to the
    // ironer only while the quest is current and there is room, otherwise to the customer. No row
    // expects the bin, although it is the nearest storage and accepts everything carried.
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
        // The worker and the ironer are shared by all rows, so both are emptied first. Otherwise a
        // full ironer would carry over into the next row.
        worker->stacker->EraseAllItems();
        ironer->Clear();
        if (!each.carried.empty()) Carry(*worker, 2, each.carried);
        // Four items are the ironer's whole capacity.
        if (each.ironerFull) Fill(*ironer, 4, kClean);
        SetIronQuest(each.ironQuest);
        EXPECT_EQ(handler->HasIronQuest(), each.ironQuest);
        // Both branches are turned into the common base, since the conditional needs one type and
        // the two getters return different ones.
        const Ref<Storage> target =
            each.carried.empty() ? Ref<Storage>(handler->GetCollectStorage()) : Ref<Storage>(handler->GetDropStorage());
        EXPECT_EQ(target, each.expected);
    }
}

TEST_F(LaundryRoutesTest, DirtyClothesWaitWhileEveryWasherIsFullAndNeverGoToTheBin) {
    Carry(*worker, 2, kDirty);
    Fill(*washer, 4);
    // The bin is near and would accept these clothes, so an empty answer means that the worker
    // prefers to wait.
    EXPECT_FALSE(handler->GetDropStorage());
    // Running the logic with no target disables the stack, so nothing is dropped while the worker
    // waits, not even into a bin it stands close to.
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
    // The mark is set at once, but the condition for stopping holds only when the stack is empty.
    // In between, the worker finishes its delivery.
    EXPECT_TRUE(worker->isDisabled);
    EXPECT_FALSE(worker->DisabledCondition()) << "it still carries";
    ASSERT_TRUE(RunUntil([&] { return worker->stacker->ownedCurrencies.empty(); }, 20));
    // The stack may be empty while items are still on their way, so the washer's count is read a
    // little later.
    RunFor(0.5f);
    EXPECT_EQ(washer.itemCount, 3);

    const Vector3 idle = worker->workerWorldData->idle->Position();
    ASSERT_TRUE(RunUntil([&] { return IsNear(*worker, idle, 1); }, 20));
    // Laid out only 3 away from the idle point, and after the worker has arrived there: one that
    // still worked would soon take from it.
    auto& pile = Output({.currencies = {kDirty}, .capacity = 20}, idle + Vector3(0, 0, -3));
    Fill(pile, 8);
    RunFor(5);
    EXPECT_TRUE(IsNear(*worker, idle, 1)) << "it stays";
    EXPECT_EQ(pile.itemCount, 8) << "and takes no new work";

    // Selecting the member again puts the same worker back to work; no new one is spawned.
    Toggle(1);
    EXPECT_FALSE(worker->isDisabled);
    EXPECT_TRUE(RunUntil([&] { return pile.itemCount < 8; }, 20));
}

// The infirmary.

class InfirmaryWorkersTest : public GangWorkersTest {
protected:
    InfirmaryWorkersTest() {
        Remote().infirmaryLevelData.Validate();
        // Two workers, because most of these tests are about how they share storages.
        Choose({1, 2});
        workers = Workers<InfirmaryGangWorker>(InfirmaryWorker());
        source = Output({.currencies = {kClean}, .capacity = 20}, {6, 0, 6});
        Fill(*source, 10, kClean);
    }

    // Holds two items, so two carriers with one item each fill it exactly.
    Ref<InputStorage> Bed(Vector3 at, std::string_view wants = kClean) {
        return Input({.currencies = {wants}, .capacity = 2}, at);
    }
    InfirmaryWorkerLogicHandler& Handler(int worker) { return *workers.at(worker)->logicHandler; }

    std::vector<Ref<InfirmaryGangWorker>> workers;
    Ref<OutputStorage> source;
};

TEST_F(InfirmaryWorkersTest, TwoWorkersClaimDifferentStoragesWhileThereAreEnough) {
    const auto first = Bed({-4, 0, 0}), second = Bed({-4, 0, 3});
    // Both settings are tried, and both handlers get the same one, so the different targets cannot
    // come from different settings.
    for (const bool getFirst : {false, true}) {
        SCOPED_TRACE(getFirst);
        Handler(0).getFirst = Handler(1).getFirst = getFirst;
        RunFor(0.5f);
        ASSERT_TRUE(Handler(0).HasStorage() && Handler(1).HasStorage());
        EXPECT_NE(Handler(0).St(), Handler(1).St());
    }
    // Four clean items fill the two beds, and the source holds ten, so the supply cannot run out.
    ASSERT_TRUE(RunUntil([&] { return first->IsFull() && second->IsFull(); }, 40));
}

TEST_F(InfirmaryWorkersTest, CarriersMayShareTheLastStorageThatTakesTheirItems) {
    const auto bed = Bed({-4, 0, 0});
    // Both have their item before they choose. The rule of separate storages gives way here, as
    // the single bed is the only place for either load.
    for (const int worker : {0, 1}) Carry(*workers[worker], 1, kClean);
    RunFor(0.1f);
    EXPECT_EQ(Handler(0).St(), Ref<Storage>(bed));
    EXPECT_EQ(Handler(1).St(), Ref<Storage>(bed));
    // The shared claim must also work out: 1 + 1 items reach the bed's capacity of 2.
    ASSERT_TRUE(RunUntil([&] { return bed->itemCount == 2; }, 20));
}

TEST_F(InfirmaryWorkersTest, WhatNobodyTakesGoesToTheTrash) {
    Bed({-4, 0, 0});
    auto& bin = Place(
        Vector3(0, 0, -6), [](SceneObject & object) -> auto& {
            return content::AddTrashBin(object, {kDirty, kClean, kIroned});
        });
    // The only bed wants clean clothes, so nothing but the bin is left for these two.
    Carry(*workers[0], 2, kDirty);
    RunFor(0.1f);
    EXPECT_EQ(Handler(0).St(), Ref<Storage>(bin));
    ASSERT_TRUE(RunUntil([&] { return workers[0]->stacker->ItemCount() == 0; }, 20));
    RunFor(0.5f);
    // Items moved by the other worker still exist and still count, so 10 also proves that the two
    // thrown away are gone and not just hidden somewhere.
    EXPECT_EQ(LiveItems(), 10) << "the source's, and nothing else";
}

TEST_F(InfirmaryWorkersTest, ADeselectedWorkerDeliversThenWaitsAtItsAfkPoint) {
    const auto bed = Bed({-4, 0, 0});
    Carry(*workers[0], 1, kClean);
    Toggle(1);
    // At least one, not exactly one, since the other worker is still active and may deliver here
    // as well.
    ASSERT_TRUE(RunUntil([&] { return bed->itemCount >= 1 && workers[0]->stacker->ItemCount() == 0; }, 20));

    const Vector3 afk = workers[0]->workerWorldData->afk->Position();
    ASSERT_TRUE(RunUntil([&] { return IsNear(*workers[0], afk, 0.6f); }, 20));
    // The wait shows that it stays there and takes nothing new, although the source still has
    // clean items.
    RunFor(4);
    EXPECT_TRUE(IsNear(*workers[0], afk, 0.6f));
    EXPECT_EQ(workers[0]->stacker->ItemCount(), 0);
    EXPECT_FALSE(Handler(0).HasStorage()) << "it keeps no storage from the other worker";
    // Had it kept its claim, the bed could remain closed to the worker that is still on duty.
    EXPECT_TRUE(bed->IsAvailableForWorker(workers[1]->GetObject()));
}

// The canteen.

/// Two foods, each with a station and a counter, a bin, a dirty-plate storage and three seats. The laundry's goods
/// stand in for the canteen's.
class CanteenWorkerTest : public GangWorkersTest {
protected:
    static constexpr std::string_view kSoup = kDirty, kSausage = kClean, kPlate = kIroned;

    CanteenWorkerTest() {
        // The request manager and the desk controller are spawned before the worker, so both exist
        // when its logic first runs.
        Spawn<CustomerRequestManager>();
        desks = Spawn<CustomerDeskController>();
        Choose({1});
        worker = Workers<FoodGangWorker>(content::CanteenGangWorker({kSoup, kSausage}, kPlate))[0];
        // The agent is off from here on. Tests that read a destination or let the worker walk
        // switch it on again first.
        Freeze(*worker, engine::kZero);
        handler = worker->logicHandler;

        soupStation = Output({.currencies = {kSoup}, .capacity = 10}, {5, 0, 5});
        sausageStation = Output({.currencies = {kSausage}, .capacity = 10}, {-5, 0, 5});
        Fill(*soupStation, 5, kSoup);
        Fill(*sausageStation, 5, kSausage);
        // Each counter holds 3 while its station has 5, so a counter can be filled up without
        // emptying the station.
        soupCounter = Input({.currencies = {kSoup}, .capacity = 3}, {5, 0, -5});
        sausageCounter = Input({.currencies = {kSausage}, .capacity = 3}, {-5, 0, -5});
        bin = Place(
            Vector3(0, 0, -3), [](SceneObject & object) -> auto& {
                return content::AddTrashBin(object, {kSoup, kSausage, kPlate});
            });
        plates = Input<DirtyPlateStorage>({.currencies = {kPlate}, .capacity = 10}, {3, 0, 0});
        for (const float x : {-7.0f, 7.0f, 9.0f}) {
            auto& seat = Place(
                Vector3(x, 0, -8), [](SceneObject & object) -> auto& {
                    auto& made = object.AddComponent<CustomerSeat>();
                    // These seats have just a trash storage and no table. That is enough here,
                    // since the controller's clean count goes by trash alone.
                    made.trashOutputStorage =
                        content::AddOutputStorage(object, {.currencies = {kPlate}, .capacity = 1, .hasStand = false});
                    return made;
                });
            // Registered by hand, as there is no desk that would open them. All three start out
            // clean.
            desks->AddSeat(seat);
            seats.emplace_back(seat);
        }
    }

    /// A diner in line who waits for a food.
    void Order(std::string_view food) {
        // Never started: only its place in the list matters.
        SceneObject& diner = SceneObject::Create("Diner", false);
        // The order of the calls is the order of the line, so the first food ordered is the first
        // one waited for.
        CustomerRequestManager::Instance()->AddOrUpdateValue(
            {.brain = diner.AddComponent<CustomerBrainFood>(), .currency = Kind(food), .amount = 1});
    }
    void LeaveTrash(int seat) { Fill(*seats[seat]->trashOutputStorage, 1, kPlate); }

    // Worked out anew from the present situation, so a test can change something and ask again
    // without letting time pass.
    FoodWorkerStates State() { return handler->GetRelatedState(); }
    /// Where the worker is sent now.
    Vector3 Goal() {
        // Decides on the spot, then reads where the agent was sent. The agent has to be switched
        // on for this.
        handler->Logic();
        return worker->agent->Destination();
    }
    // Index 0 fits because this fixture spawns a single worker.
    static Vector3 PointOf(const Storage& storage) { return storage.WorkerPositionByIndex(0); }

    Ref<FoodGangWorker> worker;
    Ref<FoodWorkerLogicHandler> handler;
    Ref<CustomerDeskController> desks;
    Ref<OutputStorage> soupStation, sausageStation;
    Ref<InputStorage> soupCounter, sausageCounter, bin;
    Ref<DirtyPlateStorage> plates;
    std::vector<Ref<CustomerSeat>> seats;
};

TEST_F(CanteenWorkerTest, ItFetchesTheFoodThatTheLineWaitsForFirst) {
    worker->agent->SetEnabled(true);
    struct Case {
        std::vector<std::string_view> orders;
        int soupStocked;
        Ref<OutputStorage> expected;
    };
    // A single soup on the counter counts as stocked, even though there is room for three. In the
    // last row the only food ordered is stocked, and the worker still fetches soup instead of
    // standing idle.
    const Case cases[] = {
        {{}, 0, soupStation},  // nobody waits: the first food
        {{kSausage}, 0, sausageStation},
        {{kSoup, kSausage}, 0, soupStation},
        {{kSoup, kSausage}, 1, sausageStation},  // the first one's counter is stocked
        {{kSoup}, 1, soupStation},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("orders {}, soup stocked {}", testing::PrintToString(each.orders), each.soupStocked));
        // Orders would pile up from row to row, so each row gets a new manager. The step in
        // between makes sure the old one is gone before the new one is spawned.
        engine::Destroy(CustomerRequestManager::Instance()->GetObject());
        Step();
        Spawn<CustomerRequestManager>();
        for (const auto food : each.orders) Order(food);
        soupCounter->Clear();
        Fill(*soupCounter, each.soupStocked, kSoup);

        EXPECT_EQ(State(), FoodWorkerStates::TakeFood);
        EXPECT_THAT(Goal(), support::IsNear(PointOf(*each.expected), 0.01f));
    }
}

TEST_F(CanteenWorkerTest, FoodForAFullCounterGoesToTheBin) {
    worker->agent->SetEnabled(true);
    Carry(*worker, 1, kSoup);
    EXPECT_EQ(State(), FoodWorkerStates::DropFood);
    EXPECT_THAT(Goal(), support::IsNear(PointOf(*soupCounter), 0.01f));

    // Three soups fill the counter. The worker already has its soup in hand, so the new target
    // shows that the choice is made again with each decision.
    Fill(*soupCounter, 3, kSoup);
    EXPECT_THAT(Goal(), support::IsNear(PointOf(*bin), 0.01f));
}

TEST_F(CanteenWorkerTest, WithOneCleanSeatLeftItClearsEveryTrashBeforeServingAgain) {
    worker->agent->SetEnabled(true);
    Order(kSoup);
    Carry(*worker, 1, kSoup);
    // Two of the three seats get trash, which leaves one clean. That is the point where clearing
    // comes before serving, even with an order waiting.
    LeaveTrash(0);
    LeaveTrash(1);
    EXPECT_EQ(desks->CleanCount(), 1);
    EXPECT_EQ(State(), FoodWorkerStates::DropTrash) << "what it carries is thrown away";
    // The hands must be empty before a plate can be fetched, so the soup goes first.
    ASSERT_TRUE(RunUntil([&] { return worker->stacker->ItemCount() == 0; }, 20));

    // The first trash brings a seat back, yet it clears the second too.
    ASSERT_TRUE(RunUntil([&] { return plates->itemCount == 1; }, 30));
    // With two clean seats the count alone would let it serve again. What keeps it clearing is the
    // mark checked below, set when the first trash was collected.
    EXPECT_EQ(desks->CleanCount(), 2);
    EXPECT_TRUE(handler->TrashCollectStartedOnce());
    ASSERT_TRUE(RunUntil([&] { return plates->itemCount == 2; }, 30));
    EXPECT_EQ(desks->CleanCount(), 3);

    // The mark is dropped once no seat has trash left; without that the worker would not return to
    // the food.
    RunFor(0.5f);
    EXPECT_FALSE(handler->TrashCollectStartedOnce());
    EXPECT_TRUE(RunUntil([&] { return soupCounter->itemCount > 0; }, 30)) << "and serves again";
}

TEST_F(CanteenWorkerTest, ADinerWithoutASeatSendsItToTheTrashUntilOneHeadsForASeat) {
    worker->agent->SetEnabled(true);
    Order(kSoup);
    EXPECT_EQ(State(), FoodWorkerStates::TakeFood);
    // All three seats are clean at this point, so nothing but this event can have changed the
    // state.
    CustomerDeskController::OnSeatsFull.Raise();
    EXPECT_EQ(State(), FoodWorkerStates::TakeDirtyPlate);
    // Two seats stay clean, so the low-seat rule of the previous test does not apply, and the
    // trash is fetched because of the event.
    LeaveTrash(2);
    EXPECT_THAT(Goal(), support::IsNear(PointOf(*seats[2]->trashOutputStorage), 0.01f));

    CustomerBrainFood::CustomerSeatMovementStarted.Raise();
    EXPECT_EQ(State(), FoodWorkerStates::TakeDirtyPlate) << "trash duty goes on while seat trash is left";
    // Both reasons are gone now: a diner has found a way to a seat, and no seat holds trash.
    seats[2]->trashOutputStorage->Clear();
    EXPECT_EQ(State(), FoodWorkerStates::TakeFood);
}

TEST_F(CanteenWorkerTest, ADeselectedWorkerServesNoMore) {
    worker->agent->SetEnabled(true);
    Order(kSoup);
    // Deselected before time runs, so it carries nothing and can go straight to its idle point.
    Toggle(1);
    const Vector3 idle = worker->workerWorldData->idle->Position();
    ASSERT_TRUE(RunUntil([&] { return IsNear(*worker, idle, 1); }, 20));
    RunFor(3);
    EXPECT_EQ(State(), FoodWorkerStates::StayOnIdlePoint);
    // The order is still open and the station full: all 5 soups are there, so it fetched none on
    // the way.
    EXPECT_EQ(soupStation->itemCount, 5);
    EXPECT_TRUE(IsNear(*worker, idle, 1));
}

TEST_F(CanteenWorkerTest, TheSimplerLogicFetchesItsFoodsBackAndForth) {
    // The simpler handler borrows the agent and stack of the fixture's worker and gets its foods
    // in a fixed order, soup first.
    auto& simple = Spawn<FoodWorkerLogicHandler2>([this](FoodWorkerLogicHandler2& made) {
        made.agent = worker->agent;
        made.stacker = worker->stacker;
        made.currencyIterator.items = {Kind(kSoup), Kind(kSausage)};
    });
    // The worker's own handler is switched off, or two logics would steer the same agent.
    worker->logicHandler->SetEnabled(false);
    worker->agent->SetEnabled(true);
    Step();
    std::vector<Ref<Currency>> fetched;
    for (int trip = 0; trip < 5; ++trip) {
        simple.Logic();
        fetched.push_back(simple.currencyIterator.CurrentItem());
        simple.Logic();  // Deciding again without a delivery keeps the food.
        EXPECT_EQ(simple.currencyIterator.CurrentItem(), fetched.back());
        // Puts the chosen food on the stack, as if it had been fetched. The decision that follows
        // lets the handler see the load, and erasing it then passes for a delivery.
        Carry(*worker, 1, fetched.back() == Ref<Currency>(Kind(kSoup)) ? kSoup : kSausage);
        simple.Logic();
        worker->stacker->EraseAllItems();
    }
    const Ref<Currency> soup = Kind(kSoup), sausage = Kind(kSausage);
    // The walk turns at each end of the list and names the end food twice: soup, sausage, then
    // sausage again on the way back, soup, and soup once more.
    EXPECT_THAT(fetched, testing::ElementsAre(soup, sausage, sausage, soup, soup));
}

TEST_F(CanteenWorkerTest, ARunnerDressesAPlainCharacterAndDrivesItsLogic) {
    auto& runner = Place(
        Vector3(-2, 0, 0), [](SceneObject & object) -> auto& {
            object.AddComponent<engine::NavAgent>();
            auto& simple = object.AddComponent<FoodWorkerLogicHandler2>();
            simple.agent = object.GetComponent<engine::NavAgent>();
            simple.stacker = content::AddStack(object, {.currencies = {kSoup, kSausage}, .capacity = 2});
            // With a single food the iterator has nothing to alternate, so the delivery to the
            // sausage counter below is certain to be the one to wait for.
            simple.currencyIterator.items = {Kind(kSausage)};
            auto& made = object.AddComponent<WorkerLogicRunner>();
            made.logicHandler = simple;
            made.appearance = content::GangMembers()[3]->appearanceAttributeGroup;
            made.magnitudeSetter = object.AddComponent<AnimatorMagnitudeSetterUpdated>();
            // Neither this helper nor the magnitude setter is given an animator here. The runner
            // has to fill in both from the model it creates, which the checks below compare.
            made.stackActionHelper = simple.stacker->GetComponent<StackActionHelper>();
            return made;
        });
    const auto model = runner.Model();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->GetTransform().Parent(), &runner.GetTransform());
    // The model must sit exactly on the runner, or the character would be seen beside the place
    // where it really walks.
    EXPECT_THAT(model->GetTransform().LocalPosition(), support::IsNear(engine::kZero, 1e-4f));
    EXPECT_EQ(runner.stackActionHelper->characterAnimator, model->characterAnimator);
    EXPECT_EQ(runner.magnitudeSetter->animator, model->characterAnimator->animator);

    // The fixture's own worker is still held at the origin, out of reach of the counter, so the
    // sausage can only have come from the runner.
    ASSERT_TRUE(RunUntil([&] { return sausageCounter->itemCount > 0; }, 20)) << "it fetched and delivered";
}

}  // namespace
}  // namespace game
