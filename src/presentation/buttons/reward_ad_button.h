#pragma once

#include <string>

#include "engine/world/component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

/// Grants something for watching one or more rewarded ads. It is usable only while an ad is loaded.
class RewardAdButton : public engine::Component {
public:
    /// True after the last ad that was needed; false when one failed or was skipped, which keeps the progress.
    engine::Event<bool> onAdComplete;
    engine::Event<> onAdProgressUpdated;

    // Authored.
    int rewardWatchCount = 1;
    engine::Ref<engine::Button> button;

    int RewardWatchCount() const { return rewardWatchCount; }
    void SetRewardWatchCount(int count);
    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool isEnabled);

    /// Such as "1/3".
    std::string AdProgress() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LoadActivity();
    void OnRewardedAdReady();
    void OnButtonClick();
    void OnRewardWatchComplete(bool state);
    void ProgressAdComplete();

    int _watchedCount = 0;
    bool _isEnabled = true;
};

/// Keeps a label showing how many of a button's ads have been watched.
class RewardButtonProgressListener : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Label> progressText;
    engine::Ref<RewardAdButton> rewardAdButton;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAdProgressChanged();
};

}  // namespace game
