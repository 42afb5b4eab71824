/*
 * Declares the listener that turns training events into analytics events. Its handlers are private
 * because they are reached only through the subscriptions that OnStart makes, and it has no
 * fields, so each event is built from what the other classes hold at that moment.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/world/component.h"

namespace game {

class CustomizedReward;
class DailyQuestItem;

/// Sends the training's analytics: shown, started, skipped and completed, and its reward offers.
class DailyQuestEventHandler : public engine::Component {
private:
    void OnStart() override;
    void OnDestroy() override;

    void OnQuestItemsLoaded() { SendEvent("show"); }
    void OnStateChanged(engine::Ref<DailyQuestItem> item, bool state);
    void OnQuestSceneExitClick() { SendEvent("skip"); }
    void OnQuestClaimed() { SendEvent("complete"); }
    void OnActiveRewardsShow(const std::vector<engine::Ref<CustomizedReward>>& rewards);
    void OnRewardEarn(engine::Ref<CustomizedReward> reward, const std::string& cost);

    // The ending is the stage reached, such as "show" or "skip"; the rest is the same for each
    // stage except the day.
    void SendEvent(std::string_view ending) const;
    static std::string Day();
};

}  // namespace game
