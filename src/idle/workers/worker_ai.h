#pragma once

#include <vector>

#include "idle/characters/character_brain_base.h"

namespace game {

class InputStorage;
class OutputStorage;
class Storage;

enum class AIStates { Sleeping, GoingToCollect, GoingToDrop };

/// A hired hand, who carries from the fullest output storage to the emptiest input storage and sleeps when there is
/// nothing to do. It only decides where to stand: its stack does the collecting and dropping.
class WorkerAI : public CharacterBrainBase {
public:
    // Authored.
    engine::Ref<engine::SceneObject> sleepingParticle;
    engine::Ref<IdleStack> idleStack;
    /// Serves only the listed storages, instead of all that are in the scene when it is created.
    bool useCustomStorageList = false;
    std::vector<engine::Ref<Storage>> storages;
    engine::Ref<engine::NavAgent> navMeshAgent;

    AIStates CurrentState() const { return _currentState; }
    void SetCurrentState(AIStates state);
    bool HasTask() const { return _hasTask; }
    void SetHasTask(bool state);

    /// Takes on the storages of a building. Anything else is ignored.
    void OnBuildingUnlocked(engine::Ref<engine::Object> building);

private:
    void OnCreate() override;
    void OnFrame() override;

    void TryAddOutputStorage(engine::Ref<OutputStorage> storage);
    void TryAddInputStorage(engine::Ref<InputStorage> storage);

    void ChooseTrip();
    engine::Ref<Storage> PickSource() const;
    engine::Ref<Storage> PickTarget() const;
    void StartTrip(Storage& storage, AIStates state);
    bool IsTripOver() const;
    void Sleep();
    void SetSleepingParticle(bool state);
    void Move();

    engine::Ref<engine::Transform> _currentTarget;
    engine::Ref<Storage> _currentStorage;
    AIStates _currentState = AIStates::Sleeping;
    std::vector<engine::Ref<OutputStorage>> _outputStorages;
    std::vector<engine::Ref<InputStorage>> _inputStorages;
    bool _hasTask = false;
};

}  // namespace game
