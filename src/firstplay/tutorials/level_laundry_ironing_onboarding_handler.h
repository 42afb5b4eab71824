#pragma once

#include "firstplay/onboarding/onboarding_base_handler.h"

namespace game {

class Converter;
class LevelLaundryOnBoardingHandler;

/// During the first ironing quest, shows the way from washer to iron to counter with the washing tutorial's shows.
class LevelLaundryIroningOnboardingHandler : public OnboardingBaseHandler {
public:
    // Authored.
    engine::Ref<LevelLaundryOnBoardingHandler> laundryOnBoarding;

    bool IsEnabled() override;
    void OnTutorialFinished() override;

private:
    using Self = LevelLaundryIroningOnboardingHandler;

    void OnEnable() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnConverted(engine::Vector3 position);
    void ShowIroner();
    void ShowCustomer(Converter& converter);
    void OnItemAdded();

    bool _isMatched = false;
};

}  // namespace game
