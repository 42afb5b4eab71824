/*
 * Checks the rats of the mine: when a broken block brings one, how it runs and scares the player,
 * and how the runner rat behaves by day and night. A broken block goes to the spawn handler, which
 * decides by chance, spacing and the mine flag, and raises an event when a rat is due.
 */
#include "digging/rats/rat.h"
#include "digging/rats/rat_spawner.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "support/dig_site_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RatsTest : public support::DigSiteTest {
protected:
    void SetChance(int ratio, int spacing) {
        Remote().ratSpawnData.ratio = ratio;
        Remote().ratSpawnData.repetitiveFixCount = spacing;
        SetFlag("in_mine", true);
    }

    /// Which of this many breaks of the block bring a rat, counted from 1.
    static std::vector<int> RatsFrom(Block& block, int breaks) {
        // The count is raised before each break, so the listener records breaks from 1. It
        // captures locals by reference and must be removed before they go out of scope.
        std::vector<int> lucky;
        int count = 0;
        const auto listener = RatSpawnHandler::OnRatSpawnTriggered.Add([&] { lucky.push_back(count); });
        while (++count <= breaks) The<RatSpawnHandler>().OnBlockDestroyed(block);
        RatSpawnHandler::OnRatSpawnTriggered.Remove(listener);
        return lucky;
    }

    static bool IsRunnerResting() { return The<RunnerRat>().splineController->speed == 0; }
};

TEST_F(RatsTest, ComeSpacedOutOfTunnelBlocksWhileTheConditionsHold) {
    SetChance(100, 3);
    EXPECT_THAT(RatsFrom(BlockNo(0), 4), IsEmpty()) << "A block of the shaft.";
    // At a ratio of 100 luck plays no part and the spacing of 3 alone decides: 1, then 1 + 3 = 4,
    // then 7.
    EXPECT_THAT(RatsFrom(BlockNo(7), 8), ElementsAre(1, 4, 7));
    SetFlag("in_mine", false);
    EXPECT_THAT(RatsFrom(BlockNo(7), 8), IsEmpty());
    SetChance(0, 0);
    EXPECT_THAT(RatsFrom(BlockNo(7), 300), IsEmpty());
}

TEST_F(RatsTest, ARatRunsFromItsBlockAndTwoScareThePlayerOnce) {
    SetChance(100, 0);
    engine::Ref<Rat> rat;
    RatSpawner::OnRatSpawned.Add(&Player(), [&](Rat& spawned) { rat = spawned; });
    const float blockX = BlockNo(7).GetTransform().Position().x;
    Break(7);
    const engine::Ref<Rat> first = rat;
    // The rat is placed at its block at once but stays hidden for a moment, while the scare has
    // already begun.
    EXPECT_FALSE(first->parent->ActiveSelf());
    EXPECT_NEAR(first->GetTransform().Position().x, blockX, 0.01f);
    EXPECT_TRUE(Holds("scared"));

    RunFor(0.7f);
    EXPECT_TRUE(first->parent->ActiveSelf());
    EXPECT_GT(first->GetTransform().Position().x, blockX + 1);
    Break(10);
    EXPECT_NE(rat, first);
    // The first scare has 0.7 seconds behind it, so one more full duration must see it end,
    // although a second rat has come in between.
    RunFor(The<PlayerRatScareHandler>().duration);
    EXPECT_FALSE(Holds("scared"));
    // Both references turn empty once their rats have been destroyed.
    EXPECT_TRUE(RunUntil([&] { return !first && !rat; }));
}

TEST_F(RatsTest, TheRunnerRestsOnlyByDayAndAlone) {
    // Here the wait is meant to run out: five seconds must pass without a rest.
    EXPECT_FALSE(RunUntil(IsRunnerResting, 5)) << "It is night.";

    Record().SetIsNight(false);
    ASSERT_TRUE(RunUntil(IsRunnerResting));
    Player().agent->Warp(The<RunnerRat>().GetTransform().Position());
    RunFor(0.2f);
    EXPECT_FALSE(IsRunnerResting());

    ASSERT_TRUE(RunUntil([] { return The<RunnerRat>().dancingEffects.LastActivity(); }, 30));
    RunFor(0.5f);
    EXPECT_EQ(The<RunnerRat>().animator->StateName(), "RatDance");
    // No frame passes between the event and the checks, so nightfall has to end the dance at once.
    DayCycleManager::onDayChanged.Raise(false);
    EXPECT_FALSE(IsRunnerResting());
    EXPECT_FALSE(The<RunnerRat>().dancingEffects.LastActivity());
}

TEST_F(RatsTest, SwitchedOffRemotelyTheyRemoveThemselves) {
    Remote().ratSpawnData.enabled = Remote().ratSpawnData.rat2Enabled = false;
    Reload();
    for (const char* name : {"RatChance", "RatSpawner", "RunnerRat", "RunnerRatRoute"})
        EXPECT_FALSE(IsShown(name)) << name;
}

}  // namespace
}  // namespace game
