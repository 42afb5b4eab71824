#pragma once

#include <functional>

#include "firstplay/mask/mask_ui_group.h"
#include "foundation/core/singleton.h"

namespace game {

class BasicImageFader;
class BasicTutorialHand;
class HandAnimationTrigger;

/// Teaches the controls: darkens the screen, lifts one step's controls above the dark and points a hand at them.
class MaskUIOnboarding : public KelvoStudio::Singleton<MaskUIOnboarding> {
public:
    using Action = std::function<void()>;

    static constexpr float PanelFadeDuration = 0.4f;

    // Authored.
    /// Between the dark panel and the hand.
    engine::Ref<engine::Transform> folder;
    engine::Ref<BasicImageFader> basicImageFader;
    engine::Ref<BasicTutorialHand> basicTutorialHand;
    engine::Ref<HandAnimationTrigger> handAnimationTrigger;

    static bool IsShowing() { return _isShowing; }

    /// Every action may be empty. With panelState true the screen is not darkened.
    void StartTutorial(MaskUIGroups groups, float handScale, float delay, Action onStarted, Action onFinished,
                       Action onClick, bool panelState);
    /// Finishes the current step, if there is one, and moves on.
    void GoNext();
    /// Puts the current step's controls back, without finishing the step.
    void SetCurrentGroupToDefault();
    void RemovePanel();
    void RemoveHand();

private:
    void RegisterInstance() override;
    void ExecuteTask(const MaskUIGroups& groups, const Action& onFinished, const Action& onClick, bool panelState);
    void ApplyTutorial(const MaskUIGroup& group, bool instantHandMove);
    void RemoveGroup(std::shared_ptr<MaskUIGroup> group, bool autoNext);
    static void SetGroupDefaultSetting(const MaskUIGroup& group);
    void CheckNextTutorial();
    void OnTutorialButtonClicked() { GoNext(); }

    inline static bool _isShowing = false;

    MaskUIGroups _maskUIGroups;
};

}  // namespace game
