#pragma once

#include "engine/world/component.h"

namespace OrbiskSDK::Samples::Scripts {

/// Starts the SDK from a splash scene, and goes on to the next scene when it is ready.
class Splash : public engine::Component {
public:
    static constexpr int kNextSceneIndex = 1;

private:
    void OnStart() override;
    void OnSdkInitialized();
};

}  // namespace OrbiskSDK::Samples::Scripts
