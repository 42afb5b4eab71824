/*
 * Builds storages in a simulated scene, moves items in and out of them, and checks counts, states,
 * positions and labels as time is stepped. Items arrive either by Fill or by the routine that
 * AddItem returns, which has to be started and then given time with RunFor before the item counts
 * as landed. A place is therefore claimed at launch and filled on landing, and many tests look at
 * the gap between the two. Later tests cover what is attached to a storage: its manager,
 * launchers, slot grids, listeners and request bubbles.
 */
#include "content/templates/effects.h"
#include "engine/render/particle_system.h"
#include "engine/ui/label.h"
#include "idle/requests/request_ui.h"
#include "idle/storages/resource_launcher.h"
#include "idle/storages/slot_creator.h"
#include "idle/storages/storage_ui.h"
#include "support/storage_test.h"

namespace game {
namespace {

using support::IsAt;

class Storages : public support::StorageTest {
protected:
    // Starts the 0.3 second flight on the storage itself and hands the item back so that the test
    // can follow it. The default argument is evaluated anew at each call, so repeated launches
    // send different items. Nothing has landed when this returns.
    static ResourceItem& Launch(Storage& storage, ResourceItem& item = Item()) {
        storage.StartRoutine(storage.AddItem(item, 0.3f, ProduceMethod::JumpOut));
        return item;
    }
};

TEST_F(Storages, FlightsFillTheCapacityBeforeAnyHasLanded) {
    // Two launches, then a refused one, then a third that is accepted, add up to the capacity of
    // 3. IsEmpty still holds after the first two because it looks at landed items.
    InputStorage& storage = Input({{kDirty}, 3});
    Launch(storage);
    Launch(storage);
    EXPECT_TRUE(storage.IsEmpty());
    // A kClean item does not match this kDirty storage, so it is not parented to it and claims no
    // place. If it did, the next launch would be the fourth claim instead of the third.
    EXPECT_FALSE(Launch(storage, Item(kClean)).GetTransform().IsChildOf(storage.GetTransform()));
    Launch(storage);
    EXPECT_TRUE(storage.IsFull());
    // Full here means that every place is claimed. There is still nothing to take, as no item has
    // landed.
    EXPECT_FALSE(storage.TakeLastItem());

    EXPECT_FALSE(Launch(storage).GetTransform().IsChildOf(storage.GetTransform()));
    ResourceItem& pushy = Item();
    // This item gets in past the limit. It lands on top of the other three, at index 3 and so at a
    // height of 3 item sizes, and the label reads 4/3.
    pushy.ignoreMax = true;
    Launch(storage, pushy);
    RunFor(0.6f);
    ASSERT_EQ(storage.itemCount, 4);
    EXPECT_THAT(pushy.GetTransform().LocalPosition(), IsAt(0, 3 * pushy.itemSize.y, 0));
    EXPECT_EQ(storage.storageUI->amountText->Text(), "4/3");
}

TEST_F(Storages, StateFollowsCountAndCapacity) {
    // A limited storage with capacity 0 counts as Full although it is also empty. An unlimited one
    // ignores its capacity and becomes Full at 30 items: 29 with capacity 1 is Idle, while 30 with
    // capacity 99 is Full.
    const struct {
        bool isUnlimited;
        int capacity, count;
        StorageState state;
    } cases[] = {{false, 0, 0, StorageState::Full},
                 {false, 2, 1, StorageState::Idle},
                 {true, 0, 0, StorageState::Empty},
                 {true, 1, 29, StorageState::Idle},
                 {true, 99, 30, StorageState::Full}};
    for (const auto& each : cases) {
        OutputStorage& storage = Output({{kDirty}, 1});
        storage.isUnlimited = each.isUnlimited;
        storage.SetCapacity(each.capacity);
        Fill(storage, each.count);
        EXPECT_EQ(storage.CurrentState(), each.state) << each.count << " of " << each.capacity;
    }
}

TEST_F(Storages, ClearingDuringFlightsNeverLetsItOverfill) {
    InputStorage& storage = Input({{kDirty}, 3});
    Fill(storage, 1);
    Launch(storage);
    Launch(storage);
    storage.Clear();
    // Launches come 0.2 seconds apart and a flight lasts 0.3, so flights overlap one another and
    // the two that were in the air at Clear. The last launch has had just 0.2 seconds when the
    // counts are read, so zero in the air also shows that it was refused.
    for (int i = 0; i < 6; ++i) {
        Launch(storage);
        RunFor(0.2f);
    }
    EXPECT_EQ(storage.itemCount, 3);
    EXPECT_EQ(storage.InAirItemCount(), 0);
}

TEST_F(Storages, AFlightOutlivesItsSenderAndADestroyedItemFreesItsPlace) {
    InputStorage& storage = Input({{kDirty}, 2});
    auto& sender = Spawn<engine::Component>();
    // The routine runs on the sender and not on the storage. Switching the sender off must not
    // strand the item, and this flight is the one item counted at the end.
    sender.StartRoutine(storage.AddItem(Item(), 0.3f, ProduceMethod::LocalMove));
    sender.GetObject().SetActive(false);
    // Destroyed in mid-flight, this item must give its claimed place back. Otherwise the storage
    // would hold one item and one claim, which is Full at capacity 2 instead of Idle.
    engine::Destroy(Launch(storage).GetObject());
    RunFor(0.5f);
    EXPECT_EQ(storage.itemCount, 1);
    EXPECT_EQ(storage.CurrentState(), StorageState::Idle);
}

TEST_F(Storages, TakesComeFromEitherEndAndThePileSettles) {
    OutputStorage& storage = Output({{kDirty}, 5});
    Fill(storage, 3);
    // A copy, because the takes below change the storage's own list while the checks need the
    // original order.
    const auto items = storage.items;
    std::string events;
    storage.onTakeItem.Add([&] { events += 't'; });
    storage.onItemRemoved.Add([&] { events += 'r'; });

    engine::Transform& hand = engine::SceneObject::Create("Hand").GetTransform();
    hand.SetPosition({5, 1, 0});
    const engine::Vector3 firstPlace = items[0]->GetTransform().Position();
    EXPECT_EQ(storage.TakeFirstItem(), items[0]);
    // Given a target, the taken item travels to it and ends at the hand's world position. The take
    // above has no target, and its item stays where it was.
    EXPECT_EQ(storage.TakeLastItem(&hand), items[2]);
    RunFor(0.3f);
    // Each take raises onTakeItem at once, while onItemRemoved comes a single time for the pair
    // and after both.
    EXPECT_EQ(events, "ttr");
    EXPECT_THAT(items[0]->GetTransform().Position(), support::IsNear(firstPlace, 1e-3f));
    // With the first item gone, the middle one settles from the second place down to the base of
    // the pile.
    EXPECT_THAT(items[1]->GetTransform().LocalPosition(), IsAt(0, 0, 0));
    EXPECT_THAT(items[2]->GetTransform().Position(), IsAt(5, 1, 0));
}

TEST_F(Storages, ASourceRefillsAndBinsEmptyThemselves) {
    // The lambdas spell out a reference return type. Plain deduction would drop the reference and
    // return a copy of the component.
    auto& source = Place(
        kAway, [](auto& o) -> auto& {
            return content::AddInfiniteSource(o, {{kDirty}, 3});
        });
    auto& trash = Place(
        kAway, [](auto& o) -> auto& { return content::AddTrashBin(o, {kClean}); });
    auto& sink = Input<DirtyPlateStorage>({{kDirty}, 1});
    sink.particleSystem = sink.GetObject().AddComponent<engine::ParticleSystem>();
    sink.cleanDuration = 1;
    RunFor(0.5f);
    ASSERT_EQ(source.itemCount, 3);

    // A Ref tests false once its object has been destroyed, which is how the checks below see that
    // the item is really gone.
    const engine::Ref<ResourceItem> binned = Launch(trash, *source.TakeLastItem());
    const engine::Ref<ResourceItem> washed = Launch(sink, *source.TakeLastItem());
    // The washed item lands after 0.3 seconds and is cleaned for 1 more, so it leaves at about
    // 1.3. It is still there at 1 second and gone at 1.5.
    RunFor(1);
    EXPECT_FALSE(binned);
    EXPECT_TRUE(trash.IsEmpty());
    EXPECT_TRUE(sink.IsFull());
    RunFor(0.5f);
    EXPECT_FALSE(washed);
    EXPECT_TRUE(sink.IsEmpty());
    EXPECT_EQ(source.itemCount, 3);
    // The three live items are the source's own: two were taken and destroyed, and the source made
    // two to replace them.
    EXPECT_EQ(LiveItems(), 3);
}

TEST_F(Storages, LiquidFollowsTheCount) {
    auto& pot = Input<LiquidStorage>({{kDirty}});
    pot.liquid = pot.GetObject().AddChild("Liquid").GetTransform();
    pot.moveThreshold = 2;
    pot.SetFields(Kind(kDirty), 4);
    Fill(pot, 3);
    pot.TakeLastItem();
    RunFor(0.3f);
    // The level is the filled share of moveThreshold. Three items less one leaves 2 of 4, and half
    // of 2 is 1.
    EXPECT_NEAR(pot.liquid->LocalPosition().y, 1, 1e-3f);
}

TEST_F(Storages, WorkersFindTheNearestFreeStorage) {
    InputStorage& first = Input({{kDirty}, 1}, {4, 0, 0});
    InputStorage& second = Input({{kDirty}, 1}, {-4, 0, 0});
    OutputStorage& output = Output({{kDirty}, 1});
    const StorageManager& manager = *StorageManager::Instance();
    // Both inputs stand 4 away from zero, and the one made first wins the tie.
    EXPECT_EQ(manager.GetClosestStorage(engine::kZero, true), &first);
    EXPECT_THAT(manager.GetStorages({}), testing::ElementsAre(&first, &second, &output));

    engine::SceneObject& worker = engine::SceneObject::Create("Worker");
    // With a rival assigned, the first input is no longer available to this worker, so the search
    // has to pass over it.
    first.AssignWorker(engine::SceneObject::Create("Rival"));
    const auto isFree = [&](Storage& storage) { return storage.IsAvailableForWorker(worker); };
    EXPECT_EQ(manager.GetClosestInputStorage(engine::kZero, isFree), &second);
    EXPECT_EQ(second.WorkerPositionByIndex(7), second.workerPoints[1]->Position());
    second.GetObject().SetActive(false);
    EXPECT_FALSE(manager.GetClosestInputStorage(engine::kZero, isFree));
}

TEST_F(Storages, ALauncherRestartsWithWhatWasLeft) {
    // Both runs use the same dataKey, which links the second launcher to what the first one left:
    // 10 launched less 3 taken gives 7. The capacity still comes from the authored count of 10.
    const auto start = [this]() -> OutputStorage& {
        OutputStorage& storage = Output({{kDirty}});
        Spawn<ResourceLauncher>([&](ResourceLauncher& launcher) {
            launcher.dataKey = "Basket";
            launcher.itemCount = 10;
            launcher.itemTemplate = Kind(kDirty).objectTemplate;
            launcher.storage = storage;
        });
        RunFor(1);
        return storage;
    };
    OutputStorage& before = start();
    for (int i = 0; i < 3; ++i) before.TakeLastItem();
    const OutputStorage& after = start();
    EXPECT_EQ(after.itemCount, 7);
    EXPECT_EQ(after.capacity, 10);
}

TEST_F(Storages, ASlotCreatorBuildsAFilledGridAndStripsIt) {
    OutputStorage& storage = Output({{kDirty}, 12});
    auto& creator = storage.GetObject().AddComponent<SlotCreator>();
    // A fractional size is cut down to a whole number: 2 by 3 by 2 makes 12 slots. Indices start
    // at 0, so the last slot is (1,2,1).
    creator.towerSizeByAmount = {2, 3, 2.9f};
    creator.dontDestroyCreatedItemsModel = true;
    creator.CreateTower();
    ASSERT_EQ(storage.items.size(), 12u);
    EXPECT_EQ(storage.slots.back()->GetObject().Name(), "Slot(1,2,1)");
    EXPECT_THAT(storage.slots.back()->LocalPosition(),
                support::IsNear(storage.items[0]->itemSize * engine::Vector3(1, 2, 1), 1e-3f));

    creator.RemoveModels();
    Step();
    EXPECT_EQ(LiveItems(), 0);
    EXPECT_EQ(storage.slots.back()->GetObject().Components().size(), 1u);
}

TEST_F(Storages, ListenersShowTheCountAndTheState) {
    OutputStorage& storage = Output({{kDirty}, 2});
    const auto count = storage.GetComponentInChildren<StorageCapacityListener>();
    Spawn<CapacityListenerActivityHandler>([&](auto& handler) { handler.capacityListeners = {count}; });
    engine::SceneObject& emptySign = engine::SceneObject::Create("Sign", false);
    Spawn<StorageStateListener>([&](StorageStateListener& listener) {
        listener.storage = storage;
        StorageActionPair& pair = listener.actionPairs.emplace_back();
        pair.state = StorageState::Empty;
        pair.effects.effects = {content::effects::Activate(listener, {emptySign})};
    });
    Step();
    EXPECT_TRUE(emptySign.ActiveSelf());
    // The first item moves the state from Empty to Idle, and leaving a state undoes its effect, so
    // the sign goes off again.
    Fill(storage, 1);
    EXPECT_FALSE(emptySign.ActiveSelf());
    EXPECT_EQ(count->amountText->Text(), "1/2");
    EXPECT_TRUE(count->GetObject().ActiveSelf());
    // At 2 of 2 the handler hides the count label, which was visible at 1 of 2.
    Fill(storage, 1);
    EXPECT_FALSE(count->GetObject().ActiveSelf());
}

TEST_F(Storages, ACheckoutsRequestsCountDownInTheirOwnBubbles) {
    InputStorage& counter = Input({{kDirty}});
    const auto& checkout = Spawn<CustomerCheckout>([&](CustomerCheckout& authored) {
        authored.pairs = {{{Kind(kDirty), 5, 5}, {counter, 6}}, {{Kind(kClean), 2, 4}, {counter, 6}}};
    });
    // The counter was created for kDirty alone. The checkout has added kClean to it from its own
    // pairs.
    EXPECT_TRUE(counter.IsEmpty() && counter.HasCurrency(Kind(kClean)));
    std::set<int> amounts;
    // Amounts are drawn from 2 to 4 with both ends included. If the three are equally likely, the
    // chance that 100 draws miss one of them is below 1e-16.
    for (int i = 0; i < 100; ++i) amounts.insert(checkout.CustomerRequest()[1].amount);
    EXPECT_THAT(amounts, testing::ElementsAre(2, 3, 4));

    auto& bubbles = Place(
        kAway, [](auto& o) -> auto& { return content::AddRequestBubbles(o); });
    const auto requests = checkout.CustomerRequest();
    bubbles.CreateRequests(requests, false);
    // The number is what has been delivered and not what remains: 5 less 2 shows as 3.
    bubbles.UpdateRequestAmount(Kind(kDirty), 2);
    bubbles.ShowRequest(Kind(kClean));
    const auto shown = bubbles.requestUis;
    EXPECT_EQ(shown[0]->amountText->Text(), "3");
    EXPECT_EQ(shown[1]->amountText->Text(), std::to_string(requests[1].amount));
    EXPECT_TRUE(!shown[0]->GetObject().ActiveSelf() && shown[1]->GetObject().ActiveSelf());
    EXPECT_THAT(shown[1]->GetTransform().LocalPosition(), IsAt(0, bubbles.offset, 0));

    bubbles.SendToObjectPool();
    Step(2);
    EXPECT_FALSE(bubbles.GetComponentInChildren<RequestUI>());
}

TEST_F(Storages, EveryOpeningEndsOnTheAuthoredPoseAndHidingPutsItAway) {
    for (const OpenerMethod method : {OpenerMethod::ScaleUp, OpenerMethod::ScaleUpDown, OpenerMethod::ScaleUpAtY,
                                      OpenerMethod::TransformUpRotate}) {
        engine::SceneObject& object = engine::SceneObject::Create("Machine", false);
        engine::SceneObject& extra = engine::SceneObject::Create("Extra", false);
        engine::Transform& pose = object.GetTransform();
        // Three different scales and a raised position make a swapped axis or a lost offset show
        // up in the final pose.
        pose.SetLocalPose({0, 2, 0}, engine::kIdentity, {1, 2, 3});
        int completed = 0;
        const auto count = [&] { ++completed; };

        ItemAnimation::ShowObjects(true, true, 0.3f, count, method, {}, {extra}, {object});
        Step(2);
        // Two steps in, the object must be visibly away from its authored pose, either squashed or
        // lifted, depending on the method.
        EXPECT_TRUE(pose.LocalScale().y < 1.9f || pose.LocalPosition().y > 2.1f);
        EXPECT_EQ(completed, 0);
        RunFor(1.5f);
        EXPECT_EQ(completed, 1);
        EXPECT_THAT(pose.LocalScale(), IsAt(1, 2, 3));
        EXPECT_THAT(pose.LocalPosition(), IsAt(0, 2, 0));
        EXPECT_EQ(extra.ActiveSelf(), method == OpenerMethod::TransformUpRotate);

        ItemAnimation::ShowObjects(false, true, 0.3f, count, method, {}, {}, {extra});
        ItemAnimation::ShowObjects(true, true, 0.3f, count, method, {}, {}, {object});
        // No time passes between the two calls above and this check, so exactly one of them has
        // reported completion straight away.
        EXPECT_EQ(completed, 2);
        ItemAnimation::HideObjects(true, true, 0.2f, count, {extra, object});
        RunFor(1);
        EXPECT_EQ(completed, 3);
        EXPECT_FALSE(object.ActiveSelf() || extra.ActiveSelf());
    }
}

}  // namespace
}  // namespace game
