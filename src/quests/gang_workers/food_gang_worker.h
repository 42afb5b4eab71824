#pragma once

#include "quests/gang_workers/gang_worker.h"

namespace game {

class FoodWorkerLogicHandler;

/// A gang member at work in the canteen.
class FoodGangWorker : public GangWorker {
public:
    // Authored.
    engine::Ref<FoodWorkerLogicHandler> logicHandler;

    void Init(engine::Ref<GangCharacterData> characterData, engine::Ref<WorkerWorldData> worldData,
              int workerIndex) override;
    void Logic() override;
};

}  // namespace game
