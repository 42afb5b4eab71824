#pragma once

#include "engine/world/component.h"
#include "engine/world/routine.h"

namespace game {

class DistanceReachHandler;
class FightCollectionNpc;
class GameStateInvoker;
class PlayerBrain;

/// The player's side of the collection: on reaching the ready point he drop-kicks the farthest fighter and punches
/// the nearest one still standing; he cannot move meanwhile. It removes its object when the event is off, so it sits
/// on a child of the player of its own.
class PlayerFightStateHandler : public engine::Component {
public:
    /// The punch landed: the fighters still standing get afraid.
    inline static engine::Event<> OnWillAfraid;

    // Authored.
    engine::Ref<PlayerBrain> playerBrain;
    /// On the player, or on a child at his feet. Author it disabled.
    engine::Ref<DistanceReachHandler> targetReach;
    engine::Ref<GameStateInvoker> fightSequenceInvoker;

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnReadyStateUpdated();
    void OnReach();
    void OnSystemRemoved();
    void OnPunchNpcFound(FightCollectionNpc& npc);
    void OnHit(engine::Vector3 hitPoint);
    void DropKick();
    void PublishFightState();
    engine::Routine PunchSequence(engine::Ref<FightCollectionNpc> npc);
    engine::Routine KickOnly();
    void EndFight();
    engine::Routine RearrangeMopAfterFrame();

    bool _inFight = false;
    bool _isKicking = false;
    bool _subscribed = false;
    engine::RoutineHandle _punch;
};

}  // namespace game
