/*
 * Checks the spectators, the thrown objects and the opponent of the slap arena one at a time, each
 * spawned by the test itself. The fans read their tuning from one data asset that the fixture
 * places in the settings, so a test sets its values there before it spawns anyone. Most results
 * appear only after a step or a run of simulated time, because looks are created and clips change
 * as the scene advances.
 */
#include "content/art/character/character_controller.h"
#include "content/art/character/clips.h"
#include "content/characters/appearances.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "foundation/settings/game_settings.h"
#include "idle/appearance/appearance_attribute_group.h"
#include "idle/appearance/character_customization.h"
#include "idle/characters/character_animator.h"
#include "minigames/slap/physics_projectile_shooter.h"
#include "minigames/slap/slap_data.h"
#include "minigames/slap/slap_fan.h"
#include "minigames/slap/slap_fighter.h"
#include "support/people_test.h"

namespace game {
namespace {

using support::IsAt;

class SlapArenaActorsTest : public support::PeopleTest {
protected:
    // The data member is initialised before this body runs, although it is declared further down.
    // The settings refer to that same asset, so a change a test makes to it later still reaches
    // the fans.
    SlapArenaActorsTest() {
        data.animatorController = content::CharacterController();
        Settings().customSettings.slapData = data;
    }

    // The look handler gets a single group to choose from. Clips and handler are assigned in the
    // callback given to Spawn, which sets up the fan it creates.
    SlapFan& SpawnFan(std::vector<SlapFan::Clip> clips) {
        auto& handler = engine::SceneObject::Create("Looks").AddComponent<AppearanceAttributeHandler>();
        handler.attributeGroups = {content::appearances::Inmates()};
        return Spawn<SlapFan>([&](SlapFan& fan) {
            fan.clips = std::move(clips);
            fan.appearanceAttributeHandler = handler;
        });
    }

    // The state's name is compared with clip names, so it tells which clip is running.
    static std::string_view Playing(const SlapFan& fan) {
        return fan.Customization()->characterAnimator->animator->StateName();
    }

    SlapData& data = engine::Assets::Create<SlapData>("SlapData");
};

// With an offset of 0.1 the speed lies between 0.9 and 1.1. The animator must receive the same
// value that the fan reports.
TEST_F(SlapArenaActorsTest, AFanDressesUnderItselfAndCheersAtASpeedOfItsOwn) {
    data.slapFanAnimationOffset = 0.1f;
    std::vector<float> speeds;
    for (int i = 0; i < 6; ++i) {
        SlapFan& fan = SpawnFan({content::CharacterClip("Won")});
        Step();
        ASSERT_TRUE(fan.Customization());
        EXPECT_EQ(&fan.Customization()->GetTransform().Parent()->GetObject(), &fan.GetObject());
        const engine::Animator& animator = *fan.Customization()->characterAnimator->animator;
        EXPECT_EQ(animator.Controller(), data.animatorController);
        EXPECT_FLOAT_EQ(animator.GetFloat("SpeedMultiplier"), fan.AnimationSpeed());
        EXPECT_GE(fan.AnimationSpeed(), 0.9f);
        EXPECT_LE(fan.AnimationSpeed(), 1.1f);
        speeds.push_back(fan.AnimationSpeed());
    }
    std::ranges::sort(speeds);
    // After sorting, the first is the slowest and the last the fastest; they are equal only if six
    // fans share one speed.
    EXPECT_LT(speeds.front(), speeds.back()) << "the crowd must not move in step";
}

TEST_F(SlapArenaActorsTest, WithNoOffsetAFanWaitsExactlyEachClipsLengthBeforeTheNext) {
    data.slapFanAnimationOffset = 0;
    const SlapFan::Clip first = content::CharacterClip("SlapperIdle"), second = content::CharacterClip("Won");
    SlapFan& fan = SpawnFan({first});
    Step();
    // What it picks when the first clip is over.
    fan.clips = {second};
    EXPECT_FLOAT_EQ(fan.AnimationSpeed(), 1);
    EXPECT_EQ(Playing(fan), first->Name());
    // Stops 0.1 seconds before the end, where the first clip must still play; the 0.2 seconds that
    // follow pass the end by 0.1.
    RunFor(first->Length() - 0.1f);
    EXPECT_EQ(Playing(fan), first->Name());
    RunFor(0.2f);
    EXPECT_EQ(Playing(fan), second->Name());
}

class ProjectileTest : public SlapArenaActorsTest {
protected:
    PhysicsProjectileShooter& SpawnShooter(engine::Vector3 at) {
        // Created inactive so that the body and the multiplier are in place before the shooter
        // wakes.
        engine::SceneObject& object = engine::SceneObject::Create("Bucket", false);
        object.GetTransform().SetPosition(at);
        object.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
        auto& body = object.AddComponent<engine::Rigidbody>();
        // Gravity would pull the object down and spoil the checks of height and distance.
        body.useGravity = false;
        auto& shooter = object.AddComponent<PhysicsProjectileShooter>();
        shooter.rigid = body;
        shooter.forceMultiplier = 4;
        object.SetActive(true);
        return shooter;
    }
};

TEST_F(ProjectileTest, AThrowFromAPointStopsTheObjectThereAndSendsItAtTheTarget) {
    PhysicsProjectileShooter& shooter = SpawnShooter({5, 1, 5});
    // An old motion that must not survive: added to the throw's 4 it would leave a speed of 1 and
    // end near z 0.5 instead of 2.
    shooter.rigid->SetVelocity({0, 0, -3});
    Step();
    PhysicsProjectileShooter::OnThrowFromRequested.Raise({0, 1, 0}, {0, 1, 2});
    EXPECT_THAT(shooter.GetTransform().Position(), IsAt(0, 1, 0, 1e-4f));
    RunFor(0.5f);
    const engine::Vector3 at = shooter.GetTransform().Position();
    EXPECT_NEAR(at.x, 0, 1e-3f);
    EXPECT_NEAR(at.y, 1, 1e-3f);
    EXPECT_NEAR(at.z, 2, 0.2f) << "4 units a second for half a second, from the start";
    // The target is 2 units away and the speed is still 4, so the distance gives the direction and
    // not the strength.
    EXPECT_THAT(shooter.rigid->Velocity(), IsAt(0, 0, 4, 1e-3f));
}

TEST_F(ProjectileTest, AThrowAtTheObjectItselfOnlyStopsIt) {
    PhysicsProjectileShooter& shooter = SpawnShooter({1, 1, 1});
    shooter.rigid->SetVelocity({2, 0, 0});
    shooter.rigid->SetAngularVelocity({0, 3, 0});
    // The target equals the position, so there is no direction to throw in, and the result must be
    // a plain zero velocity.
    shooter.HandleThrow(shooter.GetTransform().Position());
    EXPECT_THAT(shooter.rigid->Velocity(), IsAt(0, 0, 0, 1e-6f));
    RunFor(0.2f);
    EXPECT_THAT(shooter.GetTransform().Position(), IsAt(1, 1, 1, 1e-3f));
}

TEST_F(ProjectileTest, OnlyAnEnabledShooterHearsTheThrows) {
    PhysicsProjectileShooter& shooter = SpawnShooter({1, 1, 1});
    shooter.SetEnabled(false);
    // At 4 units a second a throw would carry the object 0.8 units in this time, far beyond the
    // tolerance.
    PhysicsProjectileShooter::OnThrowRequested.Raise({1, 1, 9});
    RunFor(0.2f);
    EXPECT_THAT(shooter.GetTransform().Position(), IsAt(1, 1, 1, 1e-3f));
}

// The parent and the group are set while the object is inactive, and activating it builds the
// look. Exactly one customization under the parent shows that the model was not created twice.
TEST_F(SlapArenaActorsTest, TheOpponentTakesALookFromHisGroupAndReadsNoStats) {
    engine::SceneObject& object = engine::SceneObject::Create("Opponent", false);
    auto& brain = object.AddComponent<SlapFighter>();
    brain.characterModelParent = object.AddChild("Model", {0, 0, 0}, {0, 40, 0}).GetTransform();
    brain.appearanceAttributeGroup = content::appearances::Inmates();
    object.SetActive(true);
    Step();
    ASSERT_TRUE(brain.characterAnimator);
    const engine::Transform& model = brain.characterAnimator->GetTransform();
    EXPECT_EQ(brain.characterModelParent->GetComponentsInChildren<CharacterCustomization>().size(), 1u);
    EXPECT_FALSE(brain.HasPersistData());
    EXPECT_TRUE(model.IsChildOf(*brain.characterModelParent));
}

}  // namespace
}  // namespace game
