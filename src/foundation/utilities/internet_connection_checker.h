#pragma once

#include "engine/world/component.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class VoidEvent;

enum class InternetStatus { NotSet, Connected, Disconnected };

/// Watches the device's connection, and keeps the canvas group above it from taking input while there is none.
class InternetConnectionChecker : public engine::Component {
public:
    // Authored.
    engine::Ref<VoidEvent> onConnected;
    engine::Ref<VoidEvent> onDisconnected;
    /// Seconds between two checks.
    float checkTimer = 1;
    InternetStatus internetStatus = InternetStatus::NotSet;

private:
    void OnStart() override;
    void OnFrame() override;
    void Check();

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _timer = 0;
};

}  // namespace game
