#pragma once

#include "quests/gang_workers/gang_worker.h"

namespace game {

class AnimatorMagnitudeSetterUpdated;
class InfirmaryWorkerLogicHandler;

/// A gang member at work in the infirmary. Deselected, it delivers what it carries and waits at its afk point.
class InfirmaryGangWorker : public GangWorker {
public:
    // Authored.
    engine::Ref<AnimatorMagnitudeSetterUpdated> magnitudeSetter;
    engine::Ref<InfirmaryWorkerLogicHandler> logicHandler;

    void Init(engine::Ref<GangCharacterData> characterData, engine::Ref<WorkerWorldData> worldData,
              int workerIndex) override;
    void Logic() override;
    void OnCharacterSelect(const GangMembers& dataList) override;
    void OnMovementStateChanged();

protected:
    void OnDestroy() override;
};

}  // namespace game
