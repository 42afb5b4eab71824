#pragma once

#include <vector>

#include "engine/world/component.h"
#include "engine/world/routine.h"
#include "presentation/effects/effects_container.h"

namespace engine {
class Spline;
}

namespace game {

class FightCollectionNpc;
class GameStateInvoker;
class GameStateListener;
class TimerElement;

/// The group of fighters: sends them out to the level's collection point and back, says when they are ready for the
/// player, and plays out the drop kick and punch.
///
///     hidden -> running out -> ready -> fighting -> walking back -> hidden
class FightCollectionHandler : public engine::Component {
public:
    /// The fighters have arrived and wait for the player.
    inline static bool IsReady = false;
    inline static engine::Event<> OnReadyStateUpdated;
    /// The fighter whom the player is to punch after the kick.
    inline static engine::Event<FightCollectionNpc&> OnPunchNpcFound;

    /// The fight is over.
    engine::Event<> onTaskFinished;

    // Authored.
    /// Moved onto the collection point whenever the fighters are sent out.
    engine::Ref<engine::Transform> shiftPoint;
    /// The fighters' run time; not the manager's countdown. Author it disabled.
    engine::Ref<TimerElement> taskTimer;
    /// Raised while the fighters are ready.
    engine::Ref<GameStateInvoker> fightingInvoker;
    /// Optional. When it comes to hold while the fighters wait, they give up: the fight is won without a blow.
    engine::Ref<GameStateListener> winListener;
    EffectsContainer fightEffects;
    /// The index of each is the id of the path that it runs. At least two: one to kick and one to punch.
    std::vector<engine::Ref<FightCollectionNpc>> npcCollection;

    /// Sent out (true) or called back (false).
    bool CurrentState() const { return _currentState; }
    /// Night came while they were still running out.
    bool ActionLock() const { return _taskTimerActionLock; }

    void Init();
    void SetState(bool state, bool animated);
    void OnNight();
    void CloseSystem();
    /// Kicks the fighter farthest from the position, starts the fight and answers the kicked one.
    engine::Ref<FightCollectionNpc> DropKick(engine::Vector3 position);

private:
    void OnDestroy() override;

    void OnPathLoaded(int id, engine::Ref<engine::Spline> path);
    void OnArrival();
    void OnWillAfraid();
    void OnWinListenerUpdated(bool state);
    engine::Routine GiveUpRoutine();
    void SetReady(bool value);
    void SetFightEffects(bool state);
    engine::Ref<FightCollectionNpc> Farthest(engine::Vector3 position) const;
    engine::Ref<FightCollectionNpc> NearestStanding(engine::Vector3 position) const;
    void SendEvent(const char* ending) const;
    engine::Routine DropKickRoutine(engine::Vector3 position);

    bool _currentState = false;
    bool _taskTimerActionLock = false;
    engine::RoutineHandle _dropKick;
};

}  // namespace game
