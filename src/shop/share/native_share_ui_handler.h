#pragma once

#include <vector>

#include "engine/world/component.h"

namespace engine {
class Button;
class Label;
class Template;
}  // namespace engine

namespace game {

class FillBarController;
class RewardClaimContainer;
class ToggleablePanel;
struct NativeShareData;

/// The share panel: a card for each reward, the bar of paid shares, and the invite button. The share manager drives it.
class NativeShareUIHandler : public engine::Component {
public:
    /// Seconds of the bar's tween, and of the wait before a card pays.
    static constexpr float FillDuration = 0.5f;

    /// With whether the panel is opening.
    inline static engine::Event<bool> OnPanelStateChanged;

    // Authored.
    /// The cards' parent.
    engine::Ref<engine::SceneObject> rewardFolder;
    engine::Ref<engine::Label> titleText;
    engine::Ref<engine::Label> progressText;
    engine::Ref<engine::Label> buttonText;
    engine::Ref<engine::Button> inviteButton;
    engine::Ref<engine::Button> exitButton;
    engine::Ref<FillBarController> progressBar;
    engine::Ref<ToggleablePanel> panel;
    /// With a RewardClaimContainer on its root.
    engine::Ref<engine::Template> rewardTemplate;

    /// Once, at the manager's start: one card for each reward, the texts, and the progress as it stands.
    void SetUp(const NativeShareData& data, int sharedCount);
    /// The share that made the count `sharedCount` has been paid: the bar moves, and a moment later its card shows
    /// the reward flying.
    void ShowClaim(int sharedCount);

    void Open();
    void Close();

    const std::vector<engine::Ref<RewardClaimContainer>>& Containers() const { return _containers; }

private:
    void OnDestroy() override;
    void OnInviteClicked();
    void ShowProgress(int sharedCount);
    void WriteProgress(int sharedCount);

    std::vector<engine::Ref<RewardClaimContainer>> _containers;
    bool _isSetUp = false;
};

}  // namespace game
