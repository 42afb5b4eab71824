#pragma once

#include "engine/world/component.h"

namespace engine {
class Spline;
class Template;
}  // namespace engine

namespace game {

class Block;
class GameStateInvoker;
class PlayerBrain;
class Rat;
class StateListenerDuo;
struct RatSpawnData;

/// Decides which broken blocks had a rat in them. Without remote rats it removes its object.
class RatSpawnHandler : public engine::Component {
public:
    inline static engine::Event<Block&> OnRatSpawnTriggered;

    // Authored.
    engine::Ref<StateListenerDuo> stateListenerDuo;

    static const RatSpawnData& Data();

    void OnBlockDestroyed(Block& block);
    void TrySpawnRat(Block& block);
    void TrySpawnWithRepetitiveFix(Block& block);
    void SpawnRat(Block& block) { OnRatSpawnTriggered.Raise(block); }

private:
    void OnStart() override;
    void OnDestroy() override;

    /// The lucky rolls that are still needed for the next rat.
    int _repetitiveProtectionCount = 0;
};

/// Lets the rats loose on the tunnel's path. Without remote rats it removes its object.
class RatSpawner : public engine::Component {
public:
    inline static engine::Event<Rat&> OnRatSpawned;

    // Authored.
    engine::Ref<engine::Spline> pathSpline;
    engine::Ref<engine::Template> ratTemplate;
    /// From the break to the rat showing itself.
    float delay = 0.25f;

    void SpawnRat(Block& block);
    void OnRatSpawnTriggered(Block& block) { SpawnRat(block); }
    /// The developers' cheat.
    void OnSpawnRatClicked();

private:
    void OnStart() override;
    void OnDestroy() override;
};

/// Makes the player flinch at a rat.
class PlayerRatScareHandler : public engine::Component {
public:
    // Authored.
    float duration = 2;
    float startDelay = 0.2f;
    engine::Ref<PlayerBrain> brain;
    engine::Ref<GameStateInvoker> playerScaredInvoker;

    /// Does nothing during a scare.
    void Scare();
    void SetScared(bool state);

private:
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine Flinch();

    bool _isScared = false;
};

}  // namespace game
