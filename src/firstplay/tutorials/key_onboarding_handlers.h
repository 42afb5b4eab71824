#pragma once

#include "firstplay/onboarding/onboarding_base_handler.h"
#include "firstplay/onboarding/onboarding_cam.h"
#include "firstplay/onboarding/show_groups.h"

namespace game {

class ScaleDisplay;

/// Once for each player: the first time the escape door can take a key, the camera flies there and a sign pops up.
class KeyShowOnboardingHandler : public OnboardingBaseHandler {
public:
    /// The camera show that this tutorial starts.
    static constexpr char kShowId[] = "prison_key";

    // Authored.
    /// The framing of the door while it is shown.
    CameraProperty cameraProperty;
    engine::Ref<engine::Transform> showPoint;
    engine::Ref<ScaleDisplay> scaleDisplay;

    bool IsEnabled() override;
    /// The door can take a key: the show.
    void OnTutorialFinished() override;
    /// For the show's arrival at the door.
    void OnTargetShowed();

protected:
    void AddListeners() override;
    void RemoveListeners() override;
};

/// Each press on the key counter, while the player has a key, shows where keys go.
class KeyButtonOnboardingHandler : public engine::Component {
public:
    // Authored.
    IdleShowGroup showGroup;

    /// Nothing without a key, or while another camera show runs.
    void OnKeyButtonClicked();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
