#include "content/art/particles.h"

#include "support/world_test.h"

namespace content {
namespace {

using engine::ParticleSystem;
using engine::SceneObject;

class ParticlesTest : public support::WorldTest {
protected:
    static int CountWithLayers(ParticleSystem& system) {
        int count = 0;
        for (const auto& layer : system.GetComponentsInChildren<ParticleSystem>()) count += layer->ParticleCount();
        return count;
    }

    static SceneObject& On(const char* name) { return SceneObject::Create(name); }
};

// A pooled effect is put away when its duration is over, so none may still be showing by then.
TEST_F(ParticlesTest, EveryBurstShowsAtOnceAndIsOverWithinItsDuration) {
    using namespace particles;
    for (ParticleSystem* effect :
         {&Dust(On("Dust")), &Footstep(On("Footstep")), &Debris(On("Debris")), &Sparks(On("Sparks")),
          &Coins(On("Coins")), &Confetti(On("Confetti")), &HitStars(On("HitStars")), &Hearts(On("Hearts")),
          &Splash(On("Splash")), &Poof(On("Poof")), &Shockwave(On("Shockwave")), &LevelUp(On("LevelUp")),
          &Explosion(On("Explosion")), &Crumbs(On("Crumbs")), &Gleam(On("Gleam")), &Healed(On("Healed")),
          &Blast(On("Blast")), &VomitSplash(On("VomitSplash"))}) {
        effect->Play();
        Step();
        EXPECT_GT(effect->ParticleCount(), 0) << effect->LogName();
        RunFor(effect->duration + kFrame);
        EXPECT_EQ(CountWithLayers(*effect), 0) << effect->LogName();
    }
}

// A splash that lands after the spray above it has come down must still be over when its pooled copy is put away.
TEST_F(ParticlesTest, ADelayedSplashLandsLateAndIsOverWithinItsDuration) {
    constexpr float kDelay = 0.4f;
    ParticleSystem& splash = particles::VomitSplash(On("Splash"), kDelay);
    splash.Play();
    RunFor(kDelay - 0.1f);
    EXPECT_EQ(CountWithLayers(splash), 0);
    RunFor(0.15f);
    EXPECT_GT(splash.ParticleCount(), 0);
    RunFor(splash.duration - kDelay + kFrame);
    EXPECT_EQ(CountWithLayers(splash), 0);
}

}  // namespace
}  // namespace content
