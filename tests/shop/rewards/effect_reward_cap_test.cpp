/*
 * Checks when a mine tool's offer may show again after a claim. The offer is put together by hand
 * from remote data, timers and a working flag, while a separate effect handler with the same id
 * answers its claims. Each round waits for the offer, claims it, sees it stay away while the
 * effect runs and then ends the effect with a finished Mine quest. After two rounds the daily
 * limit alone has to keep it hidden.
 */
#include "content/economy/upgrades.h"
#include "content/flags.h"
#include "engine/world/scene_object.h"
#include "foundation/states/remote_game_state_listener.h"
#include "foundation/timers/timer_element.h"
#include "quests/core/quest_item.h"
#include "shop/rewards/quest_mine/mine_reward_kinds.h"
#include "shop/rewards/quest_mine/quest_mine_tool_effect_handler.h"
#include "shop/rewards/reward_item_action_saver.h"
#include "shop/rewards/reward_refs.h"
#include "shop/rewards/world/scale_display.h"
#include "support/shop_test.h"

namespace game {
namespace {

/// A pick whose ad the test watches.
class TestTool : public MineToolRewardWorld {
public:
    // Gives the item's own handler the result of an ad watched to its end, so no ad has to run.
    void ClaimByAd() { OnAdComplete(true); }
    bool CanShow() override { return BaseRewardItem::CanShow(); }
};

class EffectRewardCapTest : public support::ShopTest {
protected:
    TestTool& Tool() {
        // The limit of 2 claims a day matches the number of rounds in the test; change both
        // together.
        SetRemote(R"({"rewarded_data": {"enabled": true, "data": {"mine_tool": {
                          "enabled": true, "value": 6, "max_claim_per_irl_day": 2, "durations": [
                              {"show_duration": 5, "hide_duration": 60, "hide_interval": 5}]}}},
                      "game_state_data": {"mine_tool": {"data": []}}})");
        Spawn<RewardItemActionSaver>();
        // Created inactive so that the components do not start before their references are set.
        // Activation, one step and then Init() follow in that order.
        engine::SceneObject& object = engine::SceneObject::Create("Tool", false);
        auto& tool = object.AddComponent<TestTool>();
        tool.idHolder = content::Id("mine_tool");
        auto& refs = object.AddComponent<RewardBaseRefs>();
        tool.baseRefs = refs;
        refs.showTimer = object.AddChild("Show").AddComponent<TimerElement>();
        refs.hideTimer = object.AddChild("Hide").AddComponent<TimerElement>();
        refs.listener = object.AddChild("Remote").AddComponent<RemoteGameStateListener>();
        // The condition wants this flag absent and the invoker below is given the same flag: that
        // is how the tool's own effect keeps its offer away.
        refs.baseListener =
            content::flags::AddListener(object.AddChild("Conditions"), {content::flags::Absent("mine_tool_working")});
        refs.stateInvoker = content::flags::AddInvoker(object.AddChild("Working"), "mine_tool_working");
        engine::SceneObject& body = object.AddChild("Body");
        tool.worldRefs = body.AddComponent<RewardWorldRefs>();
        auto& display = body.AddComponent<ScaleDisplay>();
        display.panel = body.AddChild("Shown");
        tool.worldRefs->scaleDisplay = display;
        object.SetActive(true);
        Step();
        tool.Init();
        return tool;
    }

    // Stops as soon as the tool shows, so false means that it stayed away for the whole time.
    bool ShowsWithin(TestTool& tool, float seconds) {
        return RunUntil([&] { return tool.IsShowing(); }, seconds);
    }
};

// Its own effect at work keeps it away, and so do the day's claims once they are used up, also after the effect.
TEST_F(EffectRewardCapTest, AToolStaysAwayWhileItWorksAndOnceTheDaysClaimsAreUsed) {
    TestTool& tool = Tool();
    Spawn<QuestMineToolEffectHandler>(
        [](QuestMineToolEffectHandler& setter) { setter.idHolder = content::Id("mine_tool"); });
    for (int claim = 1; claim <= 2; ++claim) {
        SCOPED_TRACE(claim);
        ASSERT_TRUE(ShowsWithin(tool, 10));
        tool.ClaimByAd();
        RunFor(1);
        EXPECT_FALSE(tool.IsShowing());
        EXPECT_EQ(tool.DailySaveData().claim, claim);
        // Twice the 10 seconds within which a free tool has to show, so a slow return is not taken
        // for a hidden one.
        EXPECT_FALSE(ShowsWithin(tool, 20)) << "while it works";
        // Ends the effect. After the first claim the next round then expects the tool back; after
        // the second it must stay away.
        QuestItem::onQuestCompleted.Raise(QuestData(QuestType::Mine, 0, 0, 0, true, 0));
        Step(2);
    }
    EXPECT_FALSE(ShowsWithin(tool, 60)) << "the day's two are used";
}

}  // namespace
}  // namespace game
