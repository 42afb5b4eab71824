/*
 * Puts guards in chosen places and checks what they do on seeing the player, on being sent to a
 * cell, shaft or escape door, and on meeting each other. Orders are given by direct calls, and the
 * outcome is read from their position, speed and behaviour, the player's money and the catch
 * events of PrisonLevelController. Most checks depend on whether it is day or night, so a test
 * sets that first. Waits end on a condition with a time limit where the walking time is not exact.
 */
#include "content/characters/prison_npc.h"
#include "foundation/settings/game_settings.h"
#include "idle/economy/idle_inventory.h"
#include "presentation/animation/animation_events_asset.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/npc/base_npc.h"
#include "prison/npc/guard_brain.h"
#include "prison/npc/prison_interactable_object.h"
#include "prison/npc/searchers.h"
#include "prison/npc/vision_trigger.h"
#include "prison/rooms/prison_room.h"
#include "support/prison_life_test.h"

namespace game {
namespace {

using engine::Vector3;
using support::IsNear;
using enum BehaviourAnimationType;

// The guards come from the running level, so Guard and PostWatch need Begin to have been called
// before.
class GuardTest : public support::PrisonLifeTest {
protected:
    static GuardBrain& Guard(size_t index = 0) { return *Level().activeGuards.at(index); }

    /// The first guard stands still and looks along the corridor. The others are away.
    static void PostWatch() {
        // The first guard is sent away with the rest and then pinned again in the corridor. His
        // heading of -90 makes him look towards smaller x. An interval of 1 second and a loss of 5
        // out of 100 keep the sums below easy to follow.
        for (const auto& guard : Level().activeGuards) Pin(*guard, {-40, 0, 24});
        Pin(Guard(), kCorridor, -90);
        Guard().visionTrigger->interval = 1;
        GameSettings::Current()->playerSettings.dropMoneyOnSeen = 5;
        IdleInventory::EarnMoney(100);
    }

    // Both places are 2 from the guard along x, so they differ in direction and not in distance.
    static constexpr Vector3 kBehind = kCorridor + Vector3(2, 0, 0);
    static constexpr Vector3 kInSight = kCorridor - Vector3(2, 0, 0);
};

TEST_F(GuardTest, TakesMoneyOnceOnSightAndThenAtIntervals) {
    Begin(false);
    PostWatch();
    Player().agent->Warp(kInSight);
    RunFor(0.5f);
    DayCycleManager::Instance()->ClickDayState(false);
    ASSERT_TRUE(RunUntil([] { return Persist().IsNight(); }, 20));
    // The player has been in view since the day. Three seconds of night cost him nothing, because
    // the loss begins with coming into sight at night.
    RunFor(3);
    EXPECT_EQ(IdleInventory::TotalMoney(), 100) << "he came into sight by day";

    // He has to leave the guard's view first, so that the next warp counts as coming into sight.
    Player().agent->Warp(kBehind);
    RunFor(0.5f);
    EXPECT_EQ(IdleInventory::TotalMoney(), 100) << "behind his back";

    Player().agent->Warp(kInSight);
    RunFor(0.5f);
    EXPECT_EQ(IdleInventory::TotalMoney(), 95);
    RunFor(2);
    // Half a second after the sighting one loss has been taken. Another 2 seconds bring two more
    // at intervals of 1, so 100 - 3 * 5 = 85.
    EXPECT_EQ(IdleInventory::TotalMoney(), 85);

    Player().agent->Warp(kBehind);
    // Out of sight the intervals must stop as well, not just the first loss.
    RunFor(2);
    EXPECT_EQ(IdleInventory::TotalMoney(), 85);
}

TEST_F(GuardTest, LooksIntoTheCellInAHurryAndThenPatrolsAgain) {
    Begin(true);
    int scares = 0, catches = 0;
    PrisonLevelController::OnGuardAlmostCaughtPlayerEnd.Add([&] { ++scares; });
    PrisonLevelController::OnGuardCaughtPlayer.Add([&] { ++catches; });

    Guard().CheckPrisonRoom(*Level().GetCurrentRoom()->guardCheckPoint);
    EXPECT_FLOAT_EQ(Guard().agent->speed, 2 * Guard().defaultAgentSpeed);
    // Taken now, since the guard goes on to another object after the check and his own reference
    // then changes.
    const Vector3 bars = Guard().myInteractableObject->snapPoint->Position();
    // The day that follows breaks off a check that takes longer.
    ASSERT_TRUE(RunUntil([&] { return scares == 1; }, 6));
    EXPECT_THAT(Guard().GetTransform().Position(), IsNear(bars, 0.1f));

    // The ending of the check needs a moment to send him back to his round, with his usual speed
    // restored.
    Step(2);
    EXPECT_EQ(Guard().CurrentBehaviour(), Thinking);
    EXPECT_FLOAT_EQ(Guard().agent->speed, Guard().defaultAgentSpeed);
    EXPECT_EQ(catches, 0);
}

TEST_F(GuardTest, CatchesThePlayerOnceOnReachingTheShaftOrComingAlongTheTunnel) {
    Begin(true);
    std::vector<Vector3> catches;
    // The listeners already present are removed, so a catch is merely recorded here. Their
    // reaction could otherwise interfere with sending him out a second time.
    PrisonLevelController::OnGuardCaughtPlayer.Clear();
    PrisonLevelController::OnGuardCaughtPlayer.Add([&] { catches.push_back(Guard().GetTransform().Position()); });

    const auto room = Level().GetCurrentRoom();
    const auto shaft = room->GetInteractableObject(CheckInsideOfMine);
    Guard().CheckPrisonRoomMine(*room->guardCheckPoint, shaft);
    RunFor(7);
    // Seven seconds are enough for a repeated report to show. The count is asserted because the
    // next line reads the first entry.
    ASSERT_EQ(catches.size(), 1u);
    EXPECT_THAT(catches[0], IsNear(shaft->navmeshPoint->Position(), 0.6f));

    auto& inTunnel = Spawn<PrisonInteractableObject>();
    content::PlaceSpot(inTunnel, {"CheckPlayer", {-20, content::plan::kTunnelFloorY, content::plan::kDigZ}, {}});
    // Without a snap point the spot is judged by its navmesh point, 6 along x from where the guard
    // is made to start.
    inTunnel.snapPoint = nullptr;
    engine::Transform& start = inTunnel.CreatePoint("Start");
    start.SetPosition(inTunnel.navmeshPoint->Position() + Vector3(6, 0, 0));
    // The same order works with a start in the tunnel instead of the cell's check point, and must
    // yield a catch of its own.
    Guard().CheckPrisonRoomMine(start, inTunnel);
    RunFor(3);
    ASSERT_EQ(catches.size(), 2u);
    EXPECT_THAT(catches[1], IsNear(inTunnel.navmeshPoint->Position(), 0.6f));
}

TEST_F(GuardTest, ComesToTheEscapeDoorFromNearbyWithoutReportingACatch) {
    Begin(true);
    int reports = 0;
    PrisonLevelController::OnGuardCaughtPlayer.Add([&] { ++reports; });
    PrisonLevelController::OnGuardAlmostCaughtPlayerEnd.Add([&] { ++reports; });

    // Gives him a check to break off: the call to the door must replace it, and it must not report
    // anything later.
    Guard().CheckPrisonRoom(*Level().GetCurrentRoom()->guardCheckPoint);
    Guard().WarpAgent({-40, 0, 16});
    Guard().CheckOutside();
    // He was put far away, yet stands at the spawn point with no time passed, so CheckOutside
    // moves him there itself and he walks just the last stretch.
    EXPECT_THAT(Guard().GetTransform().Position(), IsNear(Level().guardEscapeSpawnPoint->Position(), 0.2f));
    const Vector3 door = Level().guardOutsideCheckInteractable->snapPoint->Position();
    EXPECT_TRUE(RunUntil([&] { return engine::Distance(Guard().GetTransform().Position(), door) < 0.1f; }, 4));
    // Eight more seconds leave room for a late report from either the cell check or the door.
    RunFor(8);
    EXPECT_EQ(reports, 0);
}

TEST_F(GuardTest, PairsOnlyByDayWithSomebodyWhoLetsHim) {
    Begin(false);
    struct Case {
        const char *own, *other;
        bool isNight, isDusk, pairs;
    };
    // The first row is the one that pairs, and each other row changes one thing in it: night,
    // dusk, a first guard with no shove in his set, or a partner whose set does not let him.
    for (const Case& test : {Case{"shove", "stroll", false, false, true},
                             {"shove", "stroll", true, false, false},
                             {"shove", "stroll", false, true, false},
                             {"stroll", "stroll", false, false, false},
                             {"shove", "follow", false, false, false}}) {
        SCOPED_TRACE(testing::Message() << test.own << ' ' << test.other << ' ' << test.isNight << test.isDusk);
        Persist().SetIsNight(test.isNight);
        Persist().SetIsGonnaBeNight(test.isDusk);
        Guard(0).animationEventsAsset = content::EventSet(test.own);
        Guard(1).animationEventsAsset = content::EventSet(test.other);
        for (const size_t index : {0, 1}) {
            // Clears what the pass before has started. The two are also set 4 apart, so that they
            // do not meet before the flags and event sets are in place.
            Guard(index).SetBehaviour(Thinking, false);
            Guard(index).WarpAgent(kCorridor + Vector3(4.0f * static_cast<float>(index), 0, 0));
        }
        RunFor(0.1f);

        // Placed by where the first guard stands and looks now, as he may have moved or turned:
        // 0.7 straight ahead of him.
        Guard(1).WarpAgent(Guard(0).GetTransform().Position() + Guard(0).GetTransform().Forward() * 0.7f);
        RunFor(0.1f);
        EXPECT_EQ(Guard(0).CurrentBehaviour(), test.pairs ? Push : Thinking);
        EXPECT_EQ(Guard(1).CurrentBehaviour(), test.pairs ? GetPushed : Thinking);
    }
}

TEST_F(GuardTest, InTheSecondPrisonGuardsKeepPatrollingWhileExtrasTurnIn) {
    Begin(false);
    GoTo(SceneType::Dig2);
    RunFor(3);
    const auto extrasInYard = [] {
        return std::ranges::count_if(engine::FindComponents<DayBasedNpc>(), [](const auto& extra) {
            // Larger z than the cell front means outside the cells. The position is that of the
            // extra's parent, not of the extra himself.
            return extra->parent->Position().z > content::plan::kCellFrontZ;
        });
    };
    ASSERT_EQ(SceneLoader::CurrentSceneType(), SceneType::Dig2);
    EXPECT_GT(extrasInYard(), 0);

    DayCycleManager::Instance()->ClickDayState(false);
    EXPECT_TRUE(RunUntil([&] { return extrasInYard() == 0; }, 60));
    for (const auto& guard : Level().activeGuards) {
        // Read when this guard's turn comes, so he has to choose a new spot after that, with the
        // night already well advanced.
        const auto spot = guard->myInteractableObject;
        EXPECT_TRUE(RunUntil([&] { return guard->myInteractableObject != spot; }, 45)) << guard->LogName();
    }
}

}  // namespace
}  // namespace game
