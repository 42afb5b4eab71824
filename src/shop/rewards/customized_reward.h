#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/world/component.h"
#include "presentation/ui/toggles.h"

namespace engine {
class Image;
class Template;
}  // namespace engine

namespace game {

class RewardAdButton;
struct BaseTypeAmountPair;
struct BaseValueContainer;
struct CurrencyPair;

/// One choice of a reward panel, taken by a rewarded ad (cost word "reward") or by paying a currency ("capsule").
/// Once any choice has been taken, every choice turns to its `earnGeneralToggle` look and refuses to be taken.
class CustomizedReward : public engine::Component {
public:
    /// Taken by watching an ad.
    static constexpr std::string_view RewardCost = "reward";
    /// Taken by paying the panel's price.
    static constexpr std::string_view CapsuleCost = "capsule";

    /// With the choice taken and the cost word.
    inline static engine::Event<engine::Ref<CustomizedReward>, const std::string&> OnRewardEarn;

    // Authored.
    engine::Ref<engine::Image> icon;
    engine::Ref<RewardAdButton> rewardAdButton;
    /// This choice was taken.
    ObjectToggle earnToggle;
    /// Some choice was taken, this one or another: it should hide every way of taking one.
    ObjectToggle earnGeneralToggle;

    /// Whether the choice can be offered now.
    virtual bool CanBuy() = 0;
    /// Gives the reward, then marks it taken.
    virtual void EarnReward(const std::string& cost) = 0;
    virtual std::string Id() const = 0;
    /// The part of the choice's analytics name at this offset.
    virtual std::string AnalyticsId(int offset) = 0;
    /// Prices the choice.
    virtual void ReplaceCostsWith(const BaseValueContainer& container) = 0;
    /// What a choice made from a template gives.
    virtual void LoadCurrencies(const CurrencyPair& pair);

    /// Marks the choice taken and tells everyone.
    void BaseEarn(const std::string& cost);
    bool IsEarned() const { return _isEarned; }
    /// This choice or another has been taken.
    bool IsAnyEarned() const { return _isAnyEarned; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnAdComplete(bool success);
    void OnAnyRewardEarn(engine::Ref<CustomizedReward> reward, const std::string& cost);

    bool _isEarned = false;
    bool _isAnyEarned = false;
};

/// Builds a panel's choices: the authored main choice where a pair names one that can be offered, else a copy of
/// the default template loaded with the next default pair.
struct CustomizedRewardInitializer {
    /// With the choices shown.
    inline static engine::Event<const std::vector<engine::Ref<CustomizedReward>>&> OnActiveRewardsShow;

    // Authored.
    engine::Ref<engine::Transform> rewardParent;
    /// A copy of it must hold a CustomizedReward on its root.
    engine::Ref<engine::Template> defaultReward;
    std::vector<engine::Ref<CustomizedReward>> mainRewards;

    /// The choices on offer, in the order of the pairs.
    const std::vector<engine::Ref<CustomizedReward>>& ActiveRewards() const { return _activeRewards; }

    /// A pair that needs a default choice when every default pair has been used is left out.
    void LoadRewards(const std::vector<CurrencyPair>& pairs, const std::vector<CurrencyPair>& defaultPairs);
    /// Gives every choice on offer this price.
    void ReplaceCostWith(const BaseTypeAmountPair& cost);
    void InvokeShow() const;
    /// The first main choice with the pair's id; true only when it can be offered.
    bool GetMainReward(const CurrencyPair& pair, engine::Ref<CustomizedReward>& reward) const;
    /// A new copy of the template under `rewardParent`, loaded with the pair.
    engine::Ref<CustomizedReward> GetDefaultReward(const CurrencyPair& pair);
    void HideMainRewards();
    void ShowActiveRewards();

private:
    std::vector<engine::Ref<CustomizedReward>> _activeRewards;
    /// The copies made from the template, removed when the choices are built again.
    std::vector<engine::Ref<CustomizedReward>> _madeRewards;
};

}  // namespace game
