#pragma once

#include "foundation/core/singleton.h"

namespace game {

class OnboardingCamController;

/// The means by which tutorials point things out.
class OnboardingItems : public engine::Component {
public:
    // Authored.
    engine::Ref<OnboardingCamController> camController;
};

/// Where tutorials are started.
class Onboarding : public KelvoStudio::Singleton<Onboarding> {
public:
    // Authored.
    engine::Ref<OnboardingItems> items;
};

}  // namespace game
