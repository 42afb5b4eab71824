/*
 * Tests what a character's effects show and sound like: punch stars, the loser's stun, scaling and
 * switched objects, a continuous sound and the ragdoll. Components are spawned singly or beside a
 * character model, with their fields wired in code, often inside the callback that builds them.
 * The tests then run frames and read particles, transforms, velocities or the names collected in
 * heard.
 */
#include "content/art/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "foundation/pooling/particle_pool_object.h"
#include "presentation/animation/animation_event_controller.h"
#include "presentation/effects/character_effect_handler.h"
#include "presentation/effects/main_fx.h"
#include "presentation/effects/ragdoll_controller.h"
#include "presentation/effects/sound_handler.h"
#include "support/people_test.h"

namespace game {
namespace {

using support::IsAt;

using CharacterEffectsTest = support::PeopleTest;

TEST_F(CharacterEffectsTest, APunchClipEndsInStarsAndAPunchSound) {
    const auto model = SpawnModel([](const content::CharacterModel& made) {
        // Joins the model's animation events to the effect handler. With this wiring, playing the
        // attack is enough to bring both the stars and the sound.
        auto& listener = made.events.GetObject().AddComponent<FightAnimationEventListener>();
        listener.animationEventController = made.events;
        listener.characterEffectHandler = made.events.GetObject().AddComponent<CharacterEffectHandler>();
    });
    model.animator.Attack(1);
    RunFor(0.3f);
    EXPECT_THAT(heard, testing::ElementsAre(testing::StartsWith("punch_")));
    EXPECT_EQ(engine::FindComponents<ParticlePoolObject>().size(), 1u);

    // Enough rounds for each sound to turn up: if six are picked evenly, the chance of missing a
    // given one is (5/6)^100, about one in 80 million. The set drops the repeats.
    for (int i = 0; i < 100; ++i) PunchEffectPooler::Instance()->PlayPunchEffect(1);
    EXPECT_EQ(std::set(heard.begin(), heard.end()).size(), 6u);
}

TEST_F(CharacterEffectsTest, ALoserIsStunnedForAWhileIfTheLookHasStars) {
    auto& handler = Spawn<CharacterEffectHandler>();
    handler.PlayLoseEffect();
    // With no model below the handler there are no stars to find, and the call must simply leave
    // the effect unset.
    EXPECT_FALSE(handler.stunEffect);

    // The model is attached after the first call, so the handler has to look for the stars when
    // the effect is played, not once at the start.
    SpawnModel().animator.GetTransform().SetParent(&handler.GetTransform());
    handler.PlayLoseEffect();
    // The stars still run at 2.2 and have stopped by 2.4, which brackets how long the stun lasts.
    RunFor(2.2f);
    EXPECT_TRUE(handler.stunEffect->particle->IsEmitting());
    RunFor(0.2f);
    EXPECT_FALSE(handler.stunEffect->particle->IsEmitting());
}

TEST_F(CharacterEffectsTest, EffectsSwitchTogetherAndOnlyOnAChange) {
    auto& pulse = Spawn<ScaleLoopFX>([](ScaleLoopFX& fx) { fx.target = fx.GetTransform(); });
    auto& lamp = Spawn<ObjectFX>([](ObjectFX& fx) { fx.objects = {engine::SceneObject::Create("Lamp", false)}; });
    const FXHandler handler{{pulse, lamp}};
    handler.SetState(true);
    // The pulse goes out and back, one duration each way, so after three it stands at full scale.
    // If the second SetState(true) started it afresh, the scale would not be there.
    RunFor(3 * pulse.duration);
    handler.SetState(true);
    EXPECT_NEAR(pulse.target->LocalScale().x, pulse.scale, 0.002f);
    EXPECT_TRUE(lamp.objects[0]->ActiveSelf());

    handler.SetState(false);
    Step(5);
    // Exactly one, not nearly: switching off puts the scale back instead of leaving it in
    // mid-pulse.
    EXPECT_EQ(pulse.target->LocalScale(), engine::kOne);
    EXPECT_FALSE(lamp.objects[0]->ActiveSelf());
}

TEST_F(CharacterEffectsTest, APunchRunsWhilePausedAndCanThenBePlayedAgain) {
    auto& punch = Spawn<PunchFx>([](PunchFx& fx) { fx.target = fx.GetTransform(); });
    // At scale 0 the game's time stands still, so the effect has to run on unscaled time to move
    // at all.
    engine::Time::SetScale(0);
    // The second round shows that a finished punch leaves nothing behind that would block or
    // offset the next.
    for (int round = 0; round < 2; ++round) {
        punch.SetState(true);
        Step(6);
        EXPECT_GT(punch.target->LocalScale().x, 1.005f);
        Step(20);
        EXPECT_EQ(punch.target->LocalScale(), engine::kOne);
    }
}

TEST_F(CharacterEffectsTest, AContinuousSoundStartsOnceAndFollowsTheMusicSetting) {
    auto& handler = Spawn<SoundHandler>([](SoundHandler& made) {
        made.audioSource = made.GetObject().AddComponent<engine::AudioSource>();
        made.audioSource->clip = content::SoundClip("rustle");
    });
    handler.PlayContinuousSound();
    // Already playing, so this call must not start the clip again. The call after the stop stays
    // silent for another reason, the music setting, which leaves one "rustle" in all.
    handler.PlayContinuousSound();
    handler.StopSound();
    Persist().SetMusicEnabled(false);
    handler.PlayContinuousSound();
    EXPECT_THAT(heard, testing::ElementsAre("rustle"));
    EXPECT_FALSE(handler.audioSource->IsPlaying());
}

TEST_F(CharacterEffectsTest, ARagdollTakesOverFromTheAnimatorAndOnePieceIsKnockedAway) {
    const auto model = SpawnModel();
    auto& ragdoll = Spawn<RagdollController>([&](RagdollController& made) {
        made.animationController = model.animator;
        for (const float z : {0.0f, 3.0f}) {
            engine::SceneObject& piece = made.GetObject().AddChild("Piece", {0, 5, z});
            piece.AddComponent<engine::BoxCollider>();
            piece.AddComponent<engine::Rigidbody>();
        }
    });
    // The pieces have to be collected before they can be switched off or on.
    ragdoll.FillRagdollPieces();
    ragdoll.DeActivateRagdollPieces();
    RunFor(0.2f);
    // Still at height 5 after 0.2, so a switched-off piece does not fall.
    EXPECT_THAT(ragdoll.ragdollPieces[0]->Position(), IsAt(0, 5, 0));
    EXPECT_FALSE(ragdoll.GetComponentInChildren<engine::Collider>()->Enabled());

    ragdoll.ActivateRagdollPieces();
    ragdoll.ActivateWithForce(engine::kRight, 0.5f);
    RunFor(0.2f);
    EXPECT_FALSE(model.rig.animator->Enabled());
    // Which piece gets the push is left open, so the sideways speeds are added: the sum is 5
    // whichever it was.
    EXPECT_NEAR(ragdoll.ragdollPieces[0]->Velocity().x + ragdoll.ragdollPieces[1]->Velocity().x, 5, 0.1f);
    EXPECT_LT(ragdoll.ragdollPieces[1]->Position().y, 5);
}

}  // namespace
}  // namespace game
