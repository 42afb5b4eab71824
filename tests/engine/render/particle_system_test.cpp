/*
 * Checks how many particles a system holds as game time passes: delayed bursts, looping emission,
 * a rate set from outside, pause and stop through a parent, and moving or deactivating the object.
 * Game time advances through Step and RunFor, so an expected count follows from rate and seconds,
 * with a tolerance where rounding may shift a particle.
 */
#include "engine/render/particle_system.h"

#include "support/world_test.h"

namespace engine {
namespace {

using support::IsAt;

class ParticleSystemTest : public support::WorldTest {
protected:
    // The tests never call Play on the result, so the start rests on playOnEnable, set in the
    // callback of Spawn.
    ParticleSystem& Playing(const ParticleSettings& settings) {
        return Spawn<ParticleSystem>([&](ParticleSystem& system) {
            system.Configure(settings);
            system.playOnEnable = true;
        });
    }
};

TEST_F(ParticleSystemTest, ABurstFiresOnceAfterTheDelayAndTheSystemEndsWithItsLastParticle) {
    ParticleSystem& system = Playing({.duration = 0.2f, .startDelay = 0.5f, .bursts = {{0, 7}}});
    RunFor(0.4f);
    EXPECT_EQ(system.ParticleCount(), 0);
    // At 1.2 s the emission, which ran from 0.5 s to 0.7 s, is over while its particles still
    // live; by 1.7 s they are gone too.
    RunFor(0.8f);
    EXPECT_EQ(system.ParticleCount(), 7);
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsPlaying());
    RunFor(0.5f);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, ALoopKeepsItsRateOnLongFramesAndRespectsTheLimit) {
    ParticleSystem& system =
        Playing({.duration = 0.03f, .loop = true, .rateOverTime = 25, .maxParticles = 30, .lifetime = {9, 9}});
    // Each step of 0.1 s spans more than three loops of 0.03 s. Ten steps owe 10 * 0.1 * 25 = 25
    // particles, and none dies during the test, as each lives 9 s.
    for (int i = 0; i < 10; ++i) GetWorld().Step(0.1f);
    EXPECT_NEAR(system.ParticleCount(), 25, 1);
    RunFor(1);
    EXPECT_EQ(system.ParticleCount(), 30);
}

// Effects that follow a gauge set the rate in every frame; each frame's share is owed at the rate of that frame.
TEST_F(ParticleSystemTest, ARateChangedInEveryFrameIsFollowedAtOnce) {
    ParticleSystem& system = Playing({.loop = true, .maxParticles = 1000, .lifetime = {30, 30}});
    const auto runAt = [&](float rate, float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            system.rateOverTime = rate;
            Step();
        }
    };
    runAt(0, 1);
    EXPECT_EQ(system.ParticleCount(), 0);
    runAt(120, 1);
    EXPECT_NEAR(system.ParticleCount(), 120, 2);
    runAt(0, 2);
    EXPECT_NEAR(system.ParticleCount(), 120, 2);
    // A ramp from 0 to 60 over two seconds gives its average.
    for (int frame = 0; frame < 120; ++frame) {
        // Frame n owes rate / 60 = n / 120 particles, so the 120 frames sum to 59.5.
        system.rateOverTime = 60 * frame / 120.0f;
        Step();
    }
    EXPECT_NEAR(system.ParticleCount(), 120 + 60, 3);
}

TEST_F(ParticleSystemTest, PauseFreezesStopLetsLiveAndBothReachChildren) {
    ParticleSystem& parent = Spawn<ParticleSystem>();
    auto& child = parent.GetObject().AddChild("Child").AddComponent<ParticleSystem>();
    child.Configure({.loop = true, .rateOverTime = 20});
    parent.Play();
    // 0.52 s at 20 per second owe 10.4 particles, and the 0.2 s after the pause raise that to
    // 14.4. Had the paused 2 s counted, 40 more would be owed.
    RunFor(0.52f);
    parent.Pause();
    RunFor(2);
    EXPECT_EQ(child.ParticleCount(), 10);

    parent.Play();
    RunFor(0.2f);
    parent.Stop();
    RunFor(0.1f);
    EXPECT_EQ(child.ParticleCount(), 14);
    RunFor(1);
    EXPECT_EQ(child.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesStayInTheWorldUnlessTheyFollowAndGoWithTheirObject) {
    for (const bool follow : {false, true}) {
        // Without speed the particle stays where it was emitted, so the centre of the bounds tells
        // whether it moved with the object.
        ParticleSystem& system = Playing({.bursts = {{0, 1}}, .followEmitter = follow, .speed = {}});
        Step();
        system.GetTransform().SetPosition({5, 0, 0});
        EXPECT_THAT(system.WorldBounds().Center(), IsAt(follow ? 5 : 0, 0, 0));
        system.GetObject().SetActive(false);
        EXPECT_EQ(system.ParticleCount(), 0);
    }
}

TEST_F(ParticleSystemTest, LeavesTheGamesRandomNumbersAlone) {
    Random::Seed(1);
    const float expected = Random::Value();
    // The same seed again makes the next draw equal to expected, unless the emission in between
    // draws from the shared generator.
    Random::Seed(1);
    Playing({.bursts = {{0, 5}}});
    Step(2);
    EXPECT_EQ(Random::Value(), expected);
}

}  // namespace
}  // namespace engine
