#pragma once

#include "engine/world/component.h"
#include "firstplay/onboarding/show_groups.h"
#include "presentation/ui/toggles.h"

namespace game {

class BasicTutorialHand;
class DailyQuestItemContainer;
class GameStateListener;

/// After the first reward panel closes, shows the new player the way out of the yard.
class DailyQuestExitOnBoardingHandler : public engine::Component {
public:
    // Authored.
    IdleShowGroup idleShowGroup;

    void ShowOnboarding();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPanelHide();
};

/// Leads a new player through his first training: an arrow to the station, then a hint to keep the button held
/// while his stamina is high. Once a station is finished, or once he has finished a training, it stays away.
class DailyQuestWorkOnboardingHandler : public engine::Component {
public:
    /// The working hint shows only above this stamina ratio.
    static constexpr float HintStaminaRatio = 0.95f;

    // Authored.
    /// While its flags hold, the arrow points at the station.
    engine::Ref<GameStateListener> showArrowListener;
    /// The working hint.
    ToggleStarterPack playerWorkingToggle;
    /// While its flags hold, and stamina is high, the working hint shows.
    engine::Ref<GameStateListener> playerWorkingListener;
    engine::Ref<engine::SceneObject> arrowObject;
    engine::Ref<BasicTutorialHand> basicTutorialHand;
    /// The slot the arrow points at.
    engine::Ref<DailyQuestItemContainer> container;

    /// Hides everything and stops.
    void CompleteOnboarding();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void OnStaminaRatioChanged(float ratio) { _staminaRatio = ratio; }
    void OnQuestComplete();
    void SetArrow(bool state);
    static int CompleteCount();

    float _staminaRatio = 0;
    bool _completed = false;
};

}  // namespace game
