/*
 * Tests the mole that helps with digging, its offer in the tunnel and the light that dims before a
 * wall. The mole is driven by flags and by swing events: it hides until hired, follows the player,
 * joins in when a swing starts and goes back to following when swings stop. Its movement handler
 * is also tested alone, with calls standing in for frames. The light test needs no mine, just a
 * wall, a particle system and the adjuster.
 */
#include "digging/mining/mine_controller.h"
#include "digging/pets/mine_area_reward_point_adjuster.h"
#include "digging/pets/miner_mole.h"
#include "digging/pets/mole_light_adjuster.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "foundation/utilities/slot_controller.h"
#include "support/dig_site_test.h"

namespace game {
namespace {

using engine::Vector3;
using support::IsAt;
using support::IsNear;

class MoleTest : public support::DigSiteTest {
protected:
    static MinerMole& Mole() { return The<MinerMole>(); }
    static Vector3 Place() { return Mole().GetTransform().Position(); }

    void HireInMine() {
        // Turned off before the mine is entered, so the mole's state here comes from the
        // mole_hired flag alone.
        Remote().powerUpDataCollection.enabled = false;
        EnterMine();
        EXPECT_EQ(Mole().currentTask, MoleTasks::Hide);
        SetFlag("mole_hired", true);
        RunFor(2);
    }

    /// What the mole hears of a swing, without the player's own damage.
    static void SwingAt(Block& block) {
        // The digger's current block is set before the event, so listeners find the same block in
        // both places.
        Player().mineController->SetCurrentBlock(block);
        Player().mineController->onMineStarted.Raise(block);
    }

    // One swing lasts the mole only a while, so a fresh one each second keeps it at work.
    void KeepSwingingAt(Block& block, int seconds) {
        for (int i = 0; i < seconds; ++i) {
            SwingAt(block);
            RunFor(1);
        }
    }
};

TEST_F(MoleTest, JoinsASwingForAWhileAndLeavesTheLastBlowToThePlayer) {
    HireInMine();
    EXPECT_EQ(Mole().currentTask, MoleTasks::FollowPlayer);
    Block& block = BlockNo(0);
    const auto damage = static_cast<float>(Mole().remoteSettings.damage);
    // Enough for three of the mole's blows. It lands two, from 3 * damage down to damage, and
    // holds back the one that would break the block, however long the swings go on.
    block.SetCurrentHealth(3 * damage);

    SwingAt(block);
    EXPECT_EQ(Mole().currentTask, MoleTasks::BreakBlock);
    KeepSwingingAt(block, 7);
    EXPECT_EQ(block.CurrentHealth(), damage);
    EXPECT_FALSE(block.IsDestroyed());
    RunFor(0.3f);
    EXPECT_EQ(Mole().currentTask, MoleTasks::FollowPlayer);
}

TEST_F(MoleTest, WarpsOrHopsBetweenBlocksAndGivesUpWhenCaught) {
    HireInMine();
    // The mole should stand at the block's hit position, which is asked for anew at each check.
    const auto digsAt = [](int id) { return IsNear(BlockNo(id).GetBlockHitData(true).position, 0.01f); };
    SwingAt(BlockNo(12));
    EXPECT_TRUE(Mole().moleTransformHandler.isWarping);
    RunFor(1);
    EXPECT_THAT(Place(), digsAt(12));
    EXPECT_FALSE(Mole().moleTransformHandler.isWarping);

    // With this distance at 1.5 the next block is reached by a hop, done within 0.3 s, while the
    // block two further on still takes a warp.
    Mole().moleTransformHandler.distanceYBotCorner = 1.5f;
    SwingAt(BlockNo(13));
    EXPECT_FALSE(Mole().moleTransformHandler.isWarping);
    RunFor(0.3f);
    EXPECT_THAT(Place(), digsAt(13));
    SwingAt(BlockNo(15));
    EXPECT_TRUE(Mole().moleTransformHandler.isWarping);

    SetFlag("caught", true);
    EXPECT_EQ(Mole().currentTask, MoleTasks::Caught);
    EXPECT_TRUE(Mole().caughtEffects.LastActivity());
    // The hire ends while the mole is still caught, so on release it goes into hiding instead of
    // back to the player.
    SetFlag("mole_hired", false);
    SetFlag("caught", false);
    EXPECT_EQ(Mole().currentTask, MoleTasks::Hide);
    EXPECT_FALSE(Mole().caughtEffects.LastActivity());

    // A warp that hiding cut short must not root it to the spot.
    SetFlag("mole_hired", true);
    EXPECT_TRUE(RunUntil([] { return !Mole().moleTransformHandler.isWarping; }, 2));
}

TEST_F(MoleTest, StaysPutUntilThePlayerIsWellAwayAndWarpsOnlyWhenFar) {
    MoleTransformHandler handler;
    handler.brain = Player();
    handler.moleTransformData = engine::Assets::Create<MoleTransformData>("Open");
    // Height 50 and depth 7 replace those of any goal, so {0, 40, 0} leads to {0, 50, 7}.
    handler.moleTransformData->targetY = 50;
    handler.moleTransformData->moleTargetTransform[Player().RigidbodyConstraint()].limitZ = {true, 7};
    engine::Transform& mole = engine::SceneObject::Create("Mole").GetTransform();
    const auto walkTo = [&](Vector3 goal) {
        // A call moves the mole by one frame, and 120 of them are enough for it to settle.
        for (int frame = 0; frame < 120; ++frame) handler.MoveTowards(mole, goal, 5);
        return mole.Position();
    };
    EXPECT_THAT(walkTo({0, 40, 0}), IsAt(0, 50, 7));
    EXPECT_THAT(walkTo({0.2f, 50, 7}), IsAt(0, 50, 7));
    // A goal 1.9 away leaves it standing, one 2.1 away sets it off. It then stops short, near 1.9,
    // so small steps of the player do not make it fidget.
    EXPECT_THAT(walkTo({1.9f, 50, 7}), IsAt(0, 50, 7));
    EXPECT_THAT(walkTo({2.1f, 50, 7}), IsAt(1.9f, 50, 7, 0.1f));

    engine::Transform& goal = engine::SceneObject::Create("Goal").GetTransform();
    goal.SetPosition({0, 52, 0});
    const auto warpsFrom = [&](Vector3 from) {
        return handler.WarpWithHit(from, goal, engine::kUp, engine::kIdentity);
    };
    // On the same height 2 units need no warp and 4 do. From one unit below, a warp is due despite
    // the short way.
    EXPECT_FALSE(warpsFrom({2, 52, 0}));
    EXPECT_TRUE(warpsFrom({4, 52, 0}));
    EXPECT_TRUE(warpsFrom({0, 51, 0}));
    EXPECT_THAT(handler.targetPosition, IsAt(0, 50, 7));
    handler.forceWarp = true;
    // A forced warp is used up by one call: the same short way needs none the next time.
    EXPECT_TRUE(warpsFrom({2, 52, 0}));
    EXPECT_FALSE(warpsFrom({2, 52, 0}));
}

TEST_F(MoleTest, InvalidRemoteSettingsAreIgnoredAsAWhole) {
    Remote().minerMoleRemoteSettings.damage = 7;
    Reload();
    EXPECT_EQ(Mole().remoteSettings.damage, 7);
    // The damage is still 7 and valid, but a speed of 15 rejects the whole set, and the damage
    // accepted before is not kept either.
    Remote().minerMoleRemoteSettings.moveSpeed = 15;
    Reload();
    EXPECT_NE(Mole().remoteSettings.damage, 7);
}

TEST_F(MoleTest, ItsOfferStaysInsideTheTunnel) {
    auto& point = The<MineAreaRewardPointAdjuster>();
    // Occupying the slot moves the point at once, as no time runs before the check.
    point.slot->SetOccupied(true);
    EXPECT_THAT(point.GetTransform().Position(), IsAt(0, -5.85f, 11.447f));
}

using MoleLightTest = support::WorldTest;

TEST_F(MoleLightTest, DimsBeforeAWallAndRecovers) {
    auto& wall = Spawn<engine::BoxCollider>([](engine::BoxCollider& box) {
        box.GetObject().SetLayer("SideWall");
        box.SetCenter({0, 0, 2.5f});
    });
    auto& glare = Spawn<engine::ParticleSystem>();
    Spawn<MoleLightAdjuster>([&](MoleLightAdjuster& light) {
        auto& handler = light.GetObject().AddComponent<LightParticleHandler>();
        handler.particle = glare;
        handler.colorType = ParticleColorType::StartColor;
        handler.multiplier = 0.5f;
        light.raycastPoint = light.GetTransform();
        // The linear curve reaches 1 at most, so with the multiplier of 0.5 a clear view gives an
        // alpha of 0.5. The 0.2 before the wall matches a curve value of 0.4.
        light.curve = engine::Curve::Linear({{0, 0}, {1, 1}});
        light.particleHandlers = {handler};
    });
    RunFor(1);
    EXPECT_NEAR(glare.startColor.a, 0.2f, 0.01f);
    wall.SetEnabled(false);
    RunFor(1);
    EXPECT_NEAR(glare.startColor.a, 0.5f, 0.01f);
}

}  // namespace
}  // namespace game
