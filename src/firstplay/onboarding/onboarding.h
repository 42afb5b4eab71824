#pragma once

#include <functional>

#include "firstplay/onboarding/show_groups.h"
#include "foundation/core/singleton.h"

namespace game {

class OnboardingAreaController;
class OnboardingCamController;
class OnboardingDescription;
class OnboardingHand;
class OnboardingPlayerArrow;
class OnboardingShowArrow;
class OnBoardingWorldArrow;
class VoidEvent;

/// The means by which tutorials point things out.
class OnboardingItems : public engine::Component {
public:
    // Authored.
    engine::Ref<OnboardingCamController> camController;
    engine::Ref<OnboardingPlayerArrow> playerArrow;
    engine::Ref<OnboardingShowArrow> showArrow;
    engine::Ref<OnBoardingWorldArrow> worldArrow;
    engine::Ref<OnboardingDescription> description;
    engine::Ref<OnboardingAreaController> areaController;
    engine::Ref<OnboardingHand> hand;
};

/// Shows a new player where to go, with the camera and with arrows. Each level has its own.
class Onboarding : public KelvoStudio::Singleton<Onboarding> {
public:
    using Action = std::function<void()>;

    /// A camera show has ended.
    inline static engine::Event<> OnShowCompleted;
    engine::Event<> onboardingFinished;

    // Authored.
    /// Keeps the main chain of tutorials off.
    bool subscriptionDisabled = false;
    engine::Ref<OnboardingItems> items;
    engine::Ref<VoidEvent> onboardingFinishedVoid;

    bool IsCameraShowing() const;

    void StartIdleOnboarding(const IdleShowGroup& group);
    /// The wait cannot be called off.
    void StartIdleOnboardingWithDelay(IdleShowGroup group, float delay);
    void StartIdleOnboarding(engine::Ref<engine::Transform> target, float duration, bool usePlayerArrow,
                             bool useShowArrow, float showArrowDistanceY, bool disableJoystick, Action onStepShowed,
                             Action onShowComplete);
    void StartIdleOnboarding(const std::vector<engine::Ref<engine::Transform>>& targets, float duration,
                             engine::Ref<engine::Transform> arrowTarget, bool usePlayerArrow, bool useShowArrow,
                             float showArrowDistanceY, bool disableJoystick, const std::vector<Action>& onStepShowed,
                             Action onShowComplete);

    /// An arrow that is not asked for stays as it is.
    void SetArrows(engine::Ref<engine::Transform> target, bool usePlayerArrow, bool useShowArrow,
                   float showArrowDistanceY);
    void HideArrows();

    /// Acts once for each player.
    void FinishMainOnboarding();
    void FinishMainOnboardingEditor();

private:
    void RegisterInstance() override;
};

}  // namespace game
