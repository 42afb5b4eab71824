#pragma once

#include "engine/world/component.h"

namespace engine {
class SphereCollider;
}

namespace game {

class GameStateListener;
class PlayerBrain;
class PrisonLevelBrain;

/// A sphere that reports the prison NPCs who come near and can be drawn into a paired event.
class CharacterSearcher : public engine::Component {
public:
    engine::Event<bool> OnBrainStateChanged;

    // Authored.
    engine::Ref<engine::SphereCollider> searchArea;

    /// Who entered or left last.
    engine::Ref<PrisonLevelBrain> prisonLevelBrain;

    void SetAreaRadius(float radius);

private:
    void OnTriggerEnter(engine::Collider& other) override { Report(other, true); }
    void OnTriggerExit(engine::Collider& other) override { Report(other, false); }
    void Report(const engine::Collider& other, bool isNear);
};

/// A sphere that reports the player coming near and going.
class PlayerSearcher : public engine::Component {
public:
    engine::Event<bool> OnPlayerStateChanged;

    // Authored.
    engine::Ref<engine::SphereCollider> searchArea;
    /// The sphere is off while this holds.
    engine::Ref<GameStateListener> gameStateListener;

    engine::Ref<PlayerBrain> playerBrain;

    void SetAreaRadius(float radius);
    /// True switches the sphere off.
    void SetActiveState(bool state);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override { Report(other, true); }
    void OnTriggerExit(engine::Collider& other) override { Report(other, false); }
    void OnStateUpdated(bool state) { SetActiveState(state); }
    void Report(const engine::Collider& other, bool isNear);
};

}  // namespace game
