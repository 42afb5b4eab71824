/*
 * Fills the description widget's two labels and gives its button an empty click handler, so that a
 * press does nothing by itself.
 */
#include "firstplay/onboarding/onboarding_widgets.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace game {

void OnboardingDescription::Init(LevelReferences& levelReferences) {
    OnboardingWidget::Init(levelReferences);
    if (button) button->onClick.Add(this, [] {});
}

void OnboardingDescription::SetTexts(std::string description, std::string value) {
    descriptionText->SetText(std::move(description));
    valueText->SetText(std::move(value));
}

}  // namespace game
