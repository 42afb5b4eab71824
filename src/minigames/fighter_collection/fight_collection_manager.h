#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "foundation/core/singleton.h"
#include "foundation/scenes/scene_type.h"
#include "minigames/fighter_collection/fight_collection_data.h"

namespace game {

class FightCollectionHandler;
class FightCollectionUIHandler;
class GameStateListener;
class StateListenerDuo;
class TimerElement;

/// Runs the fighters' collection: a countdown per level sends the group out, and a finished fight pays the level's
/// current target. Which target comes next depends on whether the level has had a collection before. It removes its
/// object when the remote section is off or the no-fight condition holds, so it needs an object of its own, and it
/// must start before the fighters, the player's fight handler and the level references.
class FightCollectionManager : public KelvoStudio::Singleton<FightCollectionManager> {
public:
    /// True from a successful start until the manager is gone.
    inline static bool SystemAvailable = false;
    inline static engine::Event<> OnSystemRemoved;
    /// A collection was completed, with its money.
    inline static engine::Event<int> OnRewardGranted;
    /// The developer panel's call of the fighters.
    inline static engine::Event<> OnFightCallClicked;

    // Authored.
    /// The countdown before the fighters come out. Author it disabled.
    engine::Ref<TimerElement> taskTimer;
    /// The countdown runs only while it holds.
    engine::Ref<StateListenerDuo> taskActivityListener;
    /// While it holds the event must not exist. Give it a condition that is false at the start.
    engine::Ref<GameStateListener> noFightListener;
    engine::Ref<FightCollectionHandler> fightCollectionHandler;
    engine::Ref<FightCollectionUIHandler> uiHandler;

    static const FightCollectionData& Data();
    /// Saved among the completed onboardings once the level has had a collection.
    static std::string LevelId(SceneType sceneType);

    int Index() const { return _index; }

    void DropKick(engine::Vector3 position);

private:
    void OnStart() override;
    void OnDestroy() override;

    void RemoveSystem();
    void OnNoFightUpdated(bool state);
    void OnSceneStart(SceneType);
    void Load();
    void OnActivityUpdated(bool) { Load(); }
    void OnCountdownFinished();
    void OnFightCall();
    void OnTaskFinished();
    void OnRewardPaid();
    void OnDayChanged(bool isDay);

    int _index = 0;
    FightTargetValue _fightTargetValue;
    /// The level whose collection is being paid; it counts as having had one only once the money is in.
    std::optional<SceneType> _unpaidLevel;
    bool _subscribed = false;
};

}  // namespace game
