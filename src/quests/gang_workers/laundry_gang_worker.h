#pragma once

#include "quests/gang_workers/gang_worker.h"

namespace game {

class LaundryWorkerLogicHandler;

/// A gang member at work in the laundry.
class LaundryGangWorker : public GangWorker {
public:
    // Authored.
    engine::Ref<LaundryWorkerLogicHandler> logicHandler;

    void Init(engine::Ref<GangCharacterData> characterData, engine::Ref<WorkerWorldData> worldData,
              int workerIndex) override;
    void Logic() override;
};

}  // namespace game
