/*
 * Fills the detail label from a format and its parameters, and swaps the button's content for the
 * activity indicator while busy. Each showing of the popup clears the busy look and starts
 * OpenAnimations a moment later.
 */
#include "idle/zones/reward_popup_zone.h"

#include <fmt/args.h>

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "presentation/ui/animated_button.h"
#include "presentation/ui/popup.h"

namespace game {

void RewardPopupZone::SetDetailText(std::string text) { detailText->SetText(std::move(text)); }

void RewardPopupZone::OnDetailTextFormatChange() {
    if (!isFormatted) return;
    // The number of parameters is known only at run time, hence the dynamic store. "{0} of {1}"
    // with "2" and "5" gives "2 of 5"; fmt throws for a placeholder without a parameter.
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& parameter : formatParams) arguments.push_back(parameter);
    SetDetailText(fmt::vformat(detailTextFormat, arguments));
}

void RewardPopupZone::HandleActivityIndicator(bool show) {
    activityIndicator->SetActive(show);
    rewardButton->SetIsEnabled(!show);
    rewardButton->ShowContent(!show);
}

void RewardPopupZone::OnEnable() {
    popup->onWillShow.Add(this, &RewardPopupZone::OnPopupWillShow);
    popup->onDidHide.Add(this, &RewardPopupZone::OnPopupDidHide);
}

void RewardPopupZone::OnDisable() {
    if (!popup) return;
    popup->onWillShow.RemoveAll(this);
    popup->onDidHide.RemoveAll(this);
}

void RewardPopupZone::OnPopupWillShow() {
    constexpr float kOpenDelay = 0.25f;
    HandleActivityIndicator(false);
    engine::tween::DelayedCall(this, kOpenDelay, [this] { OpenAnimations(); });
}

}  // namespace game
