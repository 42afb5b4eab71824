/*
 * Runs diners through a small serving line and checks what they take, show, owe and leave behind.
 * Open builds the scene: a road with four halts, a counter at each, a diner template and the
 * seats. Stock fills the counters and Admit puts one diner on the road, after which a test steps
 * time and looks at the result. Listeners on static events feed served, seatsFull and seatings, so
 * Open has to come before the first diner and the destructor has to take the listeners off again.
 */
#include <limits>

#include "content/characters/customers.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/image.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "idle/customers/customer_road.h"
#include "idle/customers/road_controller.h"
#include "idle/customers/road_manager.h"
#include "idle/requests/request_ui.h"
#include "idle/stacks/idle_stack.h"
#include "prison/money/currency_spawner.h"
#include "quests/canteen/customer_brain_food.h"
#include "quests/canteen/customer_desk_controller.h"
#include "quests/canteen/customer_request_manager.h"
#include "quests/canteen/customer_seat.h"
#include "quests/canteen/food_plate.h"
#include "quests/cleaning/dirty_table_area.h"
#include "support/canteen_test.h"
#include "support/people_test.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vector3;

/// The foods in the order of the counters, with their worth. The last is gold.
const std::vector<std::pair<std::string, int>> kMenu{{"soup", 2}, {"hotdog", 3}, {"apple", 1}, {"golden_pie", 5}};
// One portion of each food, 2 + 3 + 1 + 5 = 11. The sum repeats the worths in kMenu by hand, so a
// change there has to be made here too.
constexpr int kBill = 2 + 3 + 1 + 5;
/// The line runs along z = -6 and halts at a counter every 2 from x = -6 to 0. Beyond, there is room for a few
/// diners to wait up to its end at x = 6.
constexpr float kLineZ = -6;
constexpr float kEatDuration = 6;

/// A serving line of four counters, seats at the tables, and the exit.
class CanteenCustomersTest : public support::PeopleTest {
protected:
    // Clear drops every listener, not just those added by Open. Those hold `this`, and one test
    // adds a listener that refers to a local variable, so one left behind would write into memory
    // that is gone the next time the event is raised.
    ~CanteenCustomersTest() override {
        // The static events outlive this fixture.
        CustomerBrain::onRequestComplete.Clear();
        CustomerDeskController::OnSeatsFull.Clear();
        CustomerBrainFood::CustomerSeatMovementStarted.Clear();
        CustomerSeat::onSeatAvailable.Clear();
    }

    struct Options {
        int seats = 2;
        /// The plate shows no food for this counter.
        int missingPair = -1;
    };

    // Runs once per test, before Stock or Admit, which use the counters, foods and line filled in
    // here. A second call would append four more foods and counters behind the first ones.
    void Open(Options options) {
        AddFloor();
        CustomerBrain::onRequestComplete.Add([this](QuestType type) { served.push_back(type); });
        CustomerDeskController::OnSeatsFull.Add([this] { ++seatsFull; });
        CustomerBrainFood::CustomerSeatMovementStarted.Add([this] { ++seatings; });
        // Filled before Build, because the checkout pairs and the diner's plate both look up
        // foods[i]. Index i then means the same food in kMenu, foods, counters and the checkout: 1
        // is the hotdog worth 3.
        for (const auto& [food, worth] : kMenu) foods.push_back(&support::FoodTemplate(food, worth));

        Build("Canteen", [&](SceneObject& root) {
            orders = root.AddChild("Orders").AddComponent<CustomerRequestManager>();
            desks = root.AddChild("Desks").AddComponent<CustomerDeskController>();
            desks->endPoint = root.AddChild("Exit", {8, 0, 8}).GetTransform();

            manager = content::AddRoadManager(root.AddChild("Roads"), QuestType::Food);
            manager->eatDuration = kEatDuration;
            std::vector<content::RoadPoint> points{{{-8, 0, kLineZ}}};
            // Halts at x = -6, -4, -2 and 0. IsAtStop uses the same formula, so the two have to
            // change together.
            for (int i = 0; i < 4; ++i) points.push_back({{-6.0f + 2 * i, 0, kLineZ}, true});
            points.push_back({{6, 0, kLineZ}});
            line = content::AddRoad(*manager, "Line", points);
            line->isLastRoad = false;

            auto& checkout = line->GetObject().AddComponent<CustomerCheckout>();
            for (int i = 0; i < 4; ++i) {
                auto& counter =
                    root.AddChild("Counter", {-6.0f + 2 * i, 0, kLineZ - 1.5f}).AddComponent<InputStorage>();
                counters.emplace_back(counter);
                // Joins food i to counter i, so the order of the halts is also the order of the
                // requests: after the soup at halt 0 comes the hotdog at halt 1.
                checkout.pairs.push_back({{&support::FoodOf(*foods[i]), 1, 1}, {counter, 10}});
            }
            line->customerCheckout = checkout;
            line->roadControllerTemplate = DinerTemplate(options.missingPair);

            // Seats stand 3 apart, so the usual two are at x = -3 and x = 0.
            for (int i = 0; i < options.seats; ++i) seats.push_back(AddSeat(root, {-3.0f + 3 * i, 0, 4}));
        });
        Step();
        for (const auto& seat : seats) seat->SetOpen();
    }

    // The missing index is part of the template's name, so a full plate is defined as Diner-1 and
    // one without the hotdog as Diner1, and the two are not mixed up.
    engine::Template& DinerTemplate(int missingPair) {
        // One template for each way of furnishing the plate.
        return engine::Template::Define("Diner" + std::to_string(missingPair), [this, missingPair](SceneObject& root) {
            auto& diner = root.AddComponent<CustomerBrainFood>();
            content::FurnishRoadCustomer(diner, {content::currencies::kCleanClothes});
            diner.stacker->collectibleCurrencies.push_back(support::CanteenCurrency("plate"));

            SceneObject& plateObject = root.AddChild("Plate", {0, 1, 0.4f});
            auto& plate = plateObject.AddComponent<FoodPlate>();
            plate.currency = support::CanteenCurrency("plate");
            for (int i = 0; i < 4; ++i) {
                // Skipping closes the gap: without food 1, pairs 0, 1 and 2 are foods 0, 2 and 3.
                // An index into pairs equals a food index only when nothing is missing.
                if (i == missingPair) continue;
                plate.pairs.push_back({&support::FoodOf(*foods[i]), {plateObject.AddChild(kMenu[i].first)}});
            }
            // The last pair is the golden pie as long as kMenu ends with it and missingPair isn't
            // 3. With 3 left out, the apple's item would count as gold instead.
            plate.golds = plate.pairs.back().items;
            plate.plate = plateObject.AddChild("PlainPlate");
            plate.goldPlate = plateObject.AddChild("GoldPlate");
            plate.goldPlate->SetActive(false);
            diner.foodPlate = plate;

            SceneObject& trash = root.AddChild("Trash", {0, 1, 0.4f});
            trash.SetActive(false);
            diner.trash = trash.AddComponent<ResourceItem>();
            diner.trash->currency = support::CanteenCurrency("trash");

            SceneObject& bubble = root.AddChild("Bubble", {0, 2.2f, 0});
            diner.requestUI = bubble.AddComponent<RequestUI>();
            diner.requestUI->icon = bubble.AddComponent<engine::Image>();
            diner.noSeatUI = root.AddChild("NoSeat", {0, 2.4f, 0}).GetTransform();
            // Scale zero is what HidesMarker reads as hidden. The marker is judged by its scale,
            // not by whether its object is active.
            diner.noSeatUI->SetLocalScale(engine::kZero);
        });
    }

    // Builds a seat whose tray takes a single plate and whose trash spot takes a single piece of
    // trash. Their currencies are the same two that DinerTemplate gives the plate and the trash,
    // so a change on one side needs the other.
    engine::Ref<CustomerSeat> AddSeat(SceneObject& root, Vector3 at) {
        SceneObject& object = root.AddChild("Seat", at);
        auto& seat = object.AddComponent<CustomerSeat>();
        seat.sitPoint = object.AddChild("Sit", {0, 0, 0}).GetTransform();
        auto& tray = object.AddChild("Tray", {0, 0.8f, 1}).AddComponent<InputStorage>();
        tray.currencies.emplace_back(support::CanteenCurrency("plate"));
        tray.capacity = 1;
        seat.inputStorages.emplace_back(tray);
        auto& trash = object.AddChild("TrashSpot", {0.5f, 0.8f, 1}).AddComponent<OutputStorage>();
        trash.currencies.emplace_back(support::CanteenCurrency("trash"));
        trash.capacity = 1;
        seat.trashOutputStorage = trash;
        seat.dirtyTableArea = object.AddChild("Table", {0, 0, 1}).AddComponent<DirtyTableArea>();
        seat.currencySpawner = content::AddMoneyPile(object.AddChild("Money", {1.5f, 0, 0}), "");
        return seat;
    }

    // Each portion is made from the template at the counter's own index, so a counter never gets
    // another one's food.
    void Stock(int counter, int portions) {
        for (int i = 0; i < portions; ++i) {
            counters[counter]->AddItem(ObjectPools::CreateObject<ResourceItem>(*foods[counter]));
        }
    }
    void StockAll(int portions) {
        for (int i = 0; i < 4; ++i) Stock(i, portions);
    }

    // The newest customer is the last in its road's list, hence back(). The result is a Ref that
    // tests as false once the diner has been destroyed, which the tests use to see who has left.
    engine::Ref<CustomerBrainFood> Admit() {
        manager->CreateCustomer(*line);
        return manager->customersPerRoad[line].back()->customerBrain.As<CustomerBrainFood>();
    }

    static Vector3 Where(const engine::Component& part) { return part.GetTransform().Position(); }
    static auto IsAtStop(int stop) { return support::IsAt(-6.0f + 2 * stop, 0, kLineZ, 0.05f); }
    // Between scale 0.01 and 0.99 neither this nor HidesMarker holds, so a marker still on its way
    // fails both. Tests let the scaling finish before asking.
    static bool ShowsMarker(const CustomerBrainFood& diner) { return diner.noSeatUI->LocalScale().x > 0.99f; }
    static bool HidesMarker(const CustomerBrainFood& diner) { return diner.noSeatUI->LocalScale().x < 0.01f; }
    // Gives one flag per pair, in the order of pairs, read from the pair's first item.
    static std::vector<bool> PlateShows(const CustomerBrainFood& diner) {
        std::vector<bool> shown;
        for (const auto& pair : diner.foodPlate->pairs) shown.push_back(pair.items[0]->ActiveSelf());
        return shown;
    }
    // Needs trash at the seat, as the item taken is used at once. By the time this returns, a
    // waiting diner may already have the seat.
    static void FreeUp(CustomerSeat& seat) {
        ObjectPools::DestroyObject(seat.trashOutputStorage->TakeLastItem()->GetObject(), 0, true);
        seat.dirtyTableArea->Clean();
    }
    int Diners() const { return static_cast<int>(engine::FindComponents<CustomerBrainFood>().size()); }

    engine::Ref<CustomerRequestManager> orders;
    engine::Ref<CustomerDeskController> desks;
    engine::Ref<RoadManager> manager;
    engine::Ref<CustomerRoad> line;
    std::vector<engine::Template*> foods;
    std::vector<engine::Ref<InputStorage>> counters;
    std::vector<engine::Ref<CustomerSeat>> seats;
    // Written by the listeners that Open adds: an entry here for each completed request, and below
    // a count for each diner that finds no seat and for each that sets off to one.
    std::vector<QuestType> served;
    int seatsFull = 0;
    int seatings = 0;
};

// Three diners share two seats, so the third sees both outcomes: no seat at the end of its order,
// and later one that has come free.
TEST_F(CanteenCustomersTest, DinersTakeAPortionAtEachCounterSitEatPayAndLeave) {
    Open({.seats = 2});
    StockAll(10);
    std::vector<engine::Ref<CustomerBrainFood>> diners{Admit()};
    const auto first = diners[0];

    // Past the first counter, the order lists what it wants next.
    ASSERT_TRUE(RunUntil([&] { return first->reachedCount == 2; }));
    EXPECT_THAT(PlateShows(*first), testing::ElementsAre(true, false, false, false));
    // The soup is already on the plate, so the order holds only the next food, a single hotdog.
    const auto order = orders->GetRequestByIndex(0);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->brain, first);
    EXPECT_EQ(order->currency, &support::FoodOf(*foods[1]));
    EXPECT_EQ(order->amount, 1);
    EXPECT_TRUE(first->requestUI->GetObject().ActiveSelf());
    for (int i = 0; i < 2; ++i) {
        diners.push_back(Admit());
        RunFor(1.2f);
    }

    // The first two find seats; the third waits at the end of the line with its marker up.
    ASSERT_TRUE(RunUntil([&] { return diners[2]->IsRequestCompleted(); }, 20));
    RunFor(1);
    EXPECT_THAT(served, testing::AllOf(testing::SizeIs(3), testing::Each(QuestType::Food)));
    // Three diners take one portion each, so 10 - 3 = 7 are left at each counter.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(counters[i]->itemCount, 10 - 3) << i;
    EXPECT_FALSE(orders->GetRequestByIndex(0));
    for (const auto& diner : diners) {
        EXPECT_EQ(diner->PayValue(), kBill);
        EXPECT_THAT(PlateShows(*diner), testing::Each(true));
        EXPECT_FALSE(diner->requestUI->GetObject().ActiveSelf());
    }
    EXPECT_EQ(seatings, 2);
    // The movement type tells who has left the line: a diner bound for a seat moves on the
    // navmesh, the waiting one is still on the road's spline.
    EXPECT_EQ(diners[0]->MovementType(), CustomerMovementType::Navmesh);
    EXPECT_EQ(diners[2]->MovementType(), CustomerMovementType::Spline);
    EXPECT_TRUE(diners[2]->IsWaitingForSeat());
    EXPECT_TRUE(ShowsMarker(*diners[2]));
    EXPECT_EQ(seatsFull, 1);
    EXPECT_TRUE(RunUntil([&] { return engine::Distance(Where(*diners[2]), diners[2]->EndPoint()) < 0.05f; }));

    // Seated, the plates are on the trays; no one sits on another's seat.
    ASSERT_TRUE(
        RunUntil([&] { return seats[0]->inputStorages[0]->itemCount + seats[1]->inputStorages[0]->itemCount == 2; }));
    EXPECT_TRUE(seats[0]->IsOccupied());
    EXPECT_TRUE(seats[1]->IsOccupied());
    // The first diner has the seat at x = 0 and the second the one at x = -3, so here the seats
    // are not taken in list order. Freeing seats[1] further down reopens the first diner's seat.
    EXPECT_THAT(Where(*diners[0]), support::IsNear(Where(*seats[1]->SitPoint()), 0.1f));
    EXPECT_THAT(Where(*diners[1]), support::IsNear(Where(*seats[0]->SitPoint()), 0.1f));
    Step(2);
    EXPECT_EQ(diners[0]->characterAnimator->animator->StateName(), "SittingNoHand");

    // After eating, each pays the sum of its foods at its seat, leaves trash, a dirty table and a gold plate.
    std::vector<bool> goldAtLeaving;
    // The listeners go on while both diners are still eating, since the gold plate can be seen
    // only in the moment between the end of the meal and the clearing of the tray. Each lambda
    // keeps its own copy of the seat's Ref.
    for (const auto& seat : seats) {
        // The trash sets off before the tray is cleared.
        seat->trashOutputStorage->onUpdated.Add([&goldAtLeaving, seat] {
            const auto& tray = seat->inputStorages[0]->items;
            // Records only an update that finds both trash at the seat and a plate on the tray.
            // The second condition also keeps tray[0] from reading an empty list.
            if (seat->HasTrash() && !tray.empty())
                goldAtLeaving.push_back(tray[0].As<FoodPlate>()->goldPlate->ActiveSelf());
        });
    }
    // The limit is 6 + 1 = 7 s, one second more than the meal itself.
    ASSERT_TRUE(RunUntil([&] { return seats[0]->HasTrash() && seats[1]->HasTrash(); }, kEatDuration + 1));
    RunFor(2);
    for (const auto& seat : seats) {
        EXPECT_EQ(seat->currencySpawner->TotalValue(), kBill);
        EXPECT_EQ(seat->dirtyTableArea->State(), TableDirtState::Dirty);
        EXPECT_FALSE(seat->IsAvailable());
    }
    // Exactly two entries are expected, so this check has to stay ahead of the third diner's meal,
    // which takes place at one of the same seats.
    EXPECT_THAT(goldAtLeaving, testing::ElementsAre(true, true));
    ASSERT_TRUE(RunUntil([&] { return !diners[0] && !diners[1]; }, 15));
    EXPECT_TRUE(diners[2]->IsWaitingForSeat());

    // A table cleaned and its trash taken away seats the last diner there.
    FreeUp(*seats[1]);
    // No time passes after FreeUp, so the seat has to be handed over within that call and not in a
    // later frame.
    EXPECT_FALSE(diners[2]->IsWaitingForSeat());
    EXPECT_TRUE(seats[1]->IsOccupied());
    RunFor(CustomerBrainFood::kUiScaleDuration + 0.1f);
    EXPECT_TRUE(HidesMarker(*diners[2]));
    // Nobody collects the money, so the pile holds both bills: 11 + 11 = 22.
    ASSERT_TRUE(RunUntil([&] { return seats[1]->currencySpawner->TotalValue() == 2 * kBill; }, 20));
    ASSERT_TRUE(RunUntil([&] { return Diners() == 0; }, 15));
    EXPECT_EQ(line->currentCustomerCount, 0);
    EXPECT_EQ(seatings, 3);
}

// Only the first counter has food at the start. The diner gets its soup, then has to hold at the
// second halt until a hotdog is put there.
TEST_F(CanteenCustomersTest, AnEmptyCounterHoldsTheDinerThereRetryingUntilFoodArrives) {
    Open({});
    Stock(0, 1);
    const auto diner = Admit();
    ASSERT_TRUE(RunUntil([&] { return diner->reachedCount == 2; }));
    RunFor(3);
    EXPECT_THAT(Where(*diner), IsAtStop(1));
    // Taking counts as under way even while there is nothing to take. It ends once the food is
    // had, as checked below.
    EXPECT_TRUE(diner->IsTaking());
    EXPECT_THAT(PlateShows(*diner), testing::ElementsAre(true, false, false, false));

    Stock(1, 1);
    const double dropped = engine::Time::Now();
    ASSERT_TRUE(RunUntil([&] { return counters[1]->itemCount == 0; }, 1));
    // The 1 s above only limits the wait; this is the real bound on how soon the diner tries
    // again. One frame is added because the clock moves in whole frames.
    EXPECT_LE(engine::Time::Now() - dropped, 0.3 + kFrame);
    RunFor(0.5f);
    EXPECT_FALSE(diner->IsTaking());
    // Halt 1 is at x = -4, so the diner is more than 0.3 beyond it and on its way to the next.
    EXPECT_GT(Where(*diner).x, -4 + 0.3f);
}

TEST_F(CanteenCustomersTest, AFoodThePlateCannotShowLeavesTheDinerAtThatCounter) {
    Open({.missingPair = 1});
    StockAll(3);
    const auto diner = Admit();
    int shown = 0;
    diner->foodPlate->OnItemAdd.Add([&] { ++shown; });
    ASSERT_TRUE(RunUntil([&] { return diner->reachedCount == 2; }));
    // Long against the 0.3 s or so within which an empty counter is tried again, so a diner that
    // kept taking would show in the numbers below.
    RunFor(4);
    EXPECT_EQ(shown, 1);
    EXPECT_THAT(Where(*diner), IsAtStop(1));
    // The food was taken and counted, but only once.
    EXPECT_EQ(counters[1]->itemCount, 2);
    // The bill follows what was taken, not what the plate shows: 2 + 3 = 5, though only the soup
    // is visible.
    EXPECT_EQ(diner->PayValue(), 2 + 3);
}

// The remote worth of a food may be as much as a whole number holds: a bill of several stays at that most.
TEST_F(CanteenCustomersTest, ABillOfFoodsOfTheLargestWorthNeverOverflows) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // These remote worths count instead of those in kMenu, so kBill doesn't apply in this test.
    for (const auto& [food, worth] : kMenu)
        RemoteManager::Config().resourceItemValueData.resourceValues["food_" + food] = kMost;
    Open({});
    StockAll(3);
    const auto diner = Admit();
    ASSERT_TRUE(RunUntil([&] { return diner->IsRequestCompleted(); }, 20));
    // The soup alone reaches kMost. Adding the hotdog in plain int would overflow, which C++
    // leaves undefined, so the sum has to be held at the limit.
    EXPECT_EQ(diner->PayValue(), kMost);
}

TEST_F(CanteenCustomersTest, AnAnnouncedSeatGoesToOneWaitingDinerAndTheOthersWaitOn) {
    Open({.seats = 1});
    // The only seat is blocked by trash from before.
    CustomerSeat& seat = *seats[0];
    // Trash put there by hand blocks the seat without anyone having eaten. The table is still
    // clean, so taking the trash away is enough to free the seat.
    engine::SceneObject& oldTrash = engine::SceneObject::Create("OldTrash");
    oldTrash.AddComponent<ResourceItem>().currency = support::CanteenCurrency("trash");
    seat.trashOutputStorage->AddItem(*oldTrash.GetComponent<ResourceItem>());
    StockAll(10);

    std::vector<engine::Ref<CustomerBrainFood>> diners;
    for (int i = 0; i < 3; ++i) {
        diners.push_back(Admit());
        RunFor(1.2f);
    }
    ASSERT_TRUE(RunUntil([&] { return diners[2]->IsRequestCompleted(); }, 20));
    RunFor(CustomerBrainFood::kUiScaleDuration + 0.1f);
    // One for each diner that completed its order and found no seat.
    EXPECT_EQ(seatsFull, 3);
    for (const auto& diner : diners) {
        EXPECT_TRUE(diner->IsWaitingForSeat());
        EXPECT_TRUE(ShowsMarker(*diner));
    }

    int announced = 0;
    CustomerSeat::onSeatAvailable.Add([&](CustomerSeat&) { ++announced; });
    ObjectPools::DestroyObject(seat.trashOutputStorage->TakeLastItem()->GetObject(), 0, true);
    // Checked with no frame in between: taking the trash announces the seat once, and one diner
    // claims it in the same call.
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(seatings, 1);
    EXPECT_TRUE(seat.IsOccupied());
    const auto taker = std::ranges::find_if(diners, [](const auto& diner) { return !diner->IsWaitingForSeat(); });
    // Stops here if nobody took the seat, since *taker would then read past the end of the list.
    ASSERT_NE(taker, diners.end());
    RunFor(CustomerBrainFood::kUiScaleDuration + 0.1f);
    for (const auto& diner : diners) {
        if (diner == *taker) {
            EXPECT_TRUE(HidesMarker(*diner));
            EXPECT_EQ(diner->MovementType(), CustomerMovementType::Navmesh);
        } else {
            EXPECT_TRUE(diner->IsWaitingForSeat());
            EXPECT_TRUE(ShowsMarker(*diner));
            EXPECT_EQ(diner->MovementType(), CustomerMovementType::Spline);
        }
    }

    // When it frees up again, the next one comes; the seat never holds two plates or two bills.
    ASSERT_TRUE(RunUntil([&] { return seat.HasTrash(); }, 15));
    RunFor(2);
    EXPECT_EQ(seat.currencySpawner->TotalValue(), kBill);
    FreeUp(seat);
    EXPECT_EQ(seatings, 2);
    ASSERT_TRUE(RunUntil([&] { return seat.HasTrash(); }, 20));
    RunFor(2);
    EXPECT_EQ(seat.currencySpawner->TotalValue(), 2 * kBill);
    // Two of the three have had the seat, so one still waits. A diner that has left is a null Ref
    // by now, hence the test before the arrow.
    EXPECT_EQ(std::ranges::count_if(diners, [](const auto& diner) { return diner && diner->IsWaitingForSeat(); }), 1);
}

TEST_F(CanteenCustomersTest, AScenesChangeEmptiesTheOpenOrders) {
    Open({});
    auto& someone = *Admit();
    // Both orders are for the same diner, so the second replaces the first: index 0 holds the
    // hotdog and index 1 nothing.
    orders->AddOrUpdateValue({&someone, &support::FoodOf(*foods[0]), 2});
    orders->AddOrUpdateValue({&someone, &support::FoodOf(*foods[1]), 1});
    ASSERT_TRUE(orders->GetRequestByIndex(0));
    EXPECT_EQ(orders->GetRequestByIndex(0)->currency, &support::FoodOf(*foods[1]));
    EXPECT_FALSE(orders->GetRequestByIndex(1));
    // Raised by hand without loading a scene, so the event alone has to empty the list.
    SceneLoader::OnSceneWillChange.Raise(SceneType::Food);
    EXPECT_FALSE(orders->GetRequestByIndex(0));
}

TEST_F(CanteenCustomersTest, APlateShowsOnlyTheFoodsItHasPairsForAndTurnsGoldWithGoldFood) {
    Open({});
    // Tries a set of foods on a fresh diner and returns whether the plain and the gold plate are
    // active. The counters stay empty, so the foods come from the calls here alone.
    const auto plateFor = [&](std::vector<int> foodsTaken) {
        const auto diner = Admit();
        FoodPlate& plate = *diner->foodPlate;
        EXPECT_THAT(PlateShows(*diner), testing::Each(false));
        int raised = 0;
        plate.OnItemAdd.Add([&] { ++raised; });
        for (const int food : foodsTaken) plate.OpenItemByCurrency(support::FoodOf(*foods[food]));
        // The plate's own currency has no pair, so it must not raise OnItemAdd. That is why the
        // count below equals the number of foods.
        plate.OpenItemByCurrency(support::CanteenCurrency("plate"));
        EXPECT_EQ(raised, std::ssize(foodsTaken));
        RunFor(FoodPlate::kShowDuration);
        for (const int food : foodsTaken) {
            // A food's index can be used on pairs because Open({}) leaves no pair out.
            EXPECT_THAT(plate.pairs[food].items[0]->GetTransform().LocalScale(), support::IsAt(1, 1, 1, 1e-3f));
        }
        // Called for its effect, the choice between the two plates; what it returns isn't needed.
        plate.GetRelatedPlate();
        return std::pair(plate.plate->ActiveSelf(), plate.goldPlate->ActiveSelf());
    };
    EXPECT_EQ(plateFor({0, 2}), std::pair(true, false));
    // One gold food is enough: the pie, index 3, turns the plate although the hotdog is not gold.
    EXPECT_EQ(plateFor({1, 3}), std::pair(false, true));
}

}  // namespace
}  // namespace game
