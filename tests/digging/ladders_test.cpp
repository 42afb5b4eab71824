/*
 * Plays a digger on the ladders of a mine with two shafts joined by a tunnel. The fixture lays the
 * first area and can break blocks from the start of the route: down the first shaft, along the
 * tunnel and up the second. Tests then steer or tap until a condition holds and check where the
 * feet are. Digging has to be started before ladders can be used, and it is started again after
 * each climb out.
 */
#include "engine/math/random.h"
#include "idle/economy/idle_persist_data.h"
#include "support/mine_test.h"

namespace game {
namespace {

using content::plan::CellAt;
using content::plan::ShaftX;
using support::IsAt;
using support::IsNear;

// Stick directions, not world ones: pushing left on the screen raises world x, and the second
// shaft lies at negative x.
constexpr engine::Vector2 kUp{0, 1}, kDown{0, -1}, kScreenLeft{-1, 0};

class LaddersTest : public support::MineTest {
protected:
    // Long digs must not end for want of stamina.
    LaddersTest() { Digger().SetInfiniteStamina(true); }

    static bool OnLadder() { return Player().InLadder(); }
    // Being in the room is not enough: the player must also be able to snap again, which can come
    // some frames later.
    static bool IsOut() { return Player().PlayerRoomState() == RoomPartType::Room && Player().CanSnap(); }

    /// Lays the first area, and breaks so many of its blocks.
    void OpenFirstArea(int dug) {
        // The index follows the route, so the count dug says how far the way is open: the first
        // five blocks are the first shaft, and those from 14 on lie in the second.
        blocks = LayArea(0, 20);
        for (int i = 0; i < dug; ++i) blocks[i]->Destroy();
        RunFor(3);
    }

    std::vector<engine::Ref<Block>> blocks;
};

class RoadTest : public LaddersTest, public testing::WithParamInterface<float> {};

// At the slowest, and with a tool that breaks a block at every quick swing.
INSTANTIATE_TEST_SUITE_P(MineSpeeds, RoadTest, testing::Values(1.0f, 4.0f));

TEST_P(RoadTest, LeadsDownTheShaftAlongTheTunnelUpTheNextShaftAndBack) {
    OpenFirstArea(0);
    StartDiggingAt(CellAt(0).mineSnap.position);
    CharacterPersistData stats = Player().PersistData();
    stats.mineSpeed = GetParam();
    Digger().GetPersistData(stats);
    Digger().SetDamage(10 * GetParam());

    // By the time block 12 is broken, the digger should be standing on the floor under the second
    // shaft.
    ASSERT_TRUE(DigUntil([&] { return blocks[12]->IsDestroyed(); }, 30));
    EXPECT_THAT(Feet(), IsAt(ShaftX(1), kFloor, kZ, 0.3f));

    ASSERT_TRUE(SteerUntil(kUp, OnLadder));
    ASSERT_TRUE(DigUntil([] { return Player().PlayerRoomState() == RoomPartType::Room; }));
    ASSERT_TRUE(RunUntil(IsOut));
    EXPECT_TRUE(std::ranges::all_of(blocks, &Block::IsDestroyed));
    EXPECT_THAT(Feet(), IsNear(CellAt(1).exit.position, 0.1f));

    StartDiggingAt(CellAt(1).mineSnap.position);
    // The way back needs no digging: down the second ladder, left along the tunnel until under the
    // first shaft, then up.
    ASSERT_TRUE(SteerUntil(kDown, [] { return Feet().y < -5 && !OnLadder(); }));
    ASSERT_TRUE(SteerUntil(kScreenLeft, [] { return Feet().x > -0.3f; }));
    ASSERT_TRUE(SteerUntil(kUp, IsOut));
    EXPECT_THAT(Feet(), IsNear(CellAt(0).exit.position, 0.1f));
}

TEST_F(LaddersTest, TheFirstLadderReachesTheBottomOfAHoleOfAnyDepth) {
    OpenFirstArea(0);
    EXPECT_EQ(Ladder(0).LadderCount(), 1);

    for (int dug = 1; dug <= 5; ++dug) {
        blocks[dug - 1]->Destroy();
        RunFor(1);
        StartDiggingAt(CellAt(0).mineSnap.position);
        // Five blocks fill the shaft, so each one broken lowers the bottom by a fifth of the
        // floor's depth.
        const float bottom = kFloor * static_cast<float>(dug) / 5;

        // A tap jumps into a shallow hole, and slides down a deep one.
        Digger().OnClick();
        EXPECT_EQ(OnLadder(), dug > 2) << dug;
        RunFor(2);
        EXPECT_THAT(Feet(), IsAt(0, bottom, kZ, 0.1f)) << dug;
        EXPECT_FALSE(Player().IsMovementDisabled()) << dug;
        ASSERT_TRUE(SteerUntil(kUp, IsOut)) << dug;
    }

    // A block broken far from the shaft, at x = 20, must not make the ladder longer than its
    // maximum.
    AddBlock({20, 0, 0}, engine::kOne, 1).Destroy();
    EXPECT_EQ(Ladder(0).LadderCount(), Ladder(0).maxLenght);
}

TEST_F(LaddersTest, AClimberRestsWhenTheStickIsLetGoStaysUprightAndSlidesFasterThanHeClimbs) {
    OpenFirstArea(16);
    for (const int cell : {0, 1}) {
        StartDiggingAt({ShaftX(cell), kFloor, kZ});
        Steer(kUp, 1.5f);
        Step(2);
        const float height = Feet().y;
        // Climbing for 1.5 seconds should cover 1.5 times the climb speed, give or take 0.3 for
        // getting on.
        EXPECT_NEAR(height - kFloor, 1.5f * Settings().playerSettings.ClimbSpeed(), 0.3f);
        RunFor(1);
        EXPECT_TRUE(OnLadder());
        EXPECT_NEAR(Feet().y, height, 1e-3f);
        EXPECT_THAT(Player().GetTransform().Up(), IsAt(0, 1, 0, 0.01f));
        EXPECT_THAT(Player().GetTransform().Forward(), IsAt(0, 0, -1, 0.01f));

        Steer(kDown, 0.5f);
        // Half a second down covers 0.75 of the climb speed, so sliding is one and a half times as
        // fast as climbing.
        EXPECT_NEAR(height - Feet().y, 0.75f * Settings().playerSettings.ClimbSpeed(), 0.25f);
        ASSERT_TRUE(SteerUntil(kDown, [] { return !OnLadder(); }));
    }
}

TEST_F(LaddersTest, NeitherASwingNorACatchLetsAClimberTravelIntoTheBlocksAbove) {
    OpenFirstArea(14);
    // Enough health for the block to stay overhead through the swings, so any rise into it would
    // show.
    blocks[14]->SetCurrentHealth(1000);
    const float underside = blocks[14]->meshCollider->WorldBounds().min.y;
    StartDiggingAt({ShaftX(1), kFloor, kZ});

    ASSERT_TRUE(HoldStick(kUp));
    RunFor(0.2f);
    // While caught, the held stick must not carry him upward, even though the ladder is within
    // reach.
    SetFlag("caught", true);
    RunFor(2);
    EXPECT_LT(Feet().y, kFloor + 1);

    SetFlag("caught", false);
    Settings().miningSettings.capsuleRadius = 0.4f;  // So that the first swing starts at the last moment.
    ASSERT_TRUE(DigUntil([&] { return blocks[14]->CurrentHealth() < 950; }));
    // The feet stay at least 1.8 below the block's underside, leaving room for the body.
    EXPECT_LT(Feet().y, underside - 1.8f);
}

TEST_F(LaddersTest, ATapClimbsToABlockThatIsOutOfReachButNeverMountsAtTheFoot) {
    OpenFirstArea(15);
    StartDiggingAt({ShaftX(1), kFloor, kZ});
    // A second of tapping at the foot must not mount the ladder; that takes the stick.
    EXPECT_FALSE(DigUntil(OnLadder, 1));

    // Once he is on the ladder, taps alone carry him up to the block and break it.
    ASSERT_TRUE(SteerUntil(kUp, [] { return Feet().y > kFloor + 0.5f; }));
    EXPECT_TRUE(DigUntil([&] { return blocks[15]->IsDestroyed(); }));
}

TEST_F(LaddersTest, ALadderIsOnlyForADiggerAndIsFoundAgainAfterARestart) {
    OpenFirstArea(16);
    EXPECT_FALSE(Ladder(0).CanInteract());
    StartDiggingAt({0, kFloor, kZ});
    // The restart happens while he stands at the ladder, so the checker has to find it again
    // without his leaving and coming back.
    Player().ladderChecker->Restart();
    EXPECT_TRUE(SteerUntil(kUp, OnLadder, 1));

    LadderController& passed = Ladder(1);
    // Once switched off, this ladder stays off, even when activity is asked for again.
    passed.SetActivity(false);
    passed.SetActivity(true);
    EXPECT_FALSE(passed.GetObject().ActiveSelf());
    EXPECT_FALSE(passed.CanInteract());
}

TEST_F(LaddersTest, RandomPlayNeverLeavesTheMineOrEntersABlockAndTheWayOutStaysOpen) {
    OpenFirstArea(0);
    StartDiggingAt(CellAt(0).mineSnap.position);
    Digger().SetDamage(20);
    // Blocks this hard keep the second area closed during random play. They are not added to the
    // list, so the check on the chest covers the first area only.
    LayArea(1, 100000);

    for (int move = 0; move < 500; ++move) {
        if (IsOut()) StartDiggingAt(CellAt(Feet().x < -4 ? 1 : 0).mineSnap.position);
        // The cell would end the digging of a player who walks away from the rim.
        if (!OnLadder() && Feet().y > -0.05f && std::abs(std::remainder(Feet().x, ShaftX(1))) > 1) {
            StartDiggingAt(CellAt(Feet().x < -4 ? 1 : 0).mineSnap.position);
        }
        const bool taps = engine::Random::Range(0, 3) > 0;
        // The range for x leans towards the positive side, which is screen right, so that play
        // drifts from the first shaft to the second.
        const engine::Vector2 axes(engine::Random::Range(-0.7f, 1.0f), engine::Random::Range(-1.0f, 1.0f));
        engine::Random::Range(0, 3) > 0 ? void(HoldStick(axes)) : ReleaseStick();

        for (int frame = engine::Random::Range(2, 30); frame > 0; --frame) {
            if (taps) Digger().OnClick();
            Step();
            ASSERT_GT(Feet().y, kFloor - 0.15f) << move;
            // A point 0.8 above the feet stands for the body; it must never lie inside an unbroken
            // block.
            const engine::Vector3 chest = Feet() + engine::kUp * 0.8f;
            for (const auto& block : blocks) {
                ASSERT_TRUE(block->IsDestroyed() || !block->meshCollider->WorldBounds().Contains(chest)) << move;
            }
        }
    }
    ReleaseStick();
    // Guards against a run that stayed near the start, which would pass the checks above without
    // testing much.
    EXPECT_TRUE(blocks[11]->IsDestroyed());

    // If play ended outside or at ground level there is no way out to test. Otherwise he must
    // still be able to leave by the first ladder.
    if (IsOut() || Feet().y > -0.05f) return;
    ASSERT_TRUE(SteerUntil(kDown, [] { return Feet().y < kFloor + 0.3f && !OnLadder(); }));
    ASSERT_TRUE(SteerUntil(kScreenLeft, [] { return Feet().x > -0.3f; }));
    EXPECT_TRUE(SteerUntil(kUp, IsOut));
}

}  // namespace
}  // namespace game
