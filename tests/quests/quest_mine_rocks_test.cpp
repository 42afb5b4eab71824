/*
 * Takes rocks through their whole life: hits lower the health, ore drops in step, parts vanish,
 * the broken rock closes itself, and after a while it grows back. Dynamite put into a rock's
 * storage is a second way to break it, with a blast for characters nearby. Remote settings can
 * replace a rock's health and contents or bar a kind from returning. A registry hands out the
 * nearest free rock to workers, and a listener mirrors the broken state in effects.
 */
#include "idle/economy/resource_item.h"
#include "presentation/ui/object_toggle_id_container.h"
#include "support/quest_mine_test.h"

namespace game {
namespace {

using engine::Ref;
using engine::Vector3;
using support::kGem;
using support::kOre;
using support::RockSpec;

/// Someone who only notes how blasts throw him.
class BlastTaker : public CharacterBrainBase {
public:
    BlastTaker() { selfInitDisabled = true; }
    // The base is not called, so the blast is only recorded and the character stays where the test
    // put it.
    void ApplyBlast(Vector3 position, float force) override { blasts.emplace_back(position, force); }
    std::vector<std::pair<Vector3, float>> blasts;
};

/// Remembers whether it is playing.
class NotedEffect : public BaseAnimationEffect {
public:
    void PlayEffect() override { shown = true; }
    void ResetEffect() override { shown = false; }
    bool shown = false;
};

class QuestMineRocksTest : public support::QuestMineTest {
protected:
    /// Lets ore land and parts finish shrinking.
    void Settle() { RunFor(0.6f); }
};

TEST_F(QuestMineRocksTest, OreComesOutInProportionToTheHealthLost) {
    struct Case {
        std::vector<float> hits;
        std::vector<int> drops;
    };
    // The rock has 10 health and 4 ore, so each point is worth 0.4. The total is rounded down and
    // what has already dropped is taken off: hits of 3, 3 and 4 make 1.2, 2.4 and 4, which drops
    // 1, 1 and 2. A hit of 25 counts in full and drops 10.
    const Case cases[] = {
        {{3, 3, 4}, {1, 1, 2}},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 1, 0, 1, 0, 0, 1, 0, 1}},
        // Damage beyond what is left drops more than a whole rock holds.
        {{25}, {10}},
        {{8, 8}, {3, 3}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.hits));
        ResourceContainer& rock = Rock({0, 0, 0});
        // Counting from what lies there now makes each check see only the ore of the latest hit.
        int before = LooseOre();
        int hidden = 0;
        for (size_t i = 0; i < each.hits.size(); ++i) {
            rock.TakeHit(each.hits[i], rock.GetTransform().Position());
            Settle();
            EXPECT_EQ(LooseOre() - before, each.drops[i]) << "hit " << i;
            before = LooseOre();
            EXPECT_GE(HiddenParts(rock), hidden) << "parts only go";
            hidden = HiddenParts(rock);
        }
        EXPECT_TRUE(rock.IsDestroyed());
        // This holds for overkill too, however few hits it took.
        EXPECT_EQ(HiddenParts(rock), std::ssize(rock.items)) << "a broken rock has lost every part";
        engine::Destroy(rock.GetObject());
        // Ore does not go with its rock, so it is cleared separately.
        for (const auto& ore : engine::FindComponents<WorldResourceItem>()) engine::Destroy(ore->GetObject());
        Step();
    }
}

TEST_F(QuestMineRocksTest, PartsGoOneGroupAtATimeAsHealthFalls) {
    // Health equals the number of parts, and four hits of 3 use it up exactly, so the last part
    // may go only with the last hit.
    ResourceContainer& rock = Rock({0, 0, 0}, {.health = 12, .parts = 12});
    std::vector<int> hidden;
    for (int hit = 0; hit < 4; ++hit) {
        rock.TakeHit(3, rock.GetTransform().Position());
        Settle();
        hidden.push_back(HiddenParts(rock));
    }
    EXPECT_GT(hidden[0], 0) << "the first hit shows";
    EXPECT_LT(hidden[0], 12);
    EXPECT_TRUE(std::ranges::is_sorted(hidden));
    EXPECT_EQ(hidden.back(), 12);
}

TEST_F(QuestMineRocksTest, OreJumpsOntoTheGroundNearbyAndCanBeTakenOnlyOnceItHasLanded) {
    ResourceContainer& rock = Rock({2, 0, 1}, {.items = {{std::string(kOre), 10}}});
    // A single hit for all the health releases the ten pieces together.
    rock.TakeHit(10, rock.GetTransform().Position());
    const auto ore = engine::FindComponents<WorldResourceItem>();
    ASSERT_EQ(ore.size(), 10u);
    // Read right after the hit, while the pieces are still in the air.
    for (const auto& item : ore) EXPECT_TRUE(item->InteractDisabled());
    Settle();
    for (const auto& item : ore) {
        EXPECT_FALSE(item->InteractDisabled());
        const Vector3 at = item->GetTransform().Position();
        // Setting both heights to 0 measures the distance along the ground; the spawn point's own
        // height would otherwise count towards the radius.
        EXPECT_LE(engine::Distance(Vector3(at.x, 0, at.z), rock.spawnTransform->Position() * Vector3(1, 0, 1)),
                  rock.spawnRadius + 0.01f);
        EXPECT_NEAR(at.y, 0, 0.1f) << "on the ground";
        EXPECT_EQ(item->GetTransform().Parent(), rock.parentTransform.Get());
    }
}

TEST_F(QuestMineRocksTest, RemoteEntriesReplaceARocksOwnDataOnlyWithAHealth) {
    struct Case {
        std::string_view remote;
        int health;
        int ore;
        int gems;
    };
    // The rock's own data is 10 health and 4 ore. A missing health is treated like 0, and the
    // entry's items are then ignored along with it. In the last case the unknown kind is skipped
    // while the 2 ore beside it still drop.
    const Case cases[] = {
        {R"({"id": "stone", "health": 20, "spawn_duration": 1, "items": [{"currency": "dirty_clothes", "amount": 6}]})",
         20, 0, 6},
        // Without a health above 0 the entry would share the ore out by nothing.
        {R"({"id": "stone", "health": 0, "items": [{"currency": "dirty_clothes", "amount": 6}]})", 10, 4, 0},
        {R"({"id": "stone", "items": [{"currency": "dirty_clothes", "amount": 6}]})", 10, 4, 0},
        {R"({"id": "other", "health": 30, "items": []})", 10, 4, 0},
        // A kind without a world template drops nothing.
        {R"({"id": "stone", "health": 10, "items": [{"currency": "gold_bar", "amount": 3},
                                                    {"currency": "clean_clothes", "amount": 2}]})",
         10, 2, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.remote);
        SetRemote(fmt::format(R"({{"resource_container_settings": {{"container_data": [{}]}}}})", each.remote));
        ResourceContainer& rock = Rock({0, 0, 0});
        EXPECT_EQ(rock.MaxHealth(), each.health);
        EXPECT_EQ(rock.CurrentHealth(), static_cast<float>(each.health));
        // Breaking the rock in one hit drops its full contents, so the counts below equal the
        // amounts in the data.
        rock.TakeHit(static_cast<float>(each.health), rock.GetTransform().Position());
        EXPECT_EQ(LooseOre(kOre), each.ore);
        EXPECT_EQ(LooseOre(kGem), each.gems);
        // Unusable entries have to be passed over quietly, without raising a fault.
        EXPECT_EQ(TakeFaults(), 0);
        engine::Destroy(rock.GetObject());
        for (const auto& ore : engine::FindComponents<WorldResourceItem>()) engine::Destroy(ore->GetObject());
        Step();
    }
}

TEST_F(QuestMineRocksTest, ABrokenRockTakesNothingUntilItHasGrownBack) {
    ResourceContainer& rock = Rock({0, 0, 0}, {.spawnDuration = 3});
    int changes = 0;
    // Counts both directions: one change for breaking and one for being whole again.
    rock.onStateChanged.Add([&] { ++changes; });
    rock.TakeHit(10, rock.GetTransform().Position());
    Settle();
    EXPECT_TRUE(rock.IsDestroyed());
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(rock.InteractDisabled());
    EXPECT_FALSE(rock.interactableIndicator->ActiveSelf());
    EXPECT_EQ(rock.storage->Capacity(), 0) << "no dynamite goes into a broken rock";
    EXPECT_FALSE(rock.CanGetCharacter({}));
    // The rock is already broken, so the count stays at the 4 of the first break.
    rock.TakeHit(10, rock.GetTransform().Position());
    EXPECT_EQ(LooseOre(), 4) << "a broken rock ignores hits";

    // With Settle this makes 3.6 seconds, past the spawn duration of 3. The rock still counts as
    // broken until its parts have finished growing.
    RunFor(3);
    EXPECT_TRUE(rock.IsDestroyed()) << "the parts are still growing";
    ASSERT_TRUE(RunUntil([&] { return !rock.IsDestroyed(); }, 3));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(rock.CurrentHealth(), 10.0f);
    EXPECT_FALSE(rock.InteractDisabled());
    EXPECT_TRUE(rock.interactableIndicator->ActiveSelf());
    EXPECT_EQ(rock.storage->Capacity(), 1);
    EXPECT_EQ(HiddenParts(rock), 0);

    rock.TakeHit(10, rock.GetTransform().Position());
    // The first 4 pieces are still lying there, so a full second set makes 8.
    EXPECT_EQ(LooseOre(), 8) << "a whole set again";
}

TEST_F(QuestMineRocksTest, KindsListedForRemovalNeverComeBackAndTheirVeinStaysHidden) {
    // The kind barred here is the gem's currency; the ore's is not listed and keeps coming back.
    SetRemote(
        R"({"resource_container_settings": {"container_settings": {"remove_on_destroy_items": ["dirty_clothes"]}}})");
    ResourceContainer& rock =
        Rock({0, 0, 0}, {.items = {{std::string(kOre), 2}, {std::string(kGem), 3}}, .spawnDuration = 1});
    // Held before the break, to check that the same object stays hidden after the rock has grown
    // back.
    const Ref<engine::SceneObject> vein = rock.hideItemsOnDestroyed.at(0);
    rock.TakeHit(10, rock.GetTransform().Position());
    EXPECT_EQ(LooseOre(kGem), 3);
    EXPECT_FALSE(vein->ActiveSelf());

    ASSERT_TRUE(RunUntil([&] { return !rock.IsDestroyed(); }, 5));
    rock.TakeHit(10, rock.GetTransform().Position());
    // Ore has dropped twice, 2 + 2, while the gems stay at the 3 of the first break.
    EXPECT_EQ(LooseOre(kOre), 4);
    EXPECT_EQ(LooseOre(kGem), 3);
    EXPECT_FALSE(vein->ActiveSelf());
}

TEST_F(QuestMineRocksTest, ADynamiteBlowsUpWhatIsLeftTwoSecondsLaterAndThrowsThoseNearby) {
    ResourceContainer& rock = Rock({0, 0, 0});
    auto& near = Spawn<BlastTaker>();
    // About 4.2 units from the rock, while the other taker is about 5.8 away. The blast radius has
    // to lie between the two.
    near.GetTransform().SetPosition({3, 0, 3});
    auto& far = Spawn<BlastTaker>();
    far.GetTransform().SetPosition({5, 0, 3});

    // Half the health goes first, so that the blast has only the other half to release.
    rock.TakeHit(5, rock.GetTransform().Position());
    EXPECT_EQ(LooseOre(), 2);
    ResourceItem& dynamite = Item(content::currencies::kDynamite);
    auto& fuse = dynamite.GetObject().AddComponent<NotedEffect>();
    // The item finds its burning effect through the pair with this id. The pair is set up before
    // the dynamite goes into the storage, since that is what lights it.
    dynamite.objectToggleIdContainer = dynamite.GetObject().AddComponent<ObjectToggleIdContainer>();
    dynamite.objectToggleIdContainer->pairs.push_back({.id = "dynamite"});
    dynamite.objectToggleIdContainer->pairs.back().effectsContainer.AddEffect(fuse);
    rock.storage->AddItem(dynamite);
    EXPECT_TRUE(rock.WillDestroy());
    EXPECT_TRUE(fuse.shown) << "it burns";
    EXPECT_TRUE(rock.InteractDisabled());
    EXPECT_FALSE(rock.interactableIndicator->ActiveSelf());
    EXPECT_EQ(rock.storage->Capacity(), 0) << "one dynamite at a time";

    // The two waits end at 1.9 and 2.1 seconds, on either side of the fuse's two.
    RunFor(1.9f);
    EXPECT_FALSE(rock.IsDestroyed());
    EXPECT_TRUE(near.blasts.empty());
    RunFor(0.2f);
    EXPECT_TRUE(rock.IsDestroyed());
    EXPECT_FALSE(rock.WillDestroy());
    // The first 5 points of damage gave 2 pieces and the blast gives the remaining 2.
    EXPECT_EQ(LooseOre(), 4) << "the other half, not a whole set";
    EXPECT_FALSE(rock.storage->HasItem());
    ASSERT_EQ(near.blasts.size(), 1u);
    EXPECT_THAT(near.blasts[0].first, support::IsNear(rock.GetTransform().Position(), 0.01f));
    EXPECT_EQ(near.blasts[0].second, Settings().playerSettings.blastForce);
    EXPECT_TRUE(far.blasts.empty()) << "beyond the blast radius";

    // A blown-up rock grows back by itself like one broken by hits, and its storage opens again.
    ASSERT_TRUE(RunUntil([&] { return !rock.IsDestroyed(); }, 6));
    EXPECT_EQ(rock.storage->Capacity(), 1) << "it takes the next dynamite";
}

TEST_F(QuestMineRocksTest, AnInstantResetMakesARockWholeFromAnyState) {
    // Thirty seconds are far beyond this test's run, so only the reset can bring the rock back.
    ResourceContainer& broken = Rock({0, 0, 0}, {.spawnDuration = 30});
    broken.TakeHit(10, broken.GetTransform().Position());
    ResourceContainer& lit = Rock({4, 0, 0});
    lit.TakeHit(3, lit.GetTransform().Position());
    // Partly damaged and with a burning fuse, this rock has both its health and its dynamite to be
    // reset.
    lit.storage->AddItem(Item(content::currencies::kDynamite));
    Settle();

    for (ResourceContainer* rock : {&broken, &lit}) {
        rock->InstantReset();
        EXPECT_FALSE(rock->IsDestroyed());
        EXPECT_FALSE(rock->WillDestroy());
        EXPECT_FALSE(rock->InteractDisabled());
        EXPECT_FALSE(rock->storage->HasItem());
        EXPECT_EQ(rock->CurrentHealth(), 10.0f);
    }
    const int before = LooseOre();
    // Longer than what is left of the fuse, so a blast that had survived the reset would happen
    // here.
    RunFor(3);
    EXPECT_FALSE(lit.IsDestroyed()) << "the dynamite was put out";
    EXPECT_EQ(LooseOre(), before);
    EXPECT_EQ(HiddenParts(broken), 0);
    broken.TakeHit(10, broken.GetTransform().Position());
    // A full set of 4 shows that the ore count started again along with the health.
    EXPECT_EQ(LooseOre(), before + 4);
}

TEST_F(QuestMineRocksTest, TheRegistryHandsEachWorkerTheNearestRockThatNobodyHolds) {
    ResourceContainerManager& registry = *ResourceContainerManager::Instance();
    ResourceContainer& near = Rock({2, 0, 0});
    ResourceContainer& middle = Rock({5, 0, 0});
    ResourceContainer& far = Rock({8, 0, 0});
    auto& first = Spawn<BlastTaker>();
    auto& second = Spawn<BlastTaker>();

    EXPECT_EQ(registry.GetContainer(engine::kZero, first), Ref<ResourceContainer>(near));
    near.AddCharacter(first);
    // Adding the same worker again must not give a second entry; otherwise the single
    // RemoveCharacter below would leave the rock held.
    near.AddCharacter(first);
    EXPECT_EQ(near.Characters().size(), 1u);
    EXPECT_EQ(registry.GetContainer(engine::kZero, second), Ref<ResourceContainer>(middle));
    middle.AddCharacter(second);
    middle.TakeHit(1, middle.GetTransform().Position());
    // The worker asking already holds the nearest rock, and that one counts as taken for him as
    // well. With the middle one held by the other, the third is left.
    EXPECT_EQ(registry.GetContainer(engine::kZero, first), Ref<ResourceContainer>(far));

    far.TakeHit(10, far.GetTransform().Position());
    EXPECT_FALSE(registry.GetContainer(engine::kZero, first)) << "broken or held, all of them";
    // Letting go is enough to put the rock back on offer; nothing else has to be called.
    near.RemoveCharacter(first);
    EXPECT_EQ(registry.GetContainer(engine::kZero, second), Ref<ResourceContainer>(near));
    near.GetObject().SetActive(false);
    EXPECT_FALSE(registry.GetContainer(engine::kZero, second)) << "a disabled rock is off the list";
    // The two left are the held one and the broken one: both stay registered and are only passed
    // over when a rock is handed out.
    EXPECT_EQ(registry.Containers().size(), 2u);
}

TEST_F(QuestMineRocksTest, TheDestroyListenerShowsItsEffectsWhileItsRockIsBroken) {
    ResourceContainer& rock = Rock({0, 0, 0}, {.spawnDuration = 1});
    // Broken before the listener exists, so the listener can't rely on an event and has to read
    // the rock's state when it starts.
    rock.TakeHit(10, rock.GetTransform().Position());
    auto& effect = Spawn<NotedEffect>();
    // The callback fills in the rock and the effects while the listener is being spawned, before
    // the Step in which it starts.
    Spawn<ResourceContainerDestroyListener>([&](ResourceContainerDestroyListener& listener) {
        listener.resourceContainer = rock;
        listener.destroyedEffects.AddEffect(effect);
    });
    Step();
    EXPECT_TRUE(effect.shown) << "it starts with the rock's state";
    ASSERT_TRUE(RunUntil([&] { return !rock.IsDestroyed(); }, 4));
    EXPECT_FALSE(effect.shown);
    rock.TakeHit(10, rock.GetTransform().Position());
    // No step is needed this time: the listener follows the rock's change of state directly.
    EXPECT_TRUE(effect.shown);
}

}  // namespace
}  // namespace game
