#pragma once

#include "engine/render/active_list.h"
#include "engine/world/component.h"

namespace game {

class GameStateListener;

/// Keeps its object turned like the camera that was the main one when it started.
class FaceTarget : public engine::Component {
public:
    /// Turns every billboard to its camera, once the cameras have moved for the frame.
    static void TurnAll();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void Turn();

    engine::Ref<engine::Transform> _camTransform;
    engine::ActiveList<FaceTarget> _listing;
};

/// A billboard that can outlive levels: it takes the level's camera whenever its listener turns true.
class ImprovedFaceTarget : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Transform> target;
    engine::Ref<GameStateListener> listener;

    static void TurnAll();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Turn();
    void OnStateUpdated(bool isActive);

    engine::Ref<engine::Transform> _camTransform;
    engine::ActiveList<ImprovedFaceTarget> _listing;
};

}  // namespace game
