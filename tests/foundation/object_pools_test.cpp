/*
 * Checks the way a copy takes through the pools: created from a template, handed out, returned,
 * parked inactive under its pool and handed out again. ObjectPools is used through static calls,
 * so each case first spawns it with Start. Two templates cover both sides of the central rule: one
 * carries the PoolObject marker that pooling needs, the other does not.
 */
#include "foundation/pooling/object_pools.h"

#include "engine/render/particle_system.h"
#include "foundation/pooling/object_pool.h"
#include "foundation/pooling/particle_pool_object.h"
#include "support/world_test.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Template;

class ObjectPoolsTest : public support::WorldTest {
protected:
    // Must run before any static call of a case. The step lets the pools start and do their
    // preloading.
    void Start(std::vector<PoolGroup> groups = {}) {
        Spawn<ObjectPools>([&](ObjectPools& pools) { pools.poolGroups = groups; });
        Step();
    }

    // Idle copies are inactive, so they have to be included or parked ones would go uncounted.
    static size_t Copies() { return engine::FindComponents<PoolObject>(engine::Inactive::Include).size(); }

    Template& coin = Template::Define("Coin", [](SceneObject& root) { root.AddComponent<PoolObject>(); });
    Template& plain = Template::Define("Plain", [](SceneObject&) {});
};

TEST_F(ObjectPoolsTest, HandsAReturnedCopyOutAgain) {
    Start();
    engine::Transform& parent = SceneObject::Create("Parent").GetTransform();
    parent.SetPosition({1, 2, 3});

    PoolObject& first = ObjectPools::CreateObject(coin, &parent);
    EXPECT_EQ(first.GetTransform().Parent(), &parent);
    // The parent stands at (1, 2, 3), yet the copy is at the world origin: attaching it must not
    // shift it by the parent's position.
    EXPECT_THAT(first.GetTransform().Position(), support::IsAt(0, 0, 0));

    ObjectPools::DestroyObject(first);
    EXPECT_FALSE(first.GetObject().ActiveSelf());
    EXPECT_EQ(first.GetObject().Parent()->Name(), "Pool[" + first.PoolId() + "]");

    // A second return is only logged. Were the copy parked twice, two later callers could receive
    // the same object.
    ObjectPools::DestroyObject(first);
    EXPECT_EQ(Logged("already back in its pool"), 1);
    EXPECT_EQ(&ObjectPools::CreateObject(coin, {4, 5, 6}, engine::kIdentity), &first);
    EXPECT_TRUE(first.GetObject().ActiveInHierarchy());
    EXPECT_THAT(first.GetTransform().Position(), support::IsAt(4, 5, 6));
    // The first copy is in use again, so a further request has to produce another one.
    EXPECT_NE(&ObjectPools::CreateObject(coin), &first);
}

TEST_F(ObjectPoolsTest, PreloadsOnePoolPerTemplateUpToItsCapacity) {
    // The capacity wins over the larger initial size, giving 5 copies and not 10, and the second
    // group for the same template adds no pool.
    Start({{.objectTemplate = coin, .isPreLoad = true, .initialSize = 10, .maxCapacity = 5}, {.objectTemplate = coin}});
    EXPECT_EQ(engine::FindComponents<ObjectPool>().size(), 1u);
    EXPECT_EQ(Copies(), 5u);
}

TEST_F(ObjectPoolsTest, AdoptsACopyThatWasMadeWithoutIt) {
    Start();
    SceneObject& stray = coin.Instantiate();
    ObjectPools::DestroyObject(stray);
    // The stray was instantiated directly, yet after its return the pool hands it out like a copy
    // of its own.
    EXPECT_EQ(&ObjectPools::CreateObject<SceneObject>(coin), &stray);
}

TEST_F(ObjectPoolsTest, AnUnmarkedObjectIsAnErrorUnlessForced) {
    Start();
    EXPECT_THROW(ObjectPools::CreateObject(plain), std::invalid_argument);
    const Ref<SceneObject> copy = ObjectPools::CreateObject<SceneObject>(plain, nullptr, false, true);
    EXPECT_THROW(ObjectPools::DestroyObject(*copy), std::invalid_argument);

    // Force overrides both the delay of 2 and the pooling: after a single step the unmarked copy
    // is gone, and the marked one was destroyed instead of parked.
    ObjectPools::DestroyObject(*copy, 2, true);
    ObjectPools::DestroyObject(ObjectPools::CreateObject(coin), 2, true);
    Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(Copies(), 0u);
}

TEST_F(ObjectPoolsTest, AnEffectReturnsAfterItsDurationEvenWhilePaused) {
    Start();
    Template& puff = Template::Define("Puff", [](SceneObject& root) {
        auto& particles = root.AddComponent<engine::ParticleSystem>();
        particles.duration = 1.5f;
        root.AddComponent<ParticlePoolObject>().particle = particles;
    });
    // With the scale at zero scaled time stands still, so the 1.5 seconds must be counted in
    // unscaled time: still playing at 1.4, returned by 1.6.
    engine::Time::SetScale(0);
    auto& effect = ObjectPools::CreateObject<ParticlePoolObject>(puff);
    effect.Play();

    RunFor(1.4f);
    EXPECT_TRUE(effect.particle->IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(effect.GetObject().ActiveSelf());
}

TEST_F(ObjectPoolsTest, ADeadCopyNeverEntersThePool) {
    Start();
    PoolObject &late = ObjectPools::CreateObject(coin), &dying = ObjectPools::CreateObject(coin);
    // Held separately, because the copy that leads to the pool will be gone when it is checked.
    const Ref<ObjectPool> pool = late.Pool();

    // Both orders are covered: late is destroyed while its delayed return is pending, and dying is
    // returned after its destruction was requested. Parking either would hand a dead object to the
    // next caller.
    ObjectPools::DestroyObject(late, 1);
    engine::Destroy(late.GetObject());
    engine::Destroy(dying.GetObject());
    ObjectPools::DestroyObject(dying);
    RunFor(1.5f);
    EXPECT_EQ(pool->Pool().IdleCount(), 0);
}

}  // namespace
}  // namespace game
