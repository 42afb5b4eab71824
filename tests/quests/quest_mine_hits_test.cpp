/*
 * Follows a miner's swing from standing near a rock to the damage it does. The reach tracks the
 * rocks around the miner and switches the attack on or off, and the animation's hit event turns
 * each swing into damage, dust, sound and haptics. The fixture counts announced hits, so a swing
 * that is lost or counted twice shows up against the rock's lost health. A second fixture without
 * a standing miner checks how remote settings replace the reach's damage, radius and stack
 * capacity.
 */
#include "foundation/pooling/particle_pool_object.h"
#include "idle/economy/resource_item.h"
#include "presentation/animation/animation_event_controller.h"
#include "support/quest_mine_test.h"

namespace game {
namespace {

using engine::Vector3;
using support::kOre;

/// An inmate at the origin with a rock in reach on his right, which takes many hits.
class QuestMineHitsTest : public support::QuestMineTest {
protected:
    // The health is far above what these tests' swings take, so the rock breaks only when a test
    // means it to. The final Step gives the reach a chance to find the rock.
    QuestMineHitsTest() : rock(Rock({1.3f, 0, 0}, {.health = 100000})), miner(Miner(engine::kZero)) {
        ReachOf(miner).onHit.Add([this] { ++hits; });
        Step();
    }

    // With a damage of 1 per hit this equals the number of hits the rock took.
    int Damage() const { return 100000 - static_cast<int>(rock.CurrentHealth()); }

    ResourceContainer& rock;
    CharacterBrainBase& miner;
    int hits = 0;
};

TEST_F(QuestMineHitsTest, AMinerStandingByARockTurnsToItAndSwingsUntilHeWalks) {
    EXPECT_TRUE(IsAttacking(miner));
    RunFor(0.5f);
    EXPECT_THAT(miner.GetTransform().Forward(), support::IsAt(1, 0, 0, 0.05f)) << "he faces the rock";

    RunFor(3);
    // Swings last 0.7 seconds at speed 1, so 3.5 seconds hold five; one is allowed for the start.
    EXPECT_GE(hits, 4);
    EXPECT_EQ(Damage(), hits) << "one point a swing";

    rock.TakeHit(0, engine::kZero);
    // Turned away by hand, so that a turn is under way when the walk begins. Otherwise there would
    // be no turn to drop.
    miner.GetTransform().SetRotation(engine::kIdentity);
    ReachOf(miner).UpdateStates();
    EXPECT_TRUE(ReachOf(miner).IsRotating());
    miner.SetWalking(true);
    EXPECT_FALSE(IsAttacking(miner)) << "at once";
    EXPECT_FALSE(ReachOf(miner).IsRotating());
    const int swung = hits;
    RunFor(2);
    EXPECT_LE(hits, swung + 1) << "at most the swing that was under way";
    // The miner keeps the direction set by hand instead of finishing the turn to the rock.
    EXPECT_THAT(miner.GetTransform().Forward(), support::IsAt(0, 0, 1, 0.01f)) << "the turn was dropped";
}

TEST_F(QuestMineHitsTest, EverySwingHitsOnceAtAnySpeedAndOnLongFrames) {
    struct Case {
        float speed;
        float timeScale;
        float frame;
    };
    // The hardest case is speed 10 at scale 10 with frames of 0.1: one frame is a whole game
    // second and holds about 14 swings, each of which has to hit.
    const Case cases[] = {{0.2f, 1, 1.0f / 60}, {1, 1, 1.0f / 60}, {10, 1, 1.0f / 60},
                          {1, 10, 0.1f},        {10, 10, 0.1f},    {0.2f, 10, 0.05f}};
    constexpr float kSwing = 0.7f;
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << each.speed << ", scale " << each.timeScale << ", frame "
                                        << each.frame);
        miner.characterAnimator->SetFloat("MineSpeed", each.speed);
        // The new speed settles before the count starts, so no swing at the old speed is included.
        RunFor(1);
        engine::Time::SetScale(each.timeScale);
        const int before = hits;
        // Game time for 40 swings: at speed 10 that is 40 * 0.7 / 10 = 2.8 seconds.
        const float gameSeconds = 40 * kSwing / each.speed;
        const int frames = engine::RoundToInt(gameSeconds / (each.frame * each.timeScale));
        for (int i = 0; i < frames; ++i) GetWorld().Step(each.frame);
        // The scale is global and would otherwise distort the next case's settling time.
        engine::Time::SetScale(1);
        // Frames are whole, so the time is worked out again from their number: 2.8 seconds in
        // frames of one second become 3, which makes 42.9 swings expected and not 40.
        const float simulated = static_cast<float>(frames) * each.frame * each.timeScale;
        // The count may start and end in mid-swing, which accounts for a difference of one.
        EXPECT_NEAR(hits - before, simulated * each.speed / kSwing, 1);
        EXPECT_EQ(Damage(), hits);
    }
}

TEST_F(QuestMineHitsTest, ACarriedStackStopsTheSwingingOnlyWhereTheReachSaysSo) {
    ResourceHitController& reach = ReachOf(miner);
    miner.stacker->ForceAddItem(Item(kOre));
    RunFor(0.5f);
    EXPECT_TRUE(IsAttacking(miner)) << "a worker's basket does not stop him";

    reach.hasStacker = true;
    reach.stacker = miner.stacker;
    // Switching the reach off and on lets it start anew with the stacker fields just set.
    reach.SetEnabled(false);
    reach.SetEnabled(true);
    reach.UpdateStates();
    EXPECT_FALSE(IsAttacking(miner));
    const int swung = hits;
    RunFor(2);
    EXPECT_LE(hits, swung + 1);

    miner.stacker->EraseAllItems();
    // UpdateStates is not called here: the reach has to notice the emptied stack by itself.
    RunFor(0.5f);
    EXPECT_TRUE(IsAttacking(miner)) << "an empty stack lets him swing again";
}

TEST_F(QuestMineHitsTest, EachHitReachesEveryRockInReachAndShowsTheNearestOnesDust) {
    // At 1.5 units this rock is in reach but farther than the 1.3 of the fixture's. Its own
    // particle id tells whose dust is shown.
    ResourceContainer& behind = Rock({-1.5f, 0, 0}, {.health = 1000});
    behind.particleId = "mine_soil";
    Step();
    TakeSounds();
    ReachOf(miner).clips = {SoundManager::Instance()->sounds.at(0).source};
    // Raises the animation's event directly, so exactly one hit happens and no swing has to be
    // waited for.
    miner.characterAnimator->animationEventController->OnResourceHit();
    EXPECT_EQ(Damage(), 1);
    EXPECT_EQ(behind.CurrentHealth(), 999.0f) << "the full damage, not a share";

    std::vector<std::string> dust;
    for (const auto& particle : engine::FindComponents<ParticlePoolObject>()) {
        dust.push_back(particle->GetObject().Name());
    }
    // Two rocks were hit, but there is a single puff of dust.
    ASSERT_EQ(dust.size(), 1u);
    EXPECT_THAT(dust[0], testing::HasSubstr("mine_rock_2")) << "the nearer rock's";
    EXPECT_EQ(Haptics("LightImpact"), 1);
    EXPECT_THAT(TakeSounds(), testing::ElementsAre(SoundManager::Instance()->sounds.at(0).name));
}

TEST_F(QuestMineHitsTest, AHitWithNothingInReachIsStillAnnouncedButDoesNothingElse) {
    rock.GetObject().SetActive(false);
    Step();
    EXPECT_TRUE(ReachOf(miner).items.empty()) << "a rock that goes is dropped from the reach";
    EXPECT_FALSE(IsAttacking(miner));
    TakeSounds();
    ReachOf(miner).clips = {SoundManager::Instance()->sounds.at(0).source};
    // Cleared so that the next check counts the hand-made hit alone.
    hits = 0;
    miner.characterAnimator->animationEventController->OnResourceHit();
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(engine::FindComponents<ParticlePoolObject>().empty());
    EXPECT_EQ(Haptics("LightImpact"), 0);
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(QuestMineHitsTest, ABrokenRockStopsTheSwingingAndAGrownOneStartsItAgain) {
    rock.TakeHit(rock.CurrentHealth(), engine::kZero);
    // No step runs in between, so the rock's change of state has to reach the reach at once. The
    // same holds for Reset below.
    EXPECT_FALSE(IsAttacking(miner));
    rock.Reset();
    EXPECT_TRUE(IsAttacking(miner));
}

// Tuning.

class QuestMineReachTuningTest : public support::QuestMineTest {};

TEST_F(QuestMineReachTuningTest, TheRemoteSettingOfTheReachsKindReplacesItsOwn) {
    struct Case {
        std::string_view remote;
        int damage;
        float radius;
        int capacity;
    };
    // The miner's own values are damage 2, radius 1.6 and capacity 6. A capacity needs both
    // fix_capacity and a value above 0 to apply, and an entry for another id changes nothing.
    const Case cases[] = {
        {R"({"id": "miner", "damage": 7, "radius": 2.5})", 7, 2.5f, 6},
        {R"({"id": "miner", "damage": 3, "radius": 1, "fix_capacity": true, "capacity": 0})", 3, 1, 6},
        {R"({"id": "miner", "damage": 3, "radius": 1, "fix_capacity": true, "capacity": 9})", 3, 1, 9},
        {R"({"id": "player", "damage": 9, "radius": 4})", 2, 1.6f, 6},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.remote);
        SetRemote(fmt::format(R"({{"resource_hit_settings": {{"settings": [{}]}}}})", each.remote));
        CharacterBrainBase& miner = Miner({0, 0, 0}, 2);
        ResourceHitController& reach = ReachOf(miner);
        EXPECT_EQ(reach.Damage(), each.damage);
        EXPECT_EQ(reach.sphereCollider->Radius(), each.radius);
        EXPECT_EQ(miner.stacker->CollectCapacity(), each.capacity);

        // Fractions are cut off, not rounded: 7.9 becomes 7.
        reach.LoadDamage(7.9f);
        EXPECT_EQ(reach.Damage(), 7);
        reach.LoadDamage(12);
        EXPECT_EQ(reach.Damage(), 12);
        // The default is the value in force after the remote settings, for example 7 in the first
        // case and not the miner's own 2.
        reach.LoadDefaultDamage();
        EXPECT_EQ(reach.Damage(), each.damage);
        engine::Destroy(miner.GetObject());
        Step();
    }
}

}  // namespace
}  // namespace game
