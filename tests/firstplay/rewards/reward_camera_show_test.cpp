/*
 * Checks when a reward item gets its one-time camera show. Items are raised through the static
 * action event or handed to the handler's static calls; then simulated time runs, and the tests
 * look at the filmed object's name and at the saved onboarding id. The event path serves the
 * listed kinds, here "crate", while the delayed call also serves a kind that is not listed.
 */
#include "content/economy/upgrades.h"
#include "engine/engine.h"
#include "firstplay/onboarding/onboarding.h"
#include "firstplay/onboarding/onboarding_cam_controller.h"
#include "firstplay/rewards/reward_camera_show_handler.h"
#include "firstplay/tutorials/on_boarding_save_helper.h"
#include "shop/rewards/base_reward_item.h"
#include "support/claimed_reward.h"
#include "support/game_test.h"
#include "support/show_stage.h"

namespace game {
namespace {

class RewardCameraShowTest : public support::GameTest {
protected:
    static std::string Filmed() {
        const auto camera = engine::FindComponent<engine::CameraBrain>()->LiveCamera();
        return camera && camera->follow ? camera->follow->GetObject().Name() : "";
    }
    static support::ClaimedReward& Item(const char* kind, engine::Vector3 at) {
        engine::SceneObject& object = engine::Scenes::Active().Add(std::string("Reward_") + kind, at);
        auto& item = object.AddComponent<support::ClaimedReward>();
        item.idHolder = content::Id(kind);
        return item;
    }
    static void Show(support::ClaimedReward& item, RewardItemAction action = RewardItemAction::Show) {
        BaseRewardItem::OnActionTriggered.Raise(action, item);
    }

    Onboarding& onboarding = support::LoadShowStage();
    // Declared after the stage, so that it is loaded by the time the handler exists.
    RewardCameraShowHandler& handler = Spawn<RewardCameraShowHandler>(
        [](RewardCameraShowHandler& shows) { shows.idHolders = {content::Id("crate")}; });
};

TEST_F(RewardCameraShowTest, AListedKindIsShownTheFirstTimeOnly) {
    EXPECT_EQ(RewardCameraShowHandler::GenerateOnboardingId("crate"), "reward_item_crate_show");
    support::ClaimedReward& crate = Item("crate", {6, 0, 0});
    // Neither Hide nor Claimed may use up the show, so the id must still be unsaved afterwards.
    Show(crate, RewardItemAction::Hide);
    Show(crate, RewardItemAction::Claimed);
    RunFor(0.5f);
    EXPECT_FALSE(onboarding.IsCameraShowing());
    EXPECT_FALSE(OnBoardingSaveHelper::IsOnboardingSaved("reward_item_crate_show"));

    Show(crate);
    RunFor(0.5f);
    EXPECT_EQ(Filmed(), "Reward_crate");
    // Saved while the item is still being filmed, not at the end of the show.
    EXPECT_TRUE(OnBoardingSaveHelper::IsOnboardingSaved("reward_item_crate_show"));
    RunFor(3);
    EXPECT_FALSE(onboarding.IsCameraShowing());

    // Nor is another of the same kind: the show is written in the player record.
    support::ClaimedReward& second = Item("crate", {-6, 0, 0});
    Show(second);
    RunFor(0.5f);
    EXPECT_FALSE(onboarding.IsCameraShowing());
    // The direct call obeys the record too, and its result reports that no show was started.
    EXPECT_FALSE(RewardCameraShowHandler::TryShowOnboarding(second, 2));
}

TEST_F(RewardCameraShowTest, AnUnlistedKindWaitsForTheDelayedCallAndDiesWithItsItem) {
    support::ClaimedReward& gift = Item("gift", {6, 0, 0});
    Show(gift);
    RunFor(0.5f);
    EXPECT_FALSE(onboarding.IsCameraShowing());

    RewardCameraShowHandler::TryShowOnboardingWithDelay(gift, 2, 2);
    // Filming starts between 1.5 s and 2.5 s, in line with the delay of 2.
    RunFor(1.5f);
    EXPECT_FALSE(onboarding.IsCameraShowing());
    RunFor(1);
    EXPECT_EQ(Filmed(), "Reward_gift");
    EXPECT_TRUE(OnBoardingSaveHelper::IsOnboardingSaved("reward_item_gift_show"));

    // A robot removed before its delay is over gets no show, and keeps it for later.
    support::ClaimedReward& robot = Item("robot", {-6, 0, 0});
    RewardCameraShowHandler::TryShowOnboardingWithDelay(robot, 1, 2);
    engine::Destroy(robot.GetObject());
    // Five seconds outlast both numbers of the call, so a missing id means that the show was
    // dropped and is not just late.
    RunFor(5);
    EXPECT_FALSE(OnBoardingSaveHelper::IsOnboardingSaved("reward_item_robot_show"));
}

}  // namespace
}  // namespace game
