#pragma once

#include <string>

#include "engine/world/component.h"
#include "presentation/ui/toggles.h"

namespace engine {
class Label;
}

namespace game {

class GameStateListener;

/// The count of keys over the escape door. It moves aside while the lock is picked.
class GravelockIndicator : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Label> valueText;
    engine::Ref<engine::Transform> target;
    /// The target's two places.
    engine::Ref<engine::Transform> processing, unprocessing;
    float duration = 0.4f;

    void SetProcessing(bool state);
    void SetText(std::string s);
};

/// Tells a player who comes to the escape door by day to wait for the night.
class EscapeDayIndicator : public engine::Component {
public:
    // Authored.
    engine::Ref<GameStateListener> activityListener;
    ToggleStarterPack activity;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider&) override { SetHasTarget(true); }
    void OnTriggerExit(engine::Collider&) override { SetHasTarget(false); }
    void LoadState();
    void SetHasTarget(bool hasTarget);
    void LoadInfoPanel() const;

    bool _hasTarget = false;
};

}  // namespace game
