#pragma once

#include <vector>

#include "quests/core/quest_data.h"
#include "shop/rewards/effects/reward_item_effect_setter.h"

namespace game {

class BuildingManager;
class IdleStack;
class PlayerBrain;

/// A work-room boost that ends when a quest of its room is done.
class QuestEndedEffectSetter : public RewardItemEffectSetter {
protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Whether a completed quest of this type ends the effect.
    virtual bool EndsOn(QuestType type) const = 0;
    virtual void OnQuestEnded() { MatchCondition(); }
    /// Puts back what the effect changed, as its level goes or the game quits.
    virtual void Restore() {}

private:
    void OnQuestCompleted(QuestData quest);
};

/// The laundry's machines work faster: each load takes 1 / value of its time. A value of 0 or less leaves them as
/// they are, for the effect must still be able to end on a finished load.
class MachineSpeedValueSetter : public QuestEndedEffectSetter {
public:
    // Authored.
    engine::Ref<BuildingManager> buildingManager;

    /// The machines' time multiplier for a reward value.
    static float DurationMultiplier(float value) { return value > 0 ? 1 / value : 1; }

protected:
    void ApplyEffect(BaseRewardItem& item) override;
    void ClearEffect() override;
    bool ConditionMatched() const override { return conditionMatched && isTimerFinished; }
    bool EndsOn(QuestType type) const override {
        return type == QuestType::WashClothes || type == QuestType::IronClothes;
    }
    void Restore() override { SetMultiplier(1, false); }

private:
    void SetMultiplier(float multiplier, bool boosted);
};

/// Big gloves: the player's stacks carry several times as much, and the gloves show on the hands.
class RewardGloveSetter : public QuestEndedEffectSetter {
public:
    // Authored.
    engine::Ref<engine::SceneObject> model;
    std::vector<engine::Ref<IdleStack>> stackers;

    /// A value below 1 would leave the player unable to carry the quest's work: the factor is at least 1.
    static int CapacityFactor(float value);

protected:
    void ApplyEffect(BaseRewardItem& item) override;
    void ClearEffect() override;
    bool ConditionMatched() const override { return conditionMatched && isTimerFinished; }
    bool EndsOn(QuestType type) const override {
        return type == QuestType::WashClothes || type == QuestType::Food || type == QuestType::IronClothes;
    }
    void Restore() override { Wear(1); }

private:
    void Wear(int factor);
};

/// The canteen's desks clean their seats by themselves until the next canteen quest is done.
class CleanTableValueSetter : public QuestEndedEffectSetter {
public:
    // Authored.
    engine::Ref<BuildingManager> buildingManager;

protected:
    void ApplyEffect(BaseRewardItem& item) override;
    void ClearEffect() override;
    bool EndsOn(QuestType type) const override { return type == QuestType::Food; }
    // It ends at once, whatever the time.
    void OnQuestEnded() override {
        if (effectApplied) ClearEffect();
    }
    void Restore() override { SetAutoClean(false); }

private:
    void SetAutoClean(bool state);
};

/// The mop machine cleans a wider path: its radius is the usual one times the reward's value. A value of 0 or less
/// leaves it as it is, or the mop would paint nothing and the quest that ends the effect could not be done. The
/// machine's own multiplier need not be 1, so the one it had before the effect is the one it gets back.
class CleanRadiusValueSetter : public QuestEndedEffectSetter {
public:
    // Authored.
    engine::Ref<PlayerBrain> playerBrain;

    static float RadiusMultiplier(float value) { return value > 0 ? value : 1; }

protected:
    void ApplyEffect(BaseRewardItem& item) override;
    void ClearEffect() override;
    bool EndsOn(QuestType type) const override { return type == QuestType::Mop; }
    void Restore() override { SetMultiplier(_usualMultiplier); }

private:
    bool HasMopMachine() const;
    void SetMultiplier(float multiplier);

    float _usualMultiplier = 1;
};

}  // namespace game
