/*
 * Holds what all reward choices share, and builds the list of choices a panel offers. Taking a
 * choice goes through BaseEarn, whose static event reaches every started choice, so one taking
 * closes them all. LoadRewards turns pairs into authored main choices or template copies and must
 * run before ReplaceCostWith and InvokeShow, which work on the list it leaves.
 */
#include "shop/rewards/customized_reward.h"

#include "engine/world/scene_object.h"
#include "engine/world/template.h"
#include "idle/upgrades/upgrade_data.h"
#include "presentation/buttons/reward_ad_button.h"
#include "shop/products/currency_pair_data.h"

namespace game {

using engine::Ref;

// Does nothing by default, for choices whose reward is authored rather than loaded from a pair.
void CustomizedReward::LoadCurrencies(const CurrencyPair& /*pair*/) {}

void CustomizedReward::OnStart() {
    if (rewardAdButton) rewardAdButton->onAdComplete.Add(this, &CustomizedReward::OnAdComplete);
    // The event is shared by all choices, so a choice hears its own taking here too; that is how
    // its own _isAnyEarned goes up.
    OnRewardEarn.Add(this, &CustomizedReward::OnAnyRewardEarn);
}

void CustomizedReward::OnDestroy() {
    if (rewardAdButton) rewardAdButton->onAdComplete.RemoveAll(this);
    OnRewardEarn.RemoveAll(this);
}

void CustomizedReward::OnAdComplete(bool success) {
    if (!success) return;
    // One finished ad uses up the button, even when the check below then gives nothing.
    rewardAdButton->onAdComplete.RemoveAll(this);
    rewardAdButton->GetObject().SetActive(false);
    // An ad that ends after another choice was paid for gives nothing more.
    if (_isAnyEarned) return;
    EarnReward(std::string(RewardCost));
}

void CustomizedReward::BaseEarn(const std::string& cost) {
    // Set before the event, so a listener can already ask IsEarned which choice was taken.
    _isEarned = true;
    earnToggle.SetEnabledNullCheck(true);
    OnRewardEarn.Raise(Ref<CustomizedReward>(this), cost);
}

void CustomizedReward::OnAnyRewardEarn(Ref<CustomizedReward> /*reward*/, const std::string& /*cost*/) {
    _isAnyEarned = true;
    earnGeneralToggle.SetEnabledNullCheck(true);
}

void CustomizedRewardInitializer::LoadRewards(const std::vector<CurrencyPair>& pairs,
                                              const std::vector<CurrencyPair>& defaultPairs) {
    _activeRewards.clear();
    // Only copies are destroyed; the authored main choices are hidden and used again. A copy that
    // is already gone is skipped.
    for (const Ref<CustomizedReward>& made : _madeRewards) {
        if (made) engine::Destroy(made->GetObject());
    }
    _madeRewards.clear();
    HideMainRewards();

    // Moves only when a default pair is used. For pairs A, B, C where only B has a main choice,
    // defaults X, Y give X, B, Y; with X alone the list is X, B.
    std::size_t cursor = 0;
    for (const CurrencyPair& pair : pairs) {
        Ref<CustomizedReward> reward;
        if (GetMainReward(pair, reward)) {
            _activeRewards.push_back(reward);
            continue;
        }
        // With every default pair used, the choice is left out rather than read past the list.
        if (cursor >= defaultPairs.size()) continue;
        _activeRewards.push_back(GetDefaultReward(defaultPairs[cursor++]));
    }
    ShowActiveRewards();
}

void CustomizedRewardInitializer::ReplaceCostWith(const BaseTypeAmountPair& cost) {
    const BaseValueContainer container({cost});
    for (const Ref<CustomizedReward>& reward : _activeRewards) reward->ReplaceCostsWith(container);
}

void CustomizedRewardInitializer::InvokeShow() const { OnActiveRewardsShow.Raise(_activeRewards); }

bool CustomizedRewardInitializer::GetMainReward(const CurrencyPair& pair, Ref<CustomizedReward>& reward) const {
    for (const Ref<CustomizedReward>& main : mainRewards) {
        if (!main || main->Id() != pair.currency) continue;
        // The first choice of that id decides; one that cannot be offered gives way to a default.
        if (!main->CanBuy()) return false;
        reward = main;
        return true;
    }
    return false;
}

Ref<CustomizedReward> CustomizedRewardInitializer::GetDefaultReward(const CurrencyPair& pair) {
    engine::SceneObject& object = defaultReward->Instantiate(rewardParent.Get());
    // Set after parenting, so the copy has a local scale of one under rewardParent whatever the
    // template had.
    object.GetTransform().SetLocalScale(engine::kOne);
    const Ref<CustomizedReward> reward = object.GetComponent<CustomizedReward>();
    reward->LoadCurrencies(pair);
    // Noted here so that the next LoadRewards can destroy it.
    _madeRewards.push_back(reward);
    return reward;
}

void CustomizedRewardInitializer::HideMainRewards() {
    for (const Ref<CustomizedReward>& main : mainRewards) {
        if (main) main->GetObject().SetActive(false);
    }
}

void CustomizedRewardInitializer::ShowActiveRewards() {
    // Moving each choice to the end in turn leaves them in list order, behind any sibling not on
    // offer. Choices under another parent keep their place.
    for (const Ref<CustomizedReward>& reward : _activeRewards) {
        reward->GetObject().SetActive(true);
        // Laid out in the order of the pairs, the main choices among the copies.
        if (reward->GetTransform().Parent() == rewardParent.Get()) reward->GetTransform().SetAsLastSibling();
    }
}

}  // namespace game
