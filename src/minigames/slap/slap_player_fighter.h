#pragma once

#include "prison/player/player_brain.h"

namespace game {

/// The player as he stands in the slap ring: a player's brain, so that the ring knows him as the player, but without
/// the walking, carrying and digging of the one who moves about the prison. He dresses from his appearance group as
/// he is created, so that his model is there before the ring loads the fighters; his stats come from the slap
/// upgrades.
class SlapPlayerFighter : public PlayerBrain {
public:
    void InitProperties() override {}

private:
    void OnCreate() override;
    void OnEnable() override {}
    void OnStart() override {}
    void OnDisable() override {}
    void OnDestroy() override {}
    void OnPhysicsStep() override {}
    void OnTriggerEnter(engine::Collider& /*other*/) override {}
};

}  // namespace game
