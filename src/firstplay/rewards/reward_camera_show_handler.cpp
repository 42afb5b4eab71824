/*
 * Flies the camera to a reward item once per item id and saves a mark so that it is not repeated.
 * While enabled, the component listens to the event shared by the reward items and acts on those
 * its list names. Other code can also ask for the show directly, at once or after a delay. All
 * these ways meet in TryShowOnboarding, which checks the mark.
 */
#include "firstplay/rewards/reward_camera_show_handler.h"

#include <algorithm>

#include "firstplay/onboarding/onboarding.h"
#include "firstplay/onboarding/onboarding_cam_controller.h"
#include "firstplay/tutorials/on_boarding_save_helper.h"
#include "foundation/ids/id_holder.h"
#include "shop/rewards/base_reward_item.h"

namespace game {
namespace {

engine::Routine ShowLater(engine::Ref<BaseRewardItem> item, float delay, float duration) {
    co_await engine::Seconds(delay);
    // The item may be gone after the wait, so the reference is checked before it is used.
    if (item) RewardCameraShowHandler::TryShowOnboarding(*item, duration);
}

}  // namespace

std::string RewardCameraShowHandler::GenerateOnboardingId(const std::string& idHolderId) {
    // The item id "gold" gives "reward_item_gold_show". Marks are saved under this text, so
    // changing it would make items already shown count as new.
    return "reward_item_" + idHolderId + "_show";
}

bool RewardCameraShowHandler::TryShowOnboarding(BaseRewardItem& item, float duration) {
    const std::string id = GenerateOnboardingId(item.Id());
    if (OnBoardingSaveHelper::IsOnboardingSaved(id)) return false;
    // A level without show cameras cannot show it; the kind keeps its show for a level that can.
    if (!Onboarding::HasInstance() || !Onboarding::Instance()->items || !Onboarding::Instance()->items->camController) {
        return false;
    }
    Onboarding::Instance()->items->camController->StartOnboarding(item.ShowPoint(), duration, {}, {}, false,
                                                                  OnboardingCamController::kCustomId);
    // Marked as soon as the flight starts, not when it ends, so a flight cut short is not
    // repeated.
    OnBoardingSaveHelper::SaveOnboarding(id);
    return true;
}

void RewardCameraShowHandler::TryShowOnboardingWithDelay(BaseRewardItem& item, float delay, float duration) {
    item.StartRoutine(ShowLater(item, delay, duration));
}

void RewardCameraShowHandler::OnEnable() {
    BaseRewardItem::OnActionTriggered.Add(this, &RewardCameraShowHandler::OnActionTriggered);
}

void RewardCameraShowHandler::OnDisable() {
    BaseRewardItem::OnActionTriggered.Remove(this, &RewardCameraShowHandler::OnActionTriggered);
}

void RewardCameraShowHandler::OnActionTriggered(RewardItemAction action, BaseRewardItem& item) {
    if (action != RewardItemAction::Show) return;
    const bool listed = std::ranges::any_of(
        idHolders, [&item](const engine::Ref<IdHolder>& id) { return id && id->ID() == item.Id(); });
    // The result is not needed: if the level could not show the item, no mark was saved, and a
    // later Show action tries again.
    if (listed) TryShowOnboarding(item, kShowDuration);
}

}  // namespace game
