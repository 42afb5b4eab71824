#pragma once

#include "engine/world/component.h"

namespace game {

class GameStateListener;

/// Keeps its object turned like the camera that was the main one when it started.
class FaceTarget : public engine::Component {
private:
    void OnStart() override;
    void OnAfterFrame() override;

    engine::Ref<engine::Transform> _camTransform;
};

/// A billboard that can outlive levels: it takes the level's camera whenever its listener turns true.
class ImprovedFaceTarget : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Transform> target;
    engine::Ref<GameStateListener> listener;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;
    void OnStateUpdated(bool isActive);

    engine::Ref<engine::Transform> _camTransform;
};

}  // namespace game
