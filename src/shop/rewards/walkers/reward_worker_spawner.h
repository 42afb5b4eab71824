#pragma once

#include "presentation/effects/effects_container.h"

namespace engine {
class Template;
}

namespace game {

class GangCharacterData;
class GangWorker;
class WorkerWorldData;

/// Puts a room's reward worker to work while played: a gang worker of a fixed look, made where the reward's setter
/// has placed `place`, in one of the room's worker slots. Reset, he goes.
class RewardWorkerSpawner : public BaseAnimationEffect {
public:
    // Authored.
    /// Its root has a GangWorker of the room's kind.
    engine::Ref<engine::Template> workerTemplate;
    engine::Ref<GangCharacterData> characterData;
    engine::Ref<WorkerWorldData> worldData;
    /// Where he starts: the reward's setter moves it to the reward's place.
    engine::Ref<engine::Transform> place;
    /// After the gang's own members.
    int workerIndex = 2;

    void PlayEffect() override;
    void ResetEffect() override;

    engine::Ref<GangWorker> Worker() const { return _worker; }

private:
    engine::Routine Spawn();

    engine::RoutineHandle _spawn;
    engine::Ref<GangWorker> _worker;
};

}  // namespace game
