/*
 * Checks how resource rewards put items on the player's stack. A ResourceGenerator sends a batch
 * one item at a time, spread over a given duration, and reports when it is done; a new batch or a
 * stop drops what is left of the old one. The crate reward turns its remote value into the batch's
 * amount, decides by it whether to show, and stops its generator when the level changes. The tests
 * count the items that have reached the stack's hierarchy, so those still in flight are included.
 */
#include <algorithm>
#include <limits>

#include "foundation/scenes/scene_loader.h"
#include "foundation/states/remote_game_state_listener.h"
#include "foundation/timers/timer_element.h"
#include "shop/rewards/resource/resource_generator.h"
#include "shop/rewards/resource/resource_generator_reward_world.h"
#include "shop/rewards/reward_manager.h"
#include "shop/rewards/reward_point.h"
#include "shop/rewards/reward_refs.h"
#include "support/storage_test.h"

namespace game {
namespace {

constexpr std::string_view kPotion = content::currencies::kPotion;
constexpr std::string_view kPills = content::currencies::kPills;

/// A crate whose level change can be called from the test.
class TestCrate : public InfirmaryPotionRewardWorld {
public:
    // Calls the handler directly with a default scene type, so that no scene has to be loaded.
    void LeaveLevel() { OnSceneWillChange(SceneType{}); }
};

class ResourceRewardTest : public support::StorageTest {
protected:
    // The amounts start at 0 and come from SetAmounts(), which gives the same amount to each kind.
    ResourceGenerator& Generator(std::vector<std::string_view> items) {
        return Spawn<ResourceGenerator>([&](ResourceGenerator& generator) {
            for (const std::string_view id : items) {
                generator.pairs.push_back({.amount = 0, .item = content::currencies::ItemTemplate(id)});
            }
        });
    }

    /// Items that have been pushed onto the stack, landed or in flight.
    static int Sent(const IdleStack& stack, std::string_view id) {
        // Goes by the shared root and not by the direct parent, so an item counts at whatever
        // depth it hangs below the stack's root. Loose items have no parent and are left out.
        // Kinds are compared by address.
        return static_cast<int>(std::ranges::count_if(engine::FindComponents<ResourceItem>(), [&](const auto& item) {
            return item->currency == &Kind(id) && item->GetTransform().Parent() &&
                   &item->GetTransform().Root() == &stack.GetTransform().Root();
        }));
    }

    /// A potion crate with its timers, on a level with one free reward point.
    TestCrate& Crate(float value) {
        SetRemote(R"({"rewarded_data": {"enabled": true, "data": {"potion_crate": {"enabled": true}}},
                      "game_state_data": {"potion_crate": {"data": []}}})");
        // Set on the parsed data and not in the JSON, because one test passes infinity, which JSON
        // has no number for.
        Remote().rewardedData.data["potion_crate"].value = value;
        // One test makes seven crates in the same world; the manager, the controller and its point
        // are made for the first crate and shared by the rest.
        if (!_controller) {
            Spawn<RewardManager>();
            _controller = Spawn<RewardPointController>();
            _controller->rewardSlots.push_back(Spawn<RewardPoint>());
            Step(2);
            SceneLoader::SetIsLevelLoaded(true);
        }
        // Stays inactive until its references are set. The step after activation comes before
        // Init(), so that Init() meets started components.
        engine::SceneObject& object = engine::SceneObject::Create("Crate", false);
        auto& crate = object.AddComponent<TestCrate>();
        crate.idHolder = content::Id("potion_crate");
        auto& refs = object.AddComponent<RewardBaseRefs>();
        crate.baseRefs = refs;
        refs.showTimer = object.AddChild("Show").AddComponent<TimerElement>();
        refs.hideTimer = object.AddChild("Hide").AddComponent<TimerElement>();
        refs.listener = object.AddChild("Remote").AddComponent<RemoteGameStateListener>();
        crate.worldRefs = object.AddChild("Body").AddComponent<RewardWorldRefs>();
        auto& generator = object.AddComponent<ResourceGenerator>();
        generator.pairs.push_back({.amount = 0, .item = content::currencies::ItemTemplate(kPotion)});
        crate.generator = generator;
        object.SetActive(true);
        Step();
        crate.Init();
        return crate;
    }

    ~ResourceRewardTest() override { SceneLoader::SetIsLevelLoaded(false); }

    // Empty until the first Crate(), which uses it as the sign that the level is set up.
    engine::Ref<RewardPointController> _controller;
};

// The whole batch takes the duration however many items it holds; a single item waits the whole duration.
TEST_F(ResourceRewardTest, ABatchIsSpreadOverItsDuration) {
    struct Case {
        std::vector<std::string_view> items;
        int amount;
        float wait;
    };
    // Two kinds at 6 each are 12 items, one every 0.5 / 12 or about 0.042 seconds. A single item
    // leaves at once, and the batch still counts as running for the full 0.5.
    for (const Case& c : {Case{{kPotion, kPills}, 6, 0.5f / 12}, Case{{kPotion}, 1, 0.5f}}) {
        IdleStack& stack = Stack({.currencies = {kPotion, kPills}, .capacity = 2});
        ResourceGenerator& generator = Generator(c.items);
        generator.SetAmounts(c.amount);
        int completed = 0;
        generator.StartRoutine(stack, 0.5f, [&] { ++completed; });
        EXPECT_FLOAT_EQ(generator.Wait(), c.wait);
        EXPECT_EQ(Sent(stack, kPotion), 1) << "the first leaves at once";
        // 0.3 seconds lie within the half second and 0.6 past it, so the two checks of completed
        // enclose the end of the batch.
        RunFor(0.3f);
        EXPECT_EQ(completed, 0);
        RunFor(0.3f);
        EXPECT_EQ(completed, 1);
        // Beyond the stack's capacity of two.
        EXPECT_EQ(Sent(stack, kPotion), c.amount);
        EXPECT_EQ(Sent(stack, kPills), c.items.size() > 1 ? c.amount : 0);
        EXPECT_FALSE(generator.IsSending());
    }
}

TEST_F(ResourceRewardTest, ANewBatchReplacesTheRunningOneAndAStopSendsNoMore) {
    IdleStack& stack = Stack({.currencies = {kPotion}, .capacity = 20});
    ResourceGenerator& generator = Generator({kPotion});
    generator.SetAmounts(10);
    int completed = 0;
    generator.StartRoutine(stack, 1, [&] { ++completed; });
    RunFor(0.25f);
    // Ten items over one second are 0.1 apart, so about three have left by now. The wide bounds
    // keep the test free of exact frame times.
    const int before = Sent(stack, kPotion);
    EXPECT_GT(before, 1);
    EXPECT_LT(before, 10);
    generator.SetAmounts(2);
    // Adds 10 where the first callback adds 1, so the total tells which ones ran: 10 means this
    // one alone, 11 would mean that the replaced batch reported too.
    generator.StartRoutine(stack, 1, [&] { completed += 10; });
    RunFor(1.2f);
    EXPECT_EQ(Sent(stack, kPotion), before + 2);
    EXPECT_EQ(completed, 10);

    generator.SetAmounts(10);
    generator.StartRoutine(stack, 1, [&] { ++completed; });
    RunFor(0.25f);
    const int stopped = Sent(stack, kPotion);
    generator.StopRoutine();
    RunFor(1.2f);
    EXPECT_EQ(Sent(stack, kPotion), stopped);
    // Still 10: a stopped batch does not call its callback.
    EXPECT_EQ(completed, 10);
}

// A value below one would send nothing for an ad or a price, so such a crate is never offered; a huge one sends the
// limit, since each item is an object on the player's stack.
TEST_F(ResourceRewardTest, ACrateShowsOnlyWhenItSendsAtLeastOneAndSendsNoMoreThanItsLimit) {
    struct Case {
        float value;
        int amount;
        bool shows;
    };
    // Amounts truncate towards zero, so 0.9 gives 0 and 3.7 gives 3, and -2 is kept as it is and
    // not raised to 0. The limit has to be applied before the conversion, since turning an
    // infinite float into an int is undefined in C++.
    for (const Case& c :
         {Case{0, 0, false}, Case{0.9f, 0, false}, Case{-2, -2, false}, Case{1, 1, true}, Case{3.7f, 3, true},
          Case{1e7f, ResourceGeneratorRewardWorld::kMaxAmount, true},
          Case{std::numeric_limits<float>::infinity(), ResourceGeneratorRewardWorld::kMaxAmount, true}}) {
        TestCrate& crate = Crate(c.value);
        // Asserted first, so that a false from CanShow() below is due to the amount and not to a
        // crate that is switched off.
        ASSERT_TRUE(crate.IsAvailable());
        EXPECT_EQ(crate.Amount(), c.amount) << c.value;
        EXPECT_EQ(crate.CanShow(), c.shows) << c.value;
    }
}

TEST_F(ResourceRewardTest, LeavingTheLevelStopsTheSendingAndSaysSo) {
    TestCrate& crate = Crate(8);
    IdleStack& stack = Stack({.currencies = {kPotion}, .capacity = 20});
    std::vector<bool> heard;
    const auto listen = [&](bool sending) { heard.push_back(sending); };
    const engine::ListenerId id = ResourceGeneratorRewardWorld::EarnStateChanged.Add(listen);
    crate.generator->SetAmounts(crate.Amount());
    // Eight items over half a second are 0.0625 apart, so the change of level after 0.2 seconds
    // falls in the middle of the batch.
    crate.generator->StartRoutine(stack, 0.5f);
    RunFor(0.2f);
    crate.LeaveLevel();
    const int sent = Sent(stack, kPotion);
    RunFor(1);
    EXPECT_LT(sent, 8);
    EXPECT_EQ(Sent(stack, kPotion), sent);
    // The batch was started on the generator itself, so no true comes before; leaving the level
    // has to report the end exactly once.
    EXPECT_EQ(heard, std::vector<bool>{false});
    ResourceGeneratorRewardWorld::EarnStateChanged.Remove(id);
}

}  // namespace
}  // namespace game
