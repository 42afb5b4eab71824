/*
 * Plays the laundry of work_room.h through the stick and the buttons, as a user would, and checks
 * the outcome in garments, money and saved data. The fixture boots the game with a few lasting
 * managers, and its helpers walk, carry, collect, hire and upgrade. One test follows a fixed story
 * with two restarts, the other wanders at random and balances the books after each frame of
 * walking or waiting. The helpers assert inside themselves, which ends only the helper, so callers
 * that must not go on wrap them in ASSERT_NO_FATAL_FAILURE.
 */
#include "work_room.h"

#include "content/art/ui_kit.h"
#include "content/economy/definitions.h"
#include "content/economy/economy.h"
#include "content/flags.h"
#include "content/scenes/level_data.h"
#include "content/screens/hud.h"
#include "content/templates/feedback.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/window/window.h"
#include "foundation/managers/input_manager.h"
#include "idle/economy/character_item.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/idle_persist_data.h"
#include "idle/economy/idle_references.h"
#include "idle/upgrades/upgrade_controller.h"
#include "idle/upgrades/upgrade_panel.h"
#include "idle/views/ui_idle_view.h"
#include "idle/workers/worker_ai.h"
#include "presentation/audio/feedback_manager.h"
#include "presentation/ui/panel_manager.h"
#include "support/boot_test.h"

namespace {

using namespace game;
using namespace work_room;

class WorkRoomTest : public support::BootTest {
protected:
    void SetUp() override {
        // An empty level to go to, so that Restart can leave the laundry and have it built anew on
        // the way back.
        RegisterLevel(SceneType::Dig, [](Level&) {});
        RegisterLevel(SceneType::Laundry, Furnish);
        SetResident(AddManagers);
        Boot();
        GoTo(SceneType::Laundry);
    }

    /// No quests, tutorials or ads: the room is all that happens.
    static void AddManagers(engine::Scene& scene) {
        SceneObject& input = AddLastingRoot(scene, "Input");
        input.AddComponent<InputManager>().joystick = kit::Joystick(kit::ScreenCanvas(input, sorting::kJoystick));
        SceneObject& panels = AddLastingRoot(scene, "PanelManager");
        panels.AddComponent<PanelManager>().anyPanelOpenInvoker = flags::AddInvoker(panels, "any_panel_open");
        AddSoundManager(AddLastingRoot(scene, "SoundManager"));
        AddLastingRoot(scene, "FeedbackManager").AddComponent<FeedbackManager>();
        AddParticleManager(AddLastingRoot(scene, "ParticleManager"));
        AddEconomy(AddLastingRoot(scene, "Economy"));
        AddHud(AddLastingRoot(scene, "Hud"));
        AddLevelData(AddLastingRoot(scene, "LevelData"));
    }

    static void AddEconomy(SceneObject& root) {
        BuildEconomy(root);
        // The test's own buildings have to be added to the references each time the economy is
        // built, hence also after a restart.
        for (const auto& item : Items()) root.GetComponent<IdleReferences>()->buildings.push_back(item);
    }

    static void AddHud(SceneObject& root) { upgrade_screens::AddUpgrades(BuildHud(root)); }

    /// The economy, its screens and the room begin again with nothing but what has reached the disk.
    void Restart() {
        // Leaves the room first, so that its objects are gone before the economy and the screens
        // they work with are destroyed.
        GoTo(SceneType::Dig);
        engine::Destroy(*SceneObject::Find("Hud"));
        engine::Destroy(IdleInventory::Instance()->GetObject());
        // Gives the destroyed objects a frame to go before new ones of the same kind are built.
        Step();
        // Has to happen before the economy is built, or that would start from the data still held
        // in memory.
        GetDataFolder().Reopen();
        Build("Economy", AddEconomy);
        Build("Hud", AddHud);
        GoTo(SceneType::Laundry);
    }

    /// Steers straight to an object and lets go of the stick.
    void WalkTo(
        const engine::Component& goal, const std::function<void()>& eachFrame = [] {}) {
        // Worked out anew at each call, so it serves both as the direction for the stick and as
        // the distance left, even if the goal moves.
        const auto way = [&] {
            const Vector3 offset = goal.GetTransform().Position() - room.player->GetTransform().Position();
            // The camera looks along -Z, and the stick goes by the screen.
            return -Vector2(offset.x, offset.z);
        };
        // Ends within 0.25 of the goal or after 600 frames, so a blocked path cannot hang the
        // test.
        for (int frame = 0; frame < 600 && engine::Length(way()) > 0.25f; ++frame) {
            ASSERT_TRUE(HoldStick(engine::Normalized(way())));
            Step();
            eachFrame();
        }
        ReleaseStick();
        // Wider than the 0.25 of the loop, to allow for some drift after the stick is released. A
        // walk that ran out of frames farther away fails here.
        ASSERT_LT(engine::Length(way()), 0.5f) << "on the way to " << goal.LogName();
    }

    void CarryOneLoadToTheCounter() {
        IdleStack& stack = *room.player->stacker;
        // One armful may be too little to start the washer, so the trip is repeated until it works
        // or has something ready. If it already does, the chute is skipped.
        while (!room.washer->IsWorking() && !room.washer->outputStorage->HasItem()) {
            ASSERT_NO_FATAL_FAILURE(WalkTo(*room.chute->outputStorage));
            // The smaller of the two limits. If the washer took 6 and the arms 4, waiting for 6
            // would never end, so it waits for 4.
            const int wanted = std::min(room.washer->inputCapacity, stack.CollectCapacity());
            ASSERT_TRUE(RunUntil([&] { return stack.ItemCount() >= wanted; }));
            Shot("carrying");
            ASSERT_NO_FATAL_FAILURE(WalkTo(*room.washer->inputStorage));
            RunFor(1);
        }
        Shot("washing");
        // True from the first finished garment on. The second spent at the pile afterwards lets
        // the player pick up what is there.
        ASSERT_TRUE(RunUntil([] { return room.washer->outputStorage->HasItem(); }));
        WalkTo(*room.washer->outputStorage);
        RunFor(1);
        WalkTo(*room.counter);
        RunFor(1.5f);
    }

    void CollectTakings() {
        // Coins are picked up over time while the player stands at the till, so arriving is not
        // enough.
        WalkTo(*room.till);
        RunFor(3);
    }

    /// Stands on the hire spot, taps the button of its popup and closes that. The worker may be too dear.
    void TryToHire() {
        ASSERT_NO_FATAL_FAILURE(WalkTo(*room.hireSpot));
        ASSERT_TRUE(RunUntil([] { return room.hirePopup->IsShowing(); }));
        RunFor(0.5f);
        Shot("hiring");
        const auto& button = *room.hirePopup->GetComponentInChildren<CharacterHireView>()->buyButton;
        // A button that cannot be pressed is passed over without failing, so callers find out from
        // the headcount or the money whether someone was hired.
        if (button.Interactable()) Tap(button);
        Close(*room.hirePopup);
    }

    /// Opens the upgrades, swipes down the list to the carrying capacity and taps its price.
    void TryToUpgradeCapacity() {
        Tap(*SceneObject::Find("UpgradeButtonFace"));
        RunFor(1);
        const auto row = SceneObject::Find("player_capacity");
        const SceneObject& button = row->GetTransform().Find("Action/Buy")->GetObject();
        // Swipes only until the button can be touched, and at most five times, each 120 along the
        // screen's y.
        for (int swipe = 0; swipe < 5 && !engine::ui::TouchPointOf(button); ++swipe) {
            Drag({200, 400}, {200, 520}, 30);
            RunFor(1);
        }
        Shot("upgrades");
        // Taps without looking at the price. Callers see to it beforehand that there is enough
        // money.
        Tap(button);
        Close(*row->GetComponentInParent<UpgradePanel>());
    }

    void Close(Popup& popup) {
        Tap(*popup.closeButton);
        RunFor(0.5f);
    }

    static std::vector<Ref<WorkerAI>> Workers() { return engine::FindComponents<WorkerAI>(); }

    /// Set SHOTS to a folder to see the room.
    void Shot(std::string_view name) {
        const char* folder = std::getenv("SHOTS");
        if (!folder) return;
        // The window is made for the first picture and then kept, so a run without SHOTS opens
        // none.
        if (!_window) _window.emplace(engine::WindowOptions{.offscreen = true});
        _window->GetGraphics().Capture().SavePng(fmt::format("{}/work_room_{}.png", folder, name));
    }

    /// Of the next level, as it is tuned; 0 at the last.
    static int CapacityPrice() {
        // Includes inactive objects, since the row has to be found while the upgrade panel is
        // closed as well.
        for (const auto& upgrade : engine::FindComponents<UpgradeController>(engine::Inactive::Include)) {
            if (upgrade->GetObject().Name() != "player_capacity") continue;
            upgrade->LoadData();
            if (const auto costs = upgrade->Costs()) return static_cast<int>(costs->values.at(0).amount);
        }
        return 0;
    }

    static int Money() { return IdleInventory::TotalMoney(); }
    // Money already put into the table. It has left the player's purse but still belongs in the
    // sum of what was earned.
    static int Paid() { return room.table->persistData->cost.paidAmount; }

private:
    std::optional<engine::Window> _window;
};

TEST_F(WorkRoomTest, ThePlayerEarnsBuysAndHiresAndFindsAllOfItAfterARestart) {
    ASSERT_EQ(Money(), 0);
    ASSERT_NO_FATAL_FAILURE(CarryOneLoadToTheCounter());
    ASSERT_TRUE(RunUntil([] { return room.sold == 3; }));
    Shot("counter");
    CollectTakings();
    // Three garments at 25 make 75, half the price of the table.
    ASSERT_EQ(Money(), 3 * kGarmentPrice);

    // Too little for the table: it all goes in, and the player is still standing there when the game ends.
    WalkTo(*room.table->dropZone);
    // All 75 go into the table, which leaves 75 of 150 to pay. The checks after the restart expect
    // just this split.
    ASSERT_TRUE(RunUntil([] { return Money() == 0; }));
    RunFor(0.2f);
    Shot("paying");
    Restart();
    EXPECT_EQ(Paid(), 3 * kGarmentPrice);
    EXPECT_EQ(room.table->GetRemainingAmount(), kTablePrice - 3 * kGarmentPrice);
    EXPECT_FALSE(room.table->isUnlocked);

    // Twenty trips are the limit, so an economy that has stalled ends the loop instead of hanging
    // it.
    const auto workUntilThereIs = [&](int money) {
        for (int trip = 0; trip < 20 && Money() < money; ++trip) {
            ASSERT_NO_FATAL_FAILURE(CarryOneLoadToTheCounter());
            RunFor(3);
            CollectTakings();
        }
    };
    // Asks for the full 150 although 75 are paid already. The table takes only the other 75, and
    // the rest covers one capacity upgrade and one worker.
    workUntilThereIs(kTablePrice + CapacityPrice() + definitions::Worker().cost.amount);
    WalkTo(*room.table->dropZone);
    ASSERT_TRUE(RunUntil([] { return room.table->CurrentBuildingState() == BuildingState::Idle; }));

    const int carried = room.player->stacker->CollectCapacity();
    const int beforeUpgrade = Money();
    // Read before the purchase, because afterwards the same call gives the price of the following
    // level.
    const int price = CapacityPrice();
    ASSERT_NO_FATAL_FAILURE(TryToUpgradeCapacity());
    const int upgraded = room.player->stacker->CollectCapacity();
    EXPECT_GT(upgraded, carried);
    EXPECT_EQ(Money(), beforeUpgrade - price);

    ASSERT_NO_FATAL_FAILURE(TryToHire());
    ASSERT_EQ(Workers().size(), 1u);
    EXPECT_EQ(Money(), beforeUpgrade - price - definitions::Worker().cost.amount);
    CollectTakings();
    const int soldByHand = room.sold;
    // The player gets no input during this wait.
    EXPECT_TRUE(RunUntil([&] { return room.sold >= soldByHand + 6; }, 120)) << "the worker alone";

    CollectTakings();
    // Steps away from the till before the money is read, to keep further coins from changing the
    // sum ahead of the restart.
    WalkTo(*room.table->inputStorage);
    Shot("worker");
    RunFor(3);
    const int money = Money();
    Restart();
    EXPECT_EQ(Money(), money);
    EXPECT_TRUE(room.table->isUnlocked);
    EXPECT_TRUE(room.table->inputStorage->GetObject().ActiveInHierarchy());
    EXPECT_EQ(room.player->stacker->CollectCapacity(), upgraded);
    EXPECT_EQ(Workers().size(), 1u);
}

// Sends the player between random stops for 400 seconds of game time and keeps two books: each
// garment produced is either held somewhere or sold, and no more money turns up than the sales
// brought in.
TEST_F(WorkRoomTest, ALongRandomRunLosesNoGarmentAndNoMoney) {
    const std::vector<Ref<Storage>> storages{room.chute->outputStorage,  room.washer->inputStorage,
                                             room.washer->outputStorage, room.table->inputStorage,
                                             room.table->outputStorage,  room.counter};
    int spentOnPeople = 0;
    const auto earned = [] { return room.sold * kGarmentPrice; };
    const auto held = [&] {
        // A garment being ironed lies in neither pile of the table, so it is counted on its own.
        int count = room.table->CurrentItem() ? 1 : 0;
        for (const Ref<Storage>& storage : storages) {
            EXPECT_EQ(storage->itemCount, std::ssize(storage->items));
            // Items in flight use up room as well. Counting only those that have landed would let
            // a pile be promised more than it holds.
            EXPECT_LE(storage->itemCount + storage->InAirItemCount(), storage->capacity) << storage->LogName();
            count += storage->itemCount + storage->InAirItemCount();
        }
        for (const Ref<IdleStack>& stack : engine::FindComponents<IdleStack>()) {
            EXPECT_EQ(stack->ItemCount(), std::ssize(stack->allResItems));
            count += stack->ItemCount() + stack->InAirItemCount();
        }
        return count;
    };
    const auto audit = [&] {
        // Stops after the first failure, or the same broken sum would be reported again on each
        // later frame.
        if (HasFailure()) return;
        // A garment flying to the chute's pile is held but not yet produced, so it is added on the
        // right. With 10 landed, 1 in flight and 4 sold, 7 are held: 7 + 4 = 10 + 1.
        EXPECT_EQ(held() + room.sold, room.produced + room.chute->outputStorage->InAirItemCount());
        // Not an equality while the room is running, since coins in the till or in the air are
        // earned but not yet on hand.
        EXPECT_LE(Money() + Paid() + spentOnPeople, earned());
        EXPECT_LE(Paid(), kTablePrice);
    };

    std::vector<Ref<engine::Component>> stops(storages.begin(), storages.end());
    // Six piles, the till and the table's drop zone, each as likely as the others.
    stops.insert(stops.end(), {room.till, room.table->dropZone});
    while (engine::Time::Now() < 400 && !HasFailure()) {
        WalkTo(*stops[engine::Random::Range(0, static_cast<int>(stops.size()))], audit);
        for (int frames = engine::Random::Range(0, 70); frames > 0; --frames) {
            Step();
            audit();
        }

        // The books go by the asking prices, so that a wrong charge shows in the sum.
        const auto hires = IdleInventory::GetCharacterData(definitions::Worker());
        // All conditions are checked before the popup is opened, so that the price is booked only
        // when the hire can go through.
        if (const int price = hires->Price(); room.table->isUnlocked && !hires->IsMax() && hires->CanBuy()) {
            ASSERT_NO_FATAL_FAILURE(TryToHire());
            spentOnPeople += price;
        }
        // A price of 0 means that the last level is reached. Upgrades wait for the first worker,
        // so that they don't use up the money for hiring.
        if (const int price = CapacityPrice(); !Workers().empty() && price > 0 && price <= Money()) {
            ASSERT_NO_FATAL_FAILURE(TryToUpgradeCapacity());
            spentOnPeople += price;
        }

        auto objects = engine::FindComponents<ResourceItem>();
        // Coins are ResourceItems too, and held() is meant to count garments, so they are taken
        // out before the comparison.
        std::erase_if(objects, [](const Ref<ResourceItem>& item) { return item->currency->id == kMoney; });
        ASSERT_EQ(std::ssize(objects), held()) << "a garment lies about, or a pile counts one that is gone";
    }

    // Close the counter, so that the last coins can arrive.
    room.counter->GetObject().SetActive(false);
    RunFor(15);
    CollectTakings();
    // A player with full arms leaves the coins where they are.
    EXPECT_EQ(Money() + Paid() + spentOnPeople + room.till->itemCount * kGarmentPrice, earned());
    // The sums would balance in a room where nothing happens, so the run must also have sold and
    // hired.
    EXPECT_GT(room.sold, 50);
    EXPECT_FALSE(Workers().empty());
}

}  // namespace
