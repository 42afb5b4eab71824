#pragma once

#include "engine/world/component.h"

namespace game {

class MultipleCurrencyButton;
class RewardAdButton;

enum class CostButtonType { Currency, Reward };

/// Two ways to pay for one thing, by currency or by ad, reported as one event.
class CostButtonHandler : public engine::Component {
public:
    /// With the way that was tried, and whether it succeeded.
    engine::Event<CostButtonType, bool> onProcessComplete;

    // Authored.
    engine::Ref<RewardAdButton> rewardAdButton;
    engine::Ref<MultipleCurrencyButton> multipleCurrencyButton;

    void SetButtonActive(CostButtonType type, bool state);
    void HideAll();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClick(bool state) { onProcessComplete.Raise(CostButtonType::Currency, state); }
    void OnAdComplete(bool state) { onProcessComplete.Raise(CostButtonType::Reward, state); }
};

}  // namespace game
