#pragma once

#include "idle/characters/character_brain_base.h"
#include "prison/gang/gang_character_data.h"

namespace game {

class GangIndicatorController;
class StackActionHelper;
class WorkerLogicHandler;
class WorkerWorldData;

/// A member of the player's gang at work in a room. It walks in beside the player, wears the member's look and the
/// gang marker, and stops taking work when its member leaves the gang. Each room kind decides in Logic().
class GangWorker : public CharacterBrainBase {
public:
    /// This near to its idle point it turns to the point's rotation.
    static constexpr float IdleTurnDistance = 1;

    // Authored.
    engine::Ref<GangIndicatorController> gangIndicatorController;
    engine::Ref<StackActionHelper> stackActionHelper;

    // Set by Init.
    engine::Ref<WorkerWorldData> workerWorldData;
    /// Its member is no longer in the gang.
    bool isDisabled = false;
    /// 0 for the first selected member, 1 for the second.
    int index = 0;

    /// The room's decisions, after every frame.
    virtual void Logic() = 0;
    virtual void Init(engine::Ref<GangCharacterData> characterData, engine::Ref<WorkerWorldData> worldData,
                      int workerIndex);
    /// The gang selection changed.
    virtual void OnCharacterSelect(const GangMembers& dataList);
    /// Deselected and carrying nothing: a deselected worker first delivers what it carries.
    virtual bool DisabledCondition() const;

    void LoadAppearance(GangCharacterData& data);
    void InitGangIndicator();
    void LoadLogicHandlerData(WorkerLogicHandler& logicHandler, engine::Ref<WorkerWorldData> worldData);
    void MoveToIdlePoint();
    void OnPlayerLevelPositionSet();
    /// DisabledCondition(), walking to the idle point when it holds.
    bool IsDisabled();

    const std::string& AppearanceId() const { return _appearanceId; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Not before Init has given it a slot.
    void OnAfterFrame() override {
        if (workerWorldData) Logic();
    }
    void OnDestroy() override;

private:
    std::string _appearanceId;
};

}  // namespace game
