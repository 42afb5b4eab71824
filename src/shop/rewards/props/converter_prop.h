#pragma once

#include "idle/buildings/converter.h"
#include "shop/rewards/props/reward_prop.h"

namespace game {

struct QuestData;
class RewardPoint;
class ScaleDisplay;

/// The gold laundry machine: a converter of its own that needs no buying, and is always boosted.
class ConverterGoldMachine : public Converter {
public:
    void Init();
    /// Empties both storages, stops the load under way and closes the door.
    void ResetItems();

protected:
    // Not a building of the level: nothing to load or open.
    void OnStart() override { SetDurationMultiplier(1, true); }
    void OnEnable() override;
    void OnDisable() override;
};

/// A converter handed over by a reward. It works until its minimum time has passed, the laundry quest is done and its
/// output has been taken.
class ConverterProp : public RewardProp {
public:
    // Authored.
    engine::Ref<ConverterGoldMachine> machine;
    engine::Ref<ScaleDisplay> display;

    void Init() override;
    void Earn(const RemoteRewardData& data) override;
    void ResetItems() override;
    void SetActivity(bool state, bool animated) override;
    void SetPanelActivity(bool state, bool animated);
    void SetOccupied(bool state);
    /// The point that the offer stands on, which the machine keeps while it is out.
    void GetRewardPoint(engine::Ref<RewardPoint> point) { _rewardPoint = point; }
    /// Puts it back to rest when everything it waits for has happened.
    void TryHide();

    /// Heard by the effect setter of the reward's id.
    engine::Event<> onTaskFinished;

protected:
    void OnDestroy() override;
    void OnTimerFinished() override;

private:
    void OnItemTaken();
    void OnQuestCompleted(const QuestData& quest);
    void OnDidHide();

    engine::Ref<RewardPoint> _rewardPoint;
    bool _listening = false;
    bool _waitingForHide = false;
};

}  // namespace game
