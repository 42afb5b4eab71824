/*
 * Tries the two ways out of the cell, the lock that takes three keys and the pipe to the second
 * prison. At the lock, standing in the zone fills a bar, a full bar spends a key, and the third
 * try gets the player caught and returned. The tests put him at the lock and let time pass, so the
 * durations decide which stage is seen.
 */
#include "content/scenes/prison/floor_plan.h"
#include "engine/ui/label.h"
#include "foundation/bars/fill_bar_controller.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/idle_references.h"
#include "presentation/panels/info_panel.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/escape/escape_indicators.h"
#include "prison/escape/gravelock_controller.h"
#include "support/cell_test.h"

namespace game {
namespace {

namespace plan = content::plan;

class WaysOutTest : public support::CellTest {
protected:
    static GravelockController& Lock() { return *engine::FindComponent<GravelockController>(); }
    static std::string Count() { return Lock().gravelockIndicator->valueText->Text(); }

    void GoToLockWith(int keys) {
        // The keys are added to those he already holds, so passing 0 merely takes him back to the
        // lock.
        IdleInventory::EarnCurrency(keys, IdleInventory::References().keyCurrency);
        PutPlayerAt(plan::kLockPicking.position);
    }
};

TEST_F(WaysOutTest, TwoKeysAreSpentAndTheThirdBringsThePlayerBackToHisCell) {
    const int day = Record().DayCount();
    GoToLockWith(3);
    // Enough for two bars but not for a third, so two of the three keys are gone.
    RunFor(6.3f);
    EXPECT_EQ(IdleInventory::TotalKey(), 1);
    EXPECT_EQ(Record().EscapeSpentKeyAmount(), 2);

    RunFor(2.5f);
    EXPECT_TRUE(Lock().caughtActivityPack.IsActive());
    EXPECT_TRUE(Player().IsMovementDisabled());
    // He is caught during the third try and keeps that key, so the count stays at two.
    EXPECT_EQ(Count(), "2/3");

    ASSERT_TRUE(RunUntil([] { return Player().PlayerRoomState() == RoomPartType::Room; }, 15));
    RunFor(3);
    EXPECT_FALSE(Player().IsMovementDisabled()) << Player().LogString();
    // Being caught resets the progress at the lock to 0/3. The two keys remain spent, and the day
    // does not advance.
    EXPECT_EQ(Count(), "0/3");
    EXPECT_EQ(IdleInventory::TotalKey(), 1);
    EXPECT_EQ(Record().SpentKeyAmount(), 2);
    EXPECT_EQ(Record().DayCount(), day);
    EXPECT_TRUE(Lock().zoneActivityPack.IsActive());
}

TEST_F(WaysOutTest, LeavingLosesTheBarButNotTheKeyAndTheLastKeyHidesTheZone) {
    GoToLockWith(1);
    RunFor(2);
    // He is not locked in place while the bar fills, which is what lets him walk away.
    EXPECT_GT(Lock().fillBarController->FillAmount(), 0.5f);
    EXPECT_FALSE(Player().IsMovementDisabled());
    Walk(engine::kForward, 2);
    RunFor(2);
    EXPECT_EQ(Lock().fillBarController->FillAmount(), 0);
    EXPECT_EQ(IdleInventory::TotalKey(), 1);

    GoToLockWith(0);
    // The bar starts from empty again and needs the whole time; the 2 seconds from before do not
    // count.
    RunFor(3.5f);
    EXPECT_EQ(Count(), "1/3");
    // That was his last key, so there is nothing left to offer and the zone goes away.
    EXPECT_FALSE(Lock().zoneActivityPack.IsActive());
    EXPECT_FALSE(Lock().progressActivityPack.IsActive());
}

TEST_F(WaysOutTest, ByDayTheDoorOnlyGivesAHint) {
    DayCycleManager::Instance()->SetDay(true, false, false);
    // He brings all three keys, so the time of day is the one thing that stops him.
    GoToLockWith(3);
    RunFor(1);
    EXPECT_TRUE(InfoPanel::IsShowing());
    EXPECT_FALSE(Lock().progressActivityPack.IsActive());
}

TEST_F(WaysOutTest, ThePipeLeadsToTheSecondPrison) {
    Walk({-1, 0, 0}, 1.8f);
    RunFor(1.5f);
    PutPlayerAt(plan::Pipe().mouth - engine::Vector3(0.45f, 0, 0));
    // Walks in steps of 0.05 seconds and stops as soon as the pipe takes over; 200 steps limit the
    // attempt to 10 seconds.
    for (int step = 0; step < 200 && !Player().movementDisabled; ++step) Walk({-1, 0, 0}, 0.05f);
    EXPECT_NEAR(Player().GetTransform().Position().y, plan::kTunnelFloorY, 0.1f);

    ASSERT_TRUE(
        RunUntil([] { return SceneLoader::CurrentSceneType() == SceneType::Dig2 && SceneLoader::IsLevelLoaded(); }));
    RunFor(3);
    EXPECT_EQ(Player().PlayerRoomState(), RoomPartType::Room);
    EXPECT_EQ(LiveCamera(), "CellCamera");
}

}  // namespace
}  // namespace game
