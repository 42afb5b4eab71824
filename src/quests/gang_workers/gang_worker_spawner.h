#pragma once

#include <vector>

#include "engine/world/component.h"

namespace engine {
class Template;
}

namespace game {

class GangWorker;
class WorkerWorldData;

/// Makes a worker of the room's kind for each member of the gang when the room starts. A member chosen later works
/// here from the next visit on.
class GangWorkerSpawner : public engine::Component {
public:
    // Authored.
    /// Its root has a GangWorker of the room's kind.
    engine::Ref<engine::Template> workerTemplate;
    /// At least one; members beyond their number share them.
    std::vector<engine::Ref<WorkerWorldData>> workerWorldData;

    void Init() { SpawnWorkers(); }
    void SpawnWorkers();

    const std::vector<engine::Ref<GangWorker>>& Workers() const { return _workers; }

private:
    void OnStart() override { SpawnWorkers(); }

    std::vector<engine::Ref<GangWorker>> _workers;
};

}  // namespace game
