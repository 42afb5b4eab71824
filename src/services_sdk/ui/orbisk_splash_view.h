#pragma once

#include "engine/world/component.h"

namespace OrbiskSDK {

/// The publisher's splash, which stays for a minimum time. Hiding it destroys its object.
class OrbiskSplashView : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::SceneObject> panel;
    float minShowDuration = 1.5f;

    /// Also calls off a pending hide.
    void Show();
    /// Hides it once the minimum time is over.
    void Hide();
    void HideImmediately();

private:
    void OnCreate() override;
    engine::Routine HideAfter(float delay);

    float _showStartTime = 0;
    bool _hideRequested = false;
    engine::RoutineHandle _hideRoutine;
};

}  // namespace OrbiskSDK
