/*
 * Checks when a canteen seat may be offered to a diner: its desk must be bought, and no diner,
 * trash or dirt may block it. The fixture listens to the seat and controller events before a desk
 * exists, so its two records cover everything broadcast from then on. Tests build desks in code,
 * play a visit through DinerLeaves, remove what was left behind and compare the records. Opening a
 * desk also announces its seats, so tests clear that record before the step they want to judge.
 */
#include "content/templates/buildings.h"
#include "idle/economy/building_item.h"
#include "prison/money/currency_spawner.h"
#include "quests/canteen/customer_desk.h"
#include "quests/canteen/customer_desk_controller.h"
#include "quests/canteen/customer_seat.h"
#include "quests/cleaning/cleaner_state_controller.h"
#include "quests/cleaning/dirty_table_area.h"
#include "support/storage_test.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vector3;
using Seats = std::vector<engine::Ref<CustomerSeat>>;

// Stand-ins: a plate and a cup go on the table, and the trash is left behind.
constexpr std::string_view kPlate = content::currencies::kDirtyClothes, kCup = content::currencies::kCleanClothes,
                           kTrash = content::currencies::kIronedClothes, kOther = content::currencies::kDynamite;

/// A canteen without desks. Seats sit 1 behind their desk's line, 2 apart along X.
class CanteenSeatsTest : public support::StorageTest {
protected:
    // Both listeners are added before a desk is built. Added later, they would miss the
    // announcements that the seats of an unlocked desk make on opening.
    CanteenSeatsTest() {
        controller = Spawn<CustomerDeskController>();
        // The exit is never moved, which is why EndPointPosition is later expected at the origin.
        controller->endPoint = engine::SceneObject::Create("Exit").GetTransform();
        CustomerSeat::onSeatAvailable.Add(controller.Get(),
                                          [this](CustomerSeat& seat) { announced.emplace_back(seat); });
        CustomerDeskController::OnSeatsFull.Add(controller.Get(), [this] { ++seatsFull; });
    }

    // Seats stand at x = 0, 2, 4 and so on, so three seats with z = 0 are at (0, 0, -1), (2, 0,
    // -1) and (4, 0, -1). When this returns, the seats of an unlocked desk have already announced
    // themselves. Each desk in a test gets its own id.
    CustomerDesk& Desk(std::string_view id, bool isUnlocked, int seatCount, float z = 0) {
        auto& desk = Place({0, 0, z}, [&](SceneObject& object) -> CustomerDesk& {
            auto& building = object.AddComponent<CustomerDesk>();
            content::FurnishBuilding(building, {.item = content::MachineItem(id, 40), .isUnlocked = isUnlocked},
                                     "shirt", {6, 0.8f, 1});
            // The list is filled inside the callback, so the desk has all its seats before the
            // first Step runs.
            for (int i = 0; i < seatCount; ++i) building.seats.emplace_back(AddSeat(object, {2.0f * i, 0, -1}));
            return building;
        });
        Step();
        return desk;
    }

    static CustomerSeat& AddSeat(SceneObject& desk, Vector3 at) {
        SceneObject& object = desk.AddChild("Seat", at);
        auto& seat = object.AddComponent<CustomerSeat>();
        seat.sitPoint = object.AddChild("Sit", {0, 0, -0.5f}).GetTransform();
        // The order matters: the first storage takes plates only, the second takes cups and
        // plates. A plate therefore fits both, and the list decides where it lands.
        seat.inputStorages = {
            content::AddInputStorage(object.AddChild("Tray", {0, 0, 1}),
                                     {.currencies = {kPlate}, .capacity = 4, .hasStand = false, .hasLabel = false}),
            content::AddInputStorage(
                object.AddChild("Cup", {0.5f, 0, 1}),
                {.currencies = {kCup, kPlate}, .capacity = 4, .hasStand = false, .hasLabel = false})};
        // One piece of trash fills this storage.
        seat.trashOutputStorage =
            content::AddOutputStorage(object.AddChild("Trash", {-0.5f, 0, 1}),
                                      {.currencies = {kTrash}, .capacity = 1, .hasStand = false, .hasLabel = false});
        SceneObject& table = object.AddChild("Table", {0, 0, 1});
        // The dirt area, its state controller and the mask must be wired by hand here. The mask
        // starts hidden, so a test that finds it active knows the table was made dirty.
        seat.dirtyTableArea = table.AddComponent<DirtyTableArea>();
        seat.dirtyTableArea->cleanerStateController = table.AddComponent<CleanerStateController>();
        seat.dirtyTableArea->dirtMask = table.AddChild("Dirt");
        seat.dirtyTableArea->dirtMask->SetActive(false);
        seat.currencySpawner = content::AddMoneyPile(object.AddChild("Money", {1, 0, 0}), "");
        return seat;
    }

    /// A diner has eaten at the seat and gets up, leaving trash and a bill.
    ResourceItem& DinerLeaves(CustomerSeat& seat, int bill = 3) {
        // The seat is taken first, and half a second lets plate and cup land in the storages, so
        // that the departure has something to clear away.
        seat.SetOccupied(true);
        seat.AddItemsToStorages({Item(kPlate), Item(kCup)});
        RunFor(0.5f);
        ResourceItem& trash = Item(kTrash);
        // The trash is handed over hidden, so finding it active later proves that the seat
        // switched it on.
        trash.GetObject().SetActive(false);
        // This one call frees the seat, clears the dishes and pays the bill. Whether trash and
        // dirt remain depends on the desk's automatic cleaning.
        seat.OnMovementStarted(trash, bill);
        return trash;
    }

    // ASSERT_TRUE needs a void function, and a failure leaves only this helper: the calling test
    // runs on.
    static void TakeTrash(CustomerSeat& seat) { ASSERT_TRUE(seat.trashOutputStorage->TakeLastItem()); }
    static void CleanTable(CustomerSeat& seat) { seat.dirtyTableArea->TryClean(); }

    static engine::Transform& At(Vector3 position) {
        engine::Transform& point = SceneObject::Create("Diner").GetTransform();
        point.SetPosition(position);
        return point;
    }

    // Asking has a side effect: when seats are registered but none is usable, the controller
    // raises OnSeatsFull.
    engine::Ref<CustomerSeat> Closest(Vector3 from) { return controller->GetClosestSeat(At(from)); }

    engine::Ref<CustomerDeskController> controller;
    // Kept in order and with repeats, so comparing it with a list of one seat also proves that the
    // seat was announced only once.
    Seats announced;
    int seatsFull = 0;
};

TEST_F(CanteenSeatsTest, SeatsOpenWithTheirDeskAndAnnounceThemselves) {
    // With no seat registered the answer is an empty reference, and the canteen does not count as
    // full.
    EXPECT_FALSE(Closest(engine::kZero));
    EXPECT_EQ(seatsFull, 0);

    CustomerDesk& open = Desk("desk_open", true, 2);
    CustomerDesk& later = Desk("desk_later", false, 1, -4);
    EXPECT_EQ(announced, open.seats);
    EXPECT_EQ(controller->Seats(), open.seats);
    EXPECT_FALSE(later.seats[0]->IsOpen());
    // The locked desk's seat at z = -5 is only 1 away and the open one at z = -1 is 5 away, yet
    // the closed seat is passed over.
    EXPECT_EQ(Closest({0, 0, -6}), open.seats[0]);

    announced.clear();
    later.Unlock("money");
    EXPECT_EQ(announced, later.seats);
    EXPECT_TRUE(later.seats[0]->IsOpen());
    // The same question now finds the seat that is 1 away, since unlocking registered it.
    EXPECT_EQ(Closest({0, 0, -6}), later.seats[0]);
    // Opening again neither registers nor announces.
    later.seats[0]->SetOpen();
    EXPECT_EQ(announced.size(), 1u);
    // Two seats from the first desk and one from the second. A second registration through SetOpen
    // would make it 4.
    EXPECT_EQ(controller->Seats().size(), 3u);
}

TEST_F(CanteenSeatsTest, ALeavingDinerPaysAndLeavesTrashAndDirt) {
    CustomerSeat& seat = *Desk("desk", true, 1).seats[0];
    announced.clear();
    ResourceItem& trash = DinerLeaves(seat, 3);
    // The seat is free of its diner at once, before more time runs.
    EXPECT_FALSE(seat.IsOccupied());
    RunFor(1);
    EXPECT_EQ(seat.trashOutputStorage->itemCount, 1);
    EXPECT_TRUE(trash.GetObject().ActiveSelf());
    EXPECT_TRUE(seat.HasTrash());
    EXPECT_EQ(seat.dirtyTableArea->State(), TableDirtState::Dirty);
    EXPECT_TRUE(seat.dirtyTableArea->dirtMask->ActiveSelf());
    EXPECT_EQ(seat.currencySpawner->TotalValue(), 3);
    for (const auto& storage : seat.inputStorages) EXPECT_FALSE(storage->HasItem());
    // No diner sits here any more, but trash and dirt each still block the seat, so it must not be
    // offered.
    EXPECT_FALSE(seat.IsAvailable());
    EXPECT_TRUE(announced.empty());
}

TEST_F(CanteenSeatsTest, ALeftSeatIsAnnouncedWhenTheLastOfTrashAndDirtIsGone) {
    for (const bool trashFirst : {true, false}) {
        SCOPED_TRACE(trashFirst);
        // Both rounds share one scene, hence the two ids. The desks stand on the same spot, which
        // is harmless as no closest seat is asked for.
        CustomerSeat& seat = *Desk(trashFirst ? "desk_a" : "desk_b", true, 1).seats[0];
        DinerLeaves(seat);
        RunFor(0.5f);
        announced.clear();

        // Removing one obstacle is not enough. The announcement has to come from whichever removal
        // is the last.
        trashFirst ? TakeTrash(seat) : CleanTable(seat);
        EXPECT_FALSE(seat.IsAvailable());
        EXPECT_TRUE(announced.empty());
        trashFirst ? CleanTable(seat) : TakeTrash(seat);
        EXPECT_TRUE(seat.IsAvailable());
        EXPECT_EQ(announced, Seats{seat});
    }
}

TEST_F(CanteenSeatsTest, WithAutomaticCleaningALeavingDinerLeavesNothingBehind) {
    CustomerDesk& desk = Desk("desk", true, 1);
    CustomerSeat& seat = *desk.seats[0];
    desk.SetAutoClean(true);
    announced.clear();

    // Held as a reference because the seat disposes of the trash. The check further down accepts
    // both a vanished object and a hidden one.
    const engine::Ref<ResourceItem> trash = DinerLeaves(seat, 2);
    // No time has run since the diner got up, so the seat must have been cleaned and announced
    // within the departure call itself.
    EXPECT_EQ(announced, Seats{seat});
    EXPECT_TRUE(seat.IsAvailable());
    EXPECT_EQ(seat.dirtyTableArea->State(), TableDirtState::Cleaned);
    EXPECT_FALSE(seat.dirtyTableArea->dirtMask->ActiveSelf());
    RunFor(1);
    EXPECT_FALSE(trash && trash->GetObject().ActiveInHierarchy());
    EXPECT_FALSE(seat.HasTrash());
    EXPECT_EQ(seat.currencySpawner->TotalValue(), 2);

    // A diner's own trash is a hidden child of the diner, from no pool.
    seat.SetOccupied(true);
    ResourceItem& own = SceneObject::Create("DinersTrash").AddComponent<ResourceItem>();
    own.currency = Kind(kTrash);
    own.GetObject().SetActive(false);
    seat.OnMovementStarted(own, 4);
    RunFor(1);
    EXPECT_TRUE(seat.IsAvailable());
    // The pile adds up: 2 from the first diner and 4 from the second.
    EXPECT_EQ(seat.currencySpawner->TotalValue(), 6);

    // Switched off again, diners leave their mess as before.
    desk.SetAutoClean(false);
    DinerLeaves(seat);
    EXPECT_EQ(seat.dirtyTableArea->State(), TableDirtState::Dirty);
}

TEST_F(CanteenSeatsTest, SwitchingAutomaticCleaningOnFreesABlockedSeatAndAnnouncesItOnce) {
    // Each row is a seat's state before the switch, ending with the number of announcements the
    // switch must cause. A seat that is already free still announces once, while an occupied or
    // unopened one stays silent.
    const struct {
        const char* name;
        bool open, occupied, trash, dirty;
        size_t announcements;
    } cases[] = {
        {"trash and dirt", true, false, true, true, 1},       {"trash on a clean table", true, false, true, false, 1},
        {"only dirt", true, false, false, true, 1},           {"already free", true, false, false, false, 1},
        {"a diner still sitting", true, true, true, true, 0}, {"a desk not yet bought", false, false, false, false, 0},
    };
    int desks = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        ++desks;
        // Earlier desks stay in the scene, so each gets its own id and its own row: z = -3, -6, -9
        // and so on.
        CustomerDesk& desk = Desk("desk_" + std::to_string(desks), each.open, 1, -3.0f * desks);
        CustomerSeat& seat = *desk.seats[0];
        seat.SetOccupied(each.occupied);
        if (each.trash) seat.trashOutputStorage->AddItem(Item(kTrash));
        if (each.dirty) seat.dirtyTableArea->SetDirty();
        announced.clear();

        desk.SetAutoClean(true);
        EXPECT_EQ(announced.size(), each.announcements);
        EXPECT_FALSE(seat.HasTrash());
        EXPECT_EQ(seat.dirtyTableArea->State(), TableDirtState::Cleaned);
        // IsAvailable does not tell whether the desk is bought: the last row expects it to be true
        // for a closed seat that made no announcement.
        EXPECT_EQ(seat.IsAvailable(), !each.occupied);
    }
}

TEST_F(CanteenSeatsTest, TheNearestUsableSeatIsChosenAndEveryFruitlessAskRaisesSeatsFull) {
    const Seats seats = Desk("desk", true, 3).seats;
    EXPECT_EQ(Closest({3.8f, 0, -3}), seats[2]);
    // Halfway between two, the first registered wins.
    EXPECT_EQ(Closest({1, 0, -3}), seats[0]);

    // The three seats are blocked in three different ways: a diner here, then trash, then dirt.
    // Each alone must rule a seat out.
    seats[2]->SetOccupied(true);
    EXPECT_EQ(Closest({3.8f, 0, -3}), seats[1]);
    seats[1]->trashOutputStorage->AddItem(Item(kTrash));
    seats[0]->dirtyTableArea->SetDirty();
    EXPECT_EQ(seatsFull, 0);
    // The event comes with every failed ask, not just when the canteen becomes full, so three asks
    // count to 3.
    for (int ask = 1; ask <= 3; ++ask) {
        EXPECT_FALSE(Closest({3.8f, 0, -3}));
        EXPECT_EQ(seatsFull, ask);
    }
    // Whatever their tables and diners, seats without trash count as clean.
    EXPECT_EQ(controller->CleanCount(), 2);
    EXPECT_THAT(controller->EndPointPosition(), support::IsAt(0, 0, 0));
}

TEST_F(CanteenSeatsTest, EachItemGoesToTheFirstStorageThatTakesIt) {
    CustomerSeat& seat = *Desk("desk", true, 1).seats[0];
    ResourceItem& stray = Item(kOther);
    stray.GetTransform().SetPosition({5, 0, 5});
    engine::Transform* const strayParent = stray.GetTransform().Parent();
    // Both plates fit the first storage. The cup is refused there and goes to the second, and the
    // stray fits neither, so it must keep its parent and place.
    seat.AddItemsToStorages({Item(kPlate), Item(kCup), stray, Item(kPlate)});
    RunFor(0.5f);
    EXPECT_EQ(seat.inputStorages[0]->itemCount, 2);
    EXPECT_EQ(seat.inputStorages[1]->itemCount, 1);
    EXPECT_EQ(stray.GetTransform().Parent(), strayParent);
    EXPECT_THAT(stray.GetTransform().Position(), support::IsAt(5, 0, 5));
}

TEST_F(CanteenSeatsTest, AnOpenSeatSwitchedOffAndOnStillAnnouncesItself) {
    CustomerSeat& seat = *Desk("desk", true, 1).seats[0];
    DinerLeaves(seat);
    RunFor(0.5f);
    // The seat is switched off and on while trash and dirt still block it. If it stopped following
    // its storage and table after that, the last removal would go unnoticed.
    seat.SetEnabled(false);
    seat.SetEnabled(true);
    announced.clear();
    TakeTrash(seat);
    CleanTable(seat);
    EXPECT_EQ(announced, Seats{seat});
}

}  // namespace
}  // namespace game
