#pragma once

#include <string>
#include <vector>

#include "engine/world/component.h"

namespace engine {
class Label;
}

namespace game {

class AnimatedButton;
class Popup;
class WaitZone;

/// The popup that goes with a reward spot: its texts, and its button while an ad is loading.
class RewardPopupZone : public engine::Component {
public:
    engine::Event<> onRewardComplete;

    // Authored.
    engine::Ref<Popup> popup;
    engine::Ref<engine::Label> titleText;
    engine::Ref<engine::Label> detailText;
    engine::Ref<AnimatedButton> rewardButton;
    engine::Ref<WaitZone> waitZone;
    engine::Ref<engine::SceneObject> activityIndicator;
    std::string analyticKey;
    bool isFormatted = false;
    /// With "{0}", "{1}" and so on for the parameters.
    std::string detailTextFormat;
    std::vector<std::string> formatParams;

    void SetDetailText(std::string text);
    void OnDetailTextFormatChange();
    void OnFormatParamsChange() { OnDetailTextFormatChange(); }
    /// The indicator takes the place of the button's content.
    void HandleActivityIndicator(bool show);
    void OnRewardAdsReady() { HandleActivityIndicator(false); }

    // For a kind of reward to fill in.
    virtual void OpenAnimations() {}
    virtual void RewardButtonClick() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnPopupDidHide() {}

private:
    void OnPopupWillShow();
};

}  // namespace game
