/*
 * Checks the stack of items a character carries: collecting from and dropping into storages,
 * capacity, layouts, items still in flight, and the helpers that react to a stack's state. Stacks
 * are built away from the storages and moved onto them, since being there is what starts the
 * transfer. Items travel for a while before they land, so many checks count landed items and items
 * in the air apart.
 */
#include "content/flags.h"
#include "content/templates/effects.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/ui_rect.h"
#include "foundation/managers/game_manager.h"
#include "foundation/states/game_state_invoker.h"
#include "idle/economy/character_persist_data_helper.h"
#include "idle/economy/world_resource_item.h"
#include "idle/stacks/item_handlers.h"
#include "idle/stacks/stack_listeners.h"
#include "idle/stacks/trash_ui.h"
#include "idle/upgrades/upgrade_controller.h"
#include "shop/rewards/resource/resource_generator_reward_world.h"
#include "support/storage_test.h"

namespace game {
namespace {

using Movement = IdleStack::TowerMovements;
using Type = IdleStack::StackTypes;

class Stacks : public support::StorageTest {
protected:
    // ForceAddItem goes past the capacity, which lets tests overfill a stack. The half second
    // afterwards lets the items land, so ItemCount is complete on return.
    void Load(IdleStack& stack, int count, std::string_view id = kDirty) {
        for (int i = 0; i < count; ++i) stack.ForceAddItem(Item(id));
        RunFor(0.5f);
    }
    // Places a loose item in the world, outside any storage, for the item handlers to find.
    static WorldResourceItem& Drop(std::string_view id, engine::Vector3 position) {
        return *content::WorldItemTemplate(id).Instantiate(position).GetComponent<WorldResourceItem>();
    }
};

TEST_F(Stacks, CollectsAtItsPaceUntilFullAndDropsUntilTheStorageIs) {
    OutputStorage& source = Output({{kDirty}, 9});
    InputStorage& basket = Input({{kDirty}, 2}, {10, 0, 0});
    Fill(source, 5);
    IdleStack& stack = Stack({.currencies = {kDirty}, .capacity = 3, .isPlayers = true});

    Move(stack, engine::kZero);
    RunFor(0.35f);
    // Two of the five have left after 0.35 s: items go one at a time and not all on arrival.
    EXPECT_EQ(source.itemCount, 3);
    ASSERT_TRUE(RunUntil([&] { return stack.CurrentStackState() == StackStates::Full; }));
    // The stack reports Full while its third item is still in the air. Items in flight take up
    // room, or it would go on collecting and end above its capacity.
    EXPECT_EQ(stack.ItemCount(), 2);
    RunFor(1);
    EXPECT_EQ(source.itemCount, 2);
    EXPECT_TRUE(stack.maxMarker->ActiveSelf());
    EXPECT_GT(stack.maxMarker->GetTransform().Position().y, stack.allResItems.back()->GetTransform().Position().y);

    // Disabled, the stack drops nothing although it stands at the basket. Enabling it there is
    // enough; it need not leave and return. The basket holds two, so the third item stays in the
    // stack.
    stack.activityDisabled = true;
    Move(stack, {10, 0, 0});
    RunFor(1);
    EXPECT_TRUE(basket.IsEmpty());
    stack.activityDisabled = false;
    RunFor(2);
    EXPECT_EQ(basket.itemCount, 2);
    EXPECT_EQ(stack.ItemCount(), 1);
    EXPECT_FALSE(stack.maxMarker->ActiveSelf());
}

TEST_F(Stacks, MixedPilesGiveOnlyWhatItCarriesAndTakeOneOfEachKind) {
    OutputStorage& pile = Output({{kDirty, kClean}, 9});
    // The clean item goes in first, so the stack must look past a kind it does not carry to find
    // the dirty one.
    Fill(pile, 1, kClean);
    Fill(pile, 1, kDirty);
    IdleStack& stack = Stack({.currencies = {kDirty}, .capacity = 9});
    Move(stack, engine::kZero);
    RunFor(1);
    EXPECT_EQ(pile.itemCount, 1);

    stack.AddDifferentCurrency(Kind(kClean));
    // The stack is still standing at the pile, so during this half second it also picks up the
    // clean item that it may now carry. It then holds two dirty and one clean.
    Load(stack, 1);
    EXPECT_THAT(stack.ownedCurrencies, testing::ElementsAre(&Kind(kDirty), &Kind(kClean)));
    InputStorage& basket = Input({{kDirty, kClean}, 9}, {10, 0, 0});
    // Two drops take one of each kind and not two dirty ones. Clean is used up and leaves
    // ownedCurrencies; one dirty item remains.
    stack.DropResourceItem(basket);
    stack.DropResourceItem(basket);
    EXPECT_EQ(basket.InAirItemCount(), 2);
    EXPECT_THAT(stack.ownedCurrencies, testing::ElementsAre(&Kind(kDirty)));
}

TEST_F(Stacks, AnItemStillFlyingInNeverLandsAfterItWasTaken) {
    // Five ways to empty a stack, all tried on an item that has not landed. TakeAllItems must
    // include it, and DropItems is asked for 5 although there is just one.
    const std::function<void(IdleStack&)> takes[] = {
        [](IdleStack& stack) { EXPECT_EQ(stack.TakeAllItems().size(), 1u); },
        [](IdleStack& stack) { stack.ClearItemRefs(); },
        [](IdleStack& stack) { EXPECT_TRUE(stack.TakeLastItem(Kind(kDirty))); },
        [](IdleStack& stack) { stack.DropItems(stack.GetTransform(), Kind(kDirty), 5); },
        [](IdleStack& stack) { stack.EraseAllItems(); }};
    for (const auto& take : takes) {
        IdleStack& stack = Stack({.currencies = {kDirty}, .capacity = 1});
        stack.AddOneItem(Item());
        // Three frames are too few for the flight to end. If the landing still went through after
        // the take, the count would go back to 1.
        Step(3);
        take(stack);
        RunFor(0.5f);
        EXPECT_EQ(stack.ItemCount(), 0);
        EXPECT_EQ(stack.CurrentStackState(), StackStates::Empty);
    }
}

TEST_F(Stacks, EveryLayoutCarriesBeyondItsCapacityAndUnloadsFromTheMiddle) {
    const std::pair<Type, Movement> layouts[] = {
        {Type::SingleTower, Movement::Solid},     {Type::SingleTower, Movement::Lerp},
        {Type::SingleTower, Movement::Hinged},    {Type::SingleTower, Movement::Fixed},
        {Type::MultipleTower2D, Movement::Solid}, {Type::MultipleTower3D, Movement::Solid}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(fmt::format("{} {}", int(layout.first), int(layout.second)));
        IdleStack& stack = Stack({.currencies = {kDirty, kClean}, .capacity = 2}, [&](IdleStack& authored) {
            std::tie(authored.stackType, authored.towerMovement) = layout;
            authored.maxWidthItemAmount = authored.maxLengthItemAmount = 2;
            authored.canStackDifferentSizedItems = true;
        });
        Load(stack, 2);
        // Seven items at a capacity of 2, the clean ones on top of the dirty.
        Load(stack, 5, kClean);
        Move(stack, {3, 0, 0});
        // The dirty items were loaded first, so this takes one from beneath the others. The six
        // that are left must close ranks.
        stack.RemoveOneItem(Kind(kDirty));
        RunFor(2);

        ASSERT_EQ(stack.ItemCount(), 6);
        float below = 0;
        for (const auto& item : stack.allResItems) {
            const engine::Vector3 position = item->GetTransform().Position();
            // The tolerance of 0.6 leaves room for towers side by side and for swaying, yet shows
            // that the items followed the move to x = 3. Each must also lie clearly above the one
            // before it in the list.
            EXPECT_NEAR(position.x, 3, 0.6f);
            EXPECT_GT(position.y, below + 0.03f);
            below = position.y;
        }
    }
}

TEST_F(Stacks, CapacityFollowsUpgradesAndBoosts) {
    auto& stats = Place(
        kAway, [](auto& o) -> auto& { return content::upgrades::AddStats(o, "player"); });
    auto& upgrade = Place(
        kAway, [](auto& o) -> auto& { return content::upgrades::AddController(o, "player_capacity"); });
    IdleStack& upgraded = Stack({.currencies = {kDirty}, .stats = stats});
    const int before = upgraded.CollectCapacity();
    Load(upgraded, before);
    EXPECT_EQ(upgraded.CurrentStackState(), StackStates::Full);
    upgrade.ForceUpgrade();
    // The state is compared after ChangeStack, which takes in the new capacity. The same number of
    // items is then no longer Full, nor Empty, so it is Idle.
    upgraded.ChangeStack();
    EXPECT_GT(upgraded.CollectCapacity(), before);
    EXPECT_EQ(upgraded.CurrentStackState(), StackStates::Idle);

    // Runs once for a capacity from stats and once for a fixed one. The factor replaces the
    // previous one and does not build on it: 4 becomes 12 with 3, and 4 again with 1.
    for (IdleStack* stack : {&upgraded, &Stack({.currencies = {kDirty}, .capacity = 4})}) {
        const int plain = stack->CollectCapacity();
        stack->MultiplyCapacity(3);
        stack->ChangeStack();
        EXPECT_EQ(stack->CollectCapacity(), 3 * plain);
        stack->MultiplyCapacity(1);
        EXPECT_EQ(stack->CollectCapacity(), plain);
    }

    const IdleStack& grid = Stack({.currencies = {kDirty}, .capacity = 30}, [](IdleStack& authored) {
        authored.stackType = Type::MultipleTower2D;
        authored.maxHeightItemAmount = 5;
    });
    // The layout makes more children than the capacity of 30, so code must not take their number
    // for the capacity.
    EXPECT_EQ(grid.firstStackTransform->ChildCount(), 36);
}

TEST_F(Stacks, StartItemsAndItemsInFlightSurviveDeactivation) {
    IdleStack& stack = Stack({.currencies = {kDirty}, .capacity = 3},
                             [](IdleStack& authored) { authored.startResourceItems = {Item()}; });
    // One item is there from the start and the other is cut off in mid-flight by the deactivation.
    // It must count as landed when the stack comes back, neither lost nor left in the air for
    // good.
    stack.AddOneItem(Item());
    stack.GetObject().SetActive(false);
    RunFor(0.5f);
    stack.GetObject().SetActive(true);
    EXPECT_EQ(stack.ItemCount(), 2);
    EXPECT_EQ(stack.InAirItemCount(), 0);
}

TEST_F(Stacks, ItemsAreConservedOverARandomDay) {
    constexpr int kItems = 30;
    OutputStorage& source = Output({.currencies = {kDirty, kClean}, .capacity = kItems, .towers = {2, 2}});
    InputStorage& dirty = Input({{kDirty}, 4}, {5, 0, 0});
    InputStorage& mixed = Input({{kClean, kDirty}, 6}, {10, 0, 0});
    // i % 3 is 0 for every third item, so 10 are clean and 20 dirty.
    for (int i = 0; i < kItems; ++i) Fill(source, 1, i % 3 ? kDirty : kClean);
    IdleStack* const stacks[] = {&Stack({.currencies = {kDirty}, .capacity = 3}),
                                 &Stack({.currencies = {kDirty, kClean}, .capacity = 7})};

    int delivered = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        IdleStack& someone = *stacks[engine::Random::Range(0, 2)];
        const int luck = engine::Random::Range(0, 200);
        // One number decides the frame's event, and in most frames nothing happens. Values 0 to 5
        // send a stack to x = 0, 5 or 10, which are the source and the two baskets.
        if (luck < 6) Move(someone, {5.0f * (luck % 3), 0, 0});
        if (luck == 6) someone.MultiplyCapacity(engine::Random::Range(1, 3));
        // Toggles the whole object, so transfers can be cut off at any stage of the flight.
        if (luck == 7) someone.GetObject().SetActive(!someone.GetObject().ActiveSelf());
        // Takes an item out of a basket, dirty for odd values and mixed for even ones, and returns
        // it to the source. Without this the baskets would fill up and the traffic would end.
        if (luck >= 8 && luck < 14) {
            if (const auto item = (luck % 2 ? dirty : mixed).TakeFirstItem()) {
                source.StartRoutine(source.AddItem(item, 0.3f, ProduceMethod::JumpOut));
                ++delivered;
            }
        }
        Step();

        int total = 0;
        for (const Storage* storage : std::initializer_list<Storage*>{&source, &dirty, &mixed}) {
            // Items on their way count against the capacity, so room has to be reserved when an
            // item sets off and not when it lands.
            ASSERT_LE(storage->itemCount + storage->InAirItemCount(), storage->capacity);
            total += storage->itemCount + storage->InAirItemCount();
        }
        for (const IdleStack* stack : stacks) total += stack->ItemCount() + stack->InAirItemCount();
        // Checked after each frame, so an item that is lost or counted twice even for a moment is
        // caught, with the frame in the message.
        ASSERT_EQ(total, kItems) << "in frame " << frame;
    }
    // Guards against passing for lack of traffic: the sums would also hold if nothing moved.
    EXPECT_GT(delivered, 10);
}

TEST_F(Stacks, WorldItemsAreCreditedOrStackedWhileThereIsRoom) {
    Spawn<GameManager>();
    IdleStack& stack = Stack({.currencies = {kDirty}, .capacity = 2}, [](IdleStack& authored) {
        content::AddItemHandler(*authored.GetObject().Parent(), authored, {"gold", std::string(kDirty)});
    });
    auto& crate = Input({{kDirty}, 1}, {10, 0, 0});
    Spawn<StorageItemHandler>([&](StorageItemHandler& handler) {
        // The handler stands at x = 20 while its crate is at 10, so what it takes in ends up in a
        // storage elsewhere.
        handler.storage = crate;
        handler.interactableIdList = {std::string(kDirty)};
        handler.GetObject().SetLayer(content::layers::kSensor);
        handler.GetTransform().SetPosition({20, 0, 0});
        handler.GetObject().AddComponent<engine::SphereCollider>().SetTrigger(true);
        handler.GetObject().AddComponent<engine::Rigidbody>().isKinematic = true;
    });
    for (int i = 0; i < 3; ++i) {
        Drop(kDirty, engine::kZero);
        Drop(kDirty, {20, 0, 0});
    }
    // Read right away, because the gold item is gone once it has been credited.
    const int worth = Drop("gold", engine::kZero).item->Value();
    Drop("diamond", engine::kZero);

    Move(stack, engine::kZero);
    RunFor(2);
    EXPECT_EQ(stack.ItemCount(), 2);
    EXPECT_EQ(crate.itemCount, 1);
    EXPECT_EQ(Total("gold"), worth);
    EXPECT_EQ(Total("diamond"), 0);
    // Eight items were dropped: six dirty, one gold and one diamond. The gold turned into currency
    // and the other seven still exist, whether carried, stored or lying where they fell.
    EXPECT_EQ(LiveItems(), 7);
}

TEST_F(Stacks, TheGoldenCountWaitsWhileARewardIsSent) {
    // Starts at -1, so that a 0 proves the flag was actually raised with a count of zero.
    float golden = -1;
    const auto listener = GameStateInvoker::OnStateChanged.Add([&](const GameStateData& flag, bool, float value) {
        if (flag.gameState == &content::flags::Get("golden_items")) golden = value;
    });
    IdleStack& stack = Stack({.currencies = {kDirty, kClean}, .capacity = 9},
                             [](IdleStack& authored) { content::AddGoldenItemChecker(authored, {kClean}); });
    Load(stack, 3);
    EXPECT_EQ(golden, 0);
    // While a reward is being sent, the two clean items are stacked but the count is held back. It
    // is published as soon as the sending ends, with no frame in between.
    ResourceGeneratorRewardWorld::EarnStateChanged.Raise(true);
    Load(stack, 2, kClean);
    EXPECT_EQ(golden, 0);
    ResourceGeneratorRewardWorld::EarnStateChanged.Raise(false);
    EXPECT_EQ(golden, 2);
    // The event is static and the callback refers to a local variable, so it must be removed
    // before the test returns.
    GameStateInvoker::OnStateChanged.Remove(listener);
}

TEST_F(Stacks, EffectsFollowTheState) {
    IdleStack& stack = Stack({.currencies = {kDirty}, .capacity = 2});
    engine::SceneObject& sweat = engine::SceneObject::Create("Sweat");
    Spawn<StackerStateListener>([&](StackerStateListener& listener) {
        listener.idleStack = stack;
        StackStateEffectPair& pair = listener.pairs.emplace_back();
        pair.stackState = StackStates::Full;
        // The effect follows the state both ways: with one item of two Sweat has to be off, and
        // reaching Full turns it on.
        pair.effectsContainer.effects = {content::effects::Activate(listener, {sweat})};
    });
    Load(stack, 1);
    EXPECT_FALSE(sweat.ActiveSelf());
    Load(stack, 1);
    EXPECT_TRUE(sweat.ActiveSelf());
}

TEST_F(Stacks, TheTrashPanelSlidesInAndErasesEverything) {
    IdleStack& stack = Stack({.currencies = {kDirty}, .capacity = 9});
    auto& panel = Spawn<TrashUI>([&](TrashUI& authored) {
        authored.content = authored.GetObject().AddChild("Content").AddComponent<engine::UiRect>();
        authored.stacksToTrash = {stack};
    });
    Load(stack, 4);
    panel.Show();
    RunFor(0.5f);
    // Shown, the content sits at x = 0; hidden, it is shifted by its own width. The click both
    // empties the listed stacks and slides the panel out again.
    EXPECT_NEAR(panel.content->AnchoredPosition().x, 0, 1e-3f);

    panel.TrashClick();
    RunFor(1);
    EXPECT_NEAR(panel.content->AnchoredPosition().x, panel.content->Width(), 1e-3f);
    EXPECT_EQ(LiveItems(), 0);
}

}  // namespace
}  // namespace game
