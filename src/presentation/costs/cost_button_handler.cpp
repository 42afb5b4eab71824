/*
 * Passes on the ad button's completion and the currency button's click as one event, tagged with
 * the way of paying. It subscribes at creation, not on enabling, so hiding a button or this
 * component does not unsubscribe it. Both subscriptions end at destruction.
 */
#include "presentation/costs/cost_button_handler.h"

#include <stdexcept>

#include "engine/world/scene_object.h"
#include "presentation/buttons/reward_ad_button.h"
#include "presentation/costs/multiple_currency_button.h"

namespace game {

void CostButtonHandler::OnCreate() {
    rewardAdButton->onAdComplete.Add(this, &CostButtonHandler::OnAdComplete);
    multipleCurrencyButton->onClick.Add(this, &CostButtonHandler::OnClick);
}

void CostButtonHandler::OnDestroy() {
    // Either button may be gone before this component, so each is checked first.
    if (rewardAdButton) rewardAdButton->onAdComplete.Remove(this, &CostButtonHandler::OnAdComplete);
    if (multipleCurrencyButton) multipleCurrencyButton->onClick.Remove(this, &CostButtonHandler::OnClick);
}

void CostButtonHandler::SetButtonActive(CostButtonType type, bool state) {
    switch (type) {
        case CostButtonType::Currency: return multipleCurrencyButton->GetObject().SetActive(state);
        case CostButtonType::Reward: return rewardAdButton->GetObject().SetActive(state);
    }
    // Reached only with a value that is not one of the enumerators, as both cases return.
    throw std::out_of_range("The argument \"reward\" is out of range.");
}

void CostButtonHandler::HideAll() {
    SetButtonActive(CostButtonType::Reward, false);
    SetButtonActive(CostButtonType::Currency, false);
}

}  // namespace game
