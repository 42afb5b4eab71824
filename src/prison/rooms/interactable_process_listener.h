#pragma once

#include <vector>

#include "engine/world/component.h"

namespace game {

class GameStateListener;
class PrisonInteractableObject;

/// Keeps people off some spots while a condition holds.
class InteractableProcessListener : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<PrisonInteractableObject>> interactableObjects;
    engine::Ref<GameStateListener> processLister;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStateUpdated(bool state);
};

}  // namespace game
