#pragma once

#include <stdexcept>
#include <string>

#include "firstplay/onboarding/onboarding_item.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

/// An item that is only ever shown and hidden.
class OnboardingWidget : public OnboardingItem {
public:
    void StartOnboarding(engine::Ref<engine::Transform>, engine::Vector3, float) override { Refuse(); }
    void Finish() override { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw std::logic_error("not implemented for this item; use SetActivity"); }
};

class OnboardingHand : public OnboardingWidget {
public:
    using OnboardingWidget::StartOnboarding;
    void StartOnboarding(engine::Vector3 /*from*/, engine::Vector3 /*to*/, float /*duration*/) {}
};

class OnboardingAreaController : public OnboardingWidget {};

class OnboardingDescription : public OnboardingWidget {
public:
    // Authored.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Label> descriptionText;
    engine::Ref<engine::Label> valueText;

    /// Hidden, with its button answered by nothing.
    void Init(LevelReferences& levelReferences) override;
    void SetTexts(std::string description, std::string value);
    void StartVisualize() {}
};

}  // namespace game
