/*
 * Checks what accompanies a character: the torch, the particles with their sounds, the dust of
 * footsteps and the joystick. Small setups are built from points and spawned models, then steps
 * and state changes are triggered directly. Several checks depend on time, because sounds wait for
 * a particle's delay and dust is limited in how often it appears.
 */
#include "content/art/ui_kit.h"
#include "content/flags.h"
#include "engine/render/particle_system.h"
#include "engine/ui/joystick.h"
#include "foundation/levels/level_references.h"
#include "foundation/managers/input_manager.h"
#include "foundation/pooling/particle_pool_object.h"
#include "foundation/states/game_state_invoker.h"
#include "foundation/states/game_state_listener.h"
#include "foundation/states/game_state_manager.h"
#include "presentation/animation/animation_event_controller.h"
#include "prison/characters/input_activity_setter.h"
#include "prison/characters/movement_particle_controller.h"
#include "support/people_test.h"

namespace game {
namespace {

using support::IsAt;

using CharacterPropsTest = support::PeopleTest;

TEST_F(CharacterPropsTest, ATorchFollowsThePlayerAndThenGoesBackToRest) {
    LevelReferences::Instance()->playerTransform = Point({5, -1, 0});
    auto& torch = Spawn<Flashlight>([](Flashlight& made) { made.light = Point(engine::kZero, 180); });
    // Turned away from the 180 degrees it was made with, to show that rest means the original
    // angle and not the one held when the torch was switched on.
    torch.light->SetLocalEulerAngles({0, 45, 0});
    torch.Action(true);
    Step();
    // The player stands at (5, -1, 0), yet the light stays level: the difference in height is
    // ignored.
    EXPECT_THAT(torch.light->Forward(), IsAt(1, 0, 0));
    torch.Action(false);
    Step();
    EXPECT_THAT(torch.light->Forward(), IsAt(0, 0, -1));
}

TEST_F(CharacterPropsTest, TheFirstParticleOfATypePlaysWithItsDelayedSoundAndAllStop) {
    const auto model = SpawnModel();
    const auto other = SpawnModel().events.kiss;
    // A second particle of the same type: playing must pick only the first, while stopping must
    // reach both.
    model.animator.animationParticles.push_back(other);
    model.events.kiss->particle->startDelay = 0.5f;

    model.animator.UseAnimationParticle(AnimationParticleType::Kiss);
    RunFor(0.4f);
    EXPECT_FALSE(other->particle->IsEmitting());
    EXPECT_THAT(heard, testing::IsEmpty());
    // Called again at 0.4 seconds, before the first sound is due at 0.5. The two calls must give
    // one sound between them.
    model.animator.UseAnimationParticle(AnimationParticleType::Kiss);
    RunFor(1);
    EXPECT_THAT(heard, testing::ElementsAre("kiss"));

    // Started directly, since using the type never plays it, so that the stop has something to
    // end.
    other->PlayParticle();
    model.animator.StopAnimationParticle(AnimationParticleType::Kiss);
    EXPECT_FALSE(other->particle->IsEmitting());
}

TEST_F(CharacterPropsTest, AStepDustsTheOtherFootAndNotTooOften) {
    const auto model = SpawnModel();
    model.events.invokeStep = true;
    Spawn<PlayerMovementParticleController>([&](PlayerMovementParticleController& dust) {
        dust.eventController = model.events;
        dust.leftFootPair = {"foot_dust", Point({-1, 9, 0})};
        dust.rightFootPair = {"foot_dust", Point({1, 9, 0})};
        dust.mainTarget = Point({0, 2, 0}, 90);
        dust.offset = 0.1f;
    });
    // A left step raises dust at the right foot. The right step two frames later comes too soon
    // and adds none.
    model.events.OnStepLeft();
    Step(2);
    model.events.OnStepRight();
    const auto puffs = engine::FindComponents<ParticlePoolObject>();
    ASSERT_EQ(puffs.size(), 1u);
    // The point is put together from two sources: x = 1 from the right foot, and the height 2 +
    // 0.1 from the main target plus offset, so the foot's own height of 9 does not count. The
    // direction also comes from the main target.
    EXPECT_THAT(puffs[0]->GetTransform().Position(), IsAt(1, 2.1f, 0));
    EXPECT_THAT(puffs[0]->GetTransform().Forward(), IsAt(1, 0, 0));

    Step(4);
    model.events.OnStepRight();
    // Six steps after the first puff a new one is allowed; the first still exists, so the count is
    // 2.
    EXPECT_EQ(engine::FindComponents<ParticlePoolObject>().size(), 2u);
}

TEST_F(CharacterPropsTest, TheJoystickFollowsItsStateOnceTheLevelHasStarted) {
    Spawn<GameStateManager>();
    engine::Ref<GameStateInvoker> invoker;
    engine::Ref<engine::Joystick> stick;
    Build("Player", [&](engine::SceneObject& root) {
        stick = content::kit::Joystick(content::kit::ScreenCanvas(root, 0));
        root.AddComponent<InputManager>().joystick = stick;
        invoker = content::flags::AddInvoker(root, "level_ready");
        auto& listener = content::flags::AddListener(root, {content::flags::Held("level_ready")});
        root.AddComponent<InputActivitySetter>().inputActivityListener = listener;
    });
    Step();
    // Before the scene start is announced the joystick is on, even though "level_ready" is not
    // held yet.
    EXPECT_TRUE(stick->IsActiveAndEnabled());
    SceneLoader::OnSceneStart.Raise(SceneType::Dig);
    // From the scene start on it obeys the flag, so it goes off until the invoker raises
    // "level_ready".
    EXPECT_FALSE(stick->IsActiveAndEnabled());
    invoker->SetActiveState(true);
    EXPECT_TRUE(stick->IsActiveAndEnabled());
}

}  // namespace
}  // namespace game
