/*
 * Plays and resets visual effects on one object and checks where they leave it. Effects are called
 * directly or through an EffectsContainer, which passes one switch on to all it holds, and
 * Recorder stands in where just the order of calls matters. Timed effects are sampled by letting
 * time run, instant ones right after the call. The last two tests turn to pooled particles, where
 * the pools are spawned before the manager that uses them.
 */
#include "content/templates/effects.h"

#include "content/art/ui_kit.h"
#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "foundation/pooling/object_pools.h"
#include "foundation/pooling/particle_pool_object.h"
#include "presentation/effects/anim_effect.h"
#include "presentation/effects/particle_manager.h"
#include "presentation/effects/renderer_effects.h"
#include "presentation/ui/object_toggle_id_container.h"
#include "support/game_test.h"

namespace game {
namespace {

namespace effects = content::effects;
using engine::SceneObject;
using support::IsAt;

/// Writes "+" when played and "-" when reset.
struct Recorder : BaseAnimationEffect {
    void PlayEffect() override { log += '+'; }
    void ResetEffect() override { log += '-'; }

    std::string log;
};

class EffectsTest : public support::GameTest {
protected:
    template <class T>
    T& Add() {
        return object.AddComponent<T>();
    }

    // Must stay above transform, which is initialized from it.
    SceneObject& object = SceneObject::Create("Object");
    engine::Transform& transform = object.GetTransform();
};

TEST_F(EffectsTest, AContainerSkipsDestroyedEffectsAndOnceActsOnlyOnAChange) {
    Recorder &gone = Add<Recorder>(), &kept = Add<Recorder>();
    EffectsContainer container;
    container.FindAnimationHelpers(transform);
    engine::Destroy(gone);
    // Lets the destruction take effect while the container still holds its entry for the lost
    // component.
    Step();
    // Four calls give just "+-": the first false finds the container off already, and the second
    // true repeats the state it is in.
    for (const bool state : {false, true, true, false}) container.SetActivityOnce(state);
    EXPECT_EQ(kept.log, "+-");
}

TEST_F(EffectsTest, OnlyTheFirstPairOfAnIdIsSwitched) {
    Recorder &first = Add<Recorder>(), &second = Add<Recorder>();
    auto& toggles = Add<ObjectToggleIdContainer>();
    // Both pairs carry the id "a". The lookup stops at the first, so the second recorder stays
    // untouched, and the unlisted "b" is ignored without an error.
    for (Recorder* each : {&first, &second}) toggles.pairs.emplace_back("a").effectsContainer.AddEffect(each);
    toggles.SetToggle("a", true);
    toggles.SetToggle("b", false);
    EXPECT_EQ(first.log + "/" + second.log, "+/");
}

TEST_F(EffectsTest, AutoPlayersFollowTheirObjectAndTheirTimer) {
    Recorder &reversed = Add<Recorder>(), &repeated = Add<Recorder>();
    SceneObject& owner = Build("Owner", [&](SceneObject& root) {
        effects::WhileActive(root, {reversed}).isReversed = true;
        effects::Every(root, 2, {repeated});
    });
    // With a period of 2 s, three plays fit into 4.5 s because the first comes at the start: 0, 2
    // and 4. Once the owner is off, the play due at 6 s must not come.
    RunFor(4.5f);
    owner.SetActive(false);
    RunFor(3);
    EXPECT_EQ(reversed.log, "-+");
    EXPECT_EQ(repeated.log, "+++");
}

TEST_F(EffectsTest, RepeatedPunchesAndShakesEndWhereTheyBegan) {
    for (BaseAnimationEffect* effect :
         std::initializer_list<BaseAnimationEffect*>{&effects::Punch(object), &effects::Shake(object, 1)}) {
        // Each play begins five frames after the last, while that one is still running. An effect
        // that took the current value for its resting value would drift a little further every
        // time.
        for (int i = 0; i < 5; ++i) {
            effect->PlayEffect();
            Step(5);
        }
        // At rest the scale is one and the position zero, so their sum is one. This single check
        // therefore notices both the punch, which scales, and the shake, which moves.
        EXPECT_GT(engine::Distance(transform.LocalScale() + transform.LocalPosition(), engine::kOne), 0.01f);
        RunFor(1);
        EXPECT_THAT(transform.LocalScale(), IsAt(1, 1, 1));
        EXPECT_THAT(transform.LocalPosition(), IsAt(0, 0, 0));
    }
}

TEST_F(EffectsTest, FromTweensJumpToTheirStartAndWaitOutTheirDelay) {
    auto& move = Add<PositionFromTweenEffect>();
    auto& scale = object.AddChild("Child").AddComponent<ScaleFromTweenEffect>();
    move.from = scale.from = {5, 5, 5};
    for (ToggleableTweenEffect* effect : std::initializer_list<ToggleableTweenEffect*>{&move, &scale}) {
        effect->target = effect->GetTransform();
        effect->enabledData = {.duration = 1, .delay = 1, .vector = {1, 1, 1}};
        effect->PlayEffect();
    }
    // The samples fall at 0.5, 1.5 and 2.5 s. During the 1 s delay the value already stands at its
    // start of 5, halfway through it is (5 + 1) / 2 = 3, and after the end it is 1.
    for (const auto& [seconds, value] : {std::pair{0.5f, 5.0f}, {1.0f, 3.0f}, {1.0f, 1.0f}}) {
        RunFor(seconds);
        EXPECT_NEAR(transform.LocalPosition().x, value, 0.01f);
        EXPECT_NEAR(scale.target->LocalScale().x, value, 0.01f);
    }
}

TEST_F(EffectsTest, ALocalMoveHopsToItsPlaceWithOrWithoutBecomingItsChild) {
    SceneObject& room = SceneObject::Create("Room");
    auto& effect = Add<TweenLocalMoveEffect>();
    effect.target = transform;
    effect.enabledData = {
        .duration = 1, .power = 2, .target = room.AddChild("Hand", {4, 0, 0}, {0, 90, 0}).GetTransform()};
    effect.disabledData.target = room.AddChild("Belt", {0, 0, 1}).GetTransform();

    for (const bool setParent : {false, true}) {
        effect.setParent = setParent;
        effect.PlayEffect();
        RunFor(0.5f);
        EXPECT_GT(transform.Position().y, 1.5f);
        RunFor(0.6f);
        // Adding the forward vector checks place and rotation together. The hand at (4, 0, 0) is
        // turned by 90 degrees and faces along x, which gives (5, 0, 0).
        EXPECT_THAT(transform.Position() + transform.Forward(), IsAt(5, 0, 0));
        EXPECT_EQ(transform.Parent() == effect.enabledData.target, setParent);

        // Puts the object at the disabled target at once, with no frame in between. The belt at
        // (0, 0, 1) isn't turned, so the sum is (0, 0, 2), also when the object was a child of the
        // hand just before.
        effect.SetAnimated(false);
        EXPECT_THAT(transform.Position() + transform.Forward(), IsAt(0, 0, 2));
    }
}

TEST_F(EffectsTest, AnImageFadeStartsFromNothingAndAResetEndsBySwitchingItOff) {
    auto& effect = Add<ImageFadeEffect>();
    engine::Image& image = *(effect.target = Add<engine::Image>());
    effect.value = effect.duration = 1;
    image.SetEnabled(false);
    effect.PlayEffect();
    EXPECT_EQ(image.Alpha(), 0);

    RunFor(1.1f);
    // The reset doesn't fade back. The image is still opaque after 0.9 s and is switched off once
    // the duration of 1 s has passed.
    effect.ResetEffect();
    RunFor(0.9f);
    EXPECT_TRUE(image.Enabled() && image.Alpha() == 1);
    RunFor(0.2f);
    EXPECT_FALSE(image.Enabled());
}

TEST_F(EffectsTest, GroupsAndLabelsChangeGraduallyOnlyWhenAnimated) {
    auto& fade = effects::Fade(object, 1);
    auto& tint = Add<TextColorEffect>();
    tint.text = Add<engine::Label>();
    tint.duration = 1;
    tint.enabledColor = engine::kBlack;
    EffectsContainer both;
    both.AddEffects({fade, tint});

    both.SetAnimated(true);
    both.SetActivity(true);
    // The group takes input from the start, long before its alpha has arrived.
    EXPECT_TRUE(fade.canvasGroup->Interactable());
    RunFor(0.5f);
    EXPECT_NEAR(fade.canvasGroup->Alpha(), 0.5f, 0.02f);
    EXPECT_NEAR(tint.text->GetColor().r, 0.5f, 0.02f);

    // Must come before the switch, which then applies at once. Both tweens are only halfway at
    // this point, and the five frames that follow would show one that went on running.
    both.SetAnimated(false);
    both.SetActivity(false);
    Step(5);
    EXPECT_EQ(fade.canvasGroup->Alpha(), 0);
    EXPECT_FALSE(fade.canvasGroup->BlocksTouches());
    EXPECT_EQ(tint.text->GetColor(), engine::kWhite);
}

TEST_F(EffectsTest, RendererEffectsLeaveSharedMaterialsAloneAndNeedAMeshToPick) {
    auto& renderer = Add<engine::SkinnedMeshRenderer>();
    const engine::MaterialPtr shared = engine::MakeLitMaterial();
    renderer.SetMaterial(shared);
    auto& fade = Add<MaterialFadeEffect>();
    fade.targetRenderer = renderer;
    fade.enabledData = {.duration = 0.2f, .vector = {0.25f, 0, 0}};
    fade.PlayEffect();
    RunFor(0.3f);
    // The x of the vector is the target alpha. The renderer must have a material of its own by
    // now, since the one it was given keeps its alpha of 1.
    EXPECT_EQ(renderer.SharedMaterial()->color.a, 0.25f);
    EXPECT_EQ(shared->color.a, 1);

    auto& randomizer = Add<MeshRandomizerEffect>();
    // No meshes were listed, so there is nothing to pick from and the error must reach the caller.
    randomizer.meshRenderer = renderer;
    EXPECT_THAT(
        [&] { randomizer.PlayEffect(); },
        testing::ThrowsMessage<std::exception>(testing::HasSubstr("Cannot get a random element from an empty list")));
}

TEST_F(EffectsTest, TheInstantEffectsSwitchBothWays) {
    auto& camera = effects::TakeView(Add<engine::VirtualCamera>(), 70);
    auto& shadow = Add<CastShadowEffect>();
    auto& renderer = Add<engine::SkinnedMeshRenderer>();
    // The effect isn't handed the renderer, so this has to run after the renderer is on the
    // object.
    shadow.GetRefs();
    auto& alpha = Add<ImageAlphaEffect>();
    auto& sprite = Add<SpriteChangeEffect>();
    alpha.image = sprite.image = Add<engine::Image>();
    sprite.enabledSprite = content::shapes::Pill();
    auto& scale = object.AddChild("Scaled").AddComponent<ScaleEffect>();
    // Turns this effect round: switched on it scales to 0, switched off to 1, hence the !on below.
    scale.revert = true;
    auto& place = Add<PositionSetEffect>();
    place.target = scale.GetTransform();
    place.enabledTransform = object.AddChild("There", {1, 0, 0}).GetTransform();
    place.disabledTransform = transform;

    const auto controller = engine::AnimatorController::Create();
    controller->AddBool("Anim");
    controller->AddFloat("AnimSpeed");
    auto& anim = Add<AnimEffect>();
    anim.animator = object.AddComponent<engine::Animator>(controller);
    anim.setBool = anim.setSpeed = true;
    anim.animSpeed = 3;

    EffectsContainer all;
    // Also has to pick up the scale effect, which sits on a child and not on the object itself.
    all.FindAnimationHelpers(transform);
    for (const bool on : {true, false}) {
        all.SetActivity(on);
        EXPECT_EQ(camera.cam->Priority(), on ? 70 : -100);
        EXPECT_EQ(renderer.castShadows, on);
        EXPECT_EQ(alpha.image->Alpha(), on);
        EXPECT_EQ(sprite.image->GetSprite() != nullptr, on);
        EXPECT_EQ(place.target->LocalScale().x, !on);
        // The target moves to the child at x = 1 when on and back to the object at x = 0 when off,
        // so the bool serves as the expected number.
        EXPECT_EQ(place.target->Position().x, on);
        EXPECT_EQ(anim.animator->GetBool("Anim"), on);
        EXPECT_EQ(anim.animator->GetFloat("AnimSpeed"), 3);
    }
}

TEST_F(EffectsTest, EveryPooledParticleShowsWhereItIsAskedForAndGoesBack) {
    Spawn<ObjectPools>();
    std::vector<ParticlePair> catalogue;
    Build("Particles", [&](SceneObject& root) { catalogue = content::AddParticleManager(root).particlePairs; });
    Step();

    for (const ParticlePair& pair : catalogue) {
        SCOPED_TRACE(pair.id);
        const auto copy = ParticleManager::Instance()->SpawnParticle(pair.id, {1, 2, 3});
        Step(3);
        EXPECT_THAT(copy->GetTransform().Position(), IsAt(1, 2, 3));
        EXPECT_GT(copy->particle->ParticleCount(), 0);
        // Waits until the particle has switched itself off. The next spawn, this time by template
        // instead of id, must then hand out the very same copy.
        ASSERT_TRUE(RunUntil([&] { return !copy->GetObject().ActiveSelf(); }));
        EXPECT_EQ(ParticleManager::Instance()->SpawnParticle(pair.particlePoolObject, engine::kZero), copy);
    }
}

TEST_F(EffectsTest, OnlyTheFirstTemplateOfAnIdIsRegistered) {
    engine::Template &first = content::ParticleTemplate("FightHit"), &second = content::ParticleTemplate("crawl_hand");
    Spawn<ObjectPools>();
    auto& manager = Spawn<ParticleManager>([&](ParticleManager& each) {
        // The second pair repeats the id "a", so its template isn't registered, and asking for
        // that template yields nothing, just as an unlisted id does.
        each.particlePairs = {{"a", first}, {"a", second}};
    });
    Step();
    EXPECT_FALSE(manager.SpawnParticle(second, engine::kZero));
    EXPECT_FALSE(manager.SpawnParticle("unlisted", engine::kZero));

    transform.SetPosition({1, 0, 0});
    // The offset is added to the object's position: (1, 0, 0) + (0, 2, 0) = (1, 2, 0).
    effects::Burst(object, "a", {0, 2, 0}).PlayEffect();
    const auto copy = engine::FindComponent<ParticlePoolObject>();
    EXPECT_EQ(copy->GetObject().Source(), &first);
    EXPECT_THAT(copy->GetTransform().Position(), IsAt(1, 2, 0));
}

}  // namespace
}  // namespace game
