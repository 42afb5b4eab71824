#include "shop/rewards/effects/work_room_setters.h"

#include <algorithm>

#include "engine/math/math.h"
#include "engine/world/scene_object.h"
#include "idle/buildings/building_manager.h"
#include "idle/buildings/converter.h"
#include "idle/stacks/idle_stack.h"
#include "prison/player/player_brain.h"
#include "quests/canteen/customer_desk.h"
#include "quests/core/quest_item.h"
#include "quests/mop/mop_machine.h"
#include "shop/rewards/base_reward_item.h"

namespace game {

void QuestEndedEffectSetter::OnEnable() {
    RewardItemEffectSetter::OnEnable();
    QuestItem::onQuestCompleted.Add(this, &QuestEndedEffectSetter::OnQuestCompleted);
}

// The level is going, or the game quits: nothing that the effect changed may outlast it, and its reward may be offered
// again.
void QuestEndedEffectSetter::OnDisable() {
    QuestItem::onQuestCompleted.Remove(this, &QuestEndedEffectSetter::OnQuestCompleted);
    RewardItemEffectSetter::OnDisable();
    if (!effectApplied) return;
    Restore();
    effectApplied = false;
    conditionMatched = false;
    OnEffectChanged.Raise(Id(), false);
}

void QuestEndedEffectSetter::OnQuestCompleted(QuestData quest) {
    if (EndsOn(quest.questType)) OnQuestEnded();
}

void MachineSpeedValueSetter::ApplyEffect(BaseRewardItem& item) {
    RewardItemEffectSetter::ApplyEffect(item);
    const float value = item.ItemValue();
    SetMultiplier(DurationMultiplier(value), value > 0);
}

void MachineSpeedValueSetter::ClearEffect() {
    RewardItemEffectSetter::ClearEffect();
    SetMultiplier(1, false);
}

void MachineSpeedValueSetter::SetMultiplier(float multiplier, bool boosted) {
    if (!buildingManager) return;
    for (const engine::Ref<Building>& building : buildingManager->Buildings()) {
        if (const auto converter = building.As<Converter>()) converter->SetDurationMultiplier(multiplier, boosted);
    }
}

int RewardGloveSetter::CapacityFactor(float value) { return std::max(1, engine::TruncateToInt(value)); }

void RewardGloveSetter::ApplyEffect(BaseRewardItem& item) {
    RewardItemEffectSetter::ApplyEffect(item);
    Wear(CapacityFactor(item.ItemValue()));
}

void RewardGloveSetter::ClearEffect() {
    RewardItemEffectSetter::ClearEffect();
    Wear(1);
}

void RewardGloveSetter::Wear(int factor) {
    if (model) model->SetActive(factor > 1);
    for (const engine::Ref<IdleStack>& stack : stackers) {
        if (stack) stack->MultiplyCapacity(factor);
    }
}

void CleanTableValueSetter::ApplyEffect(BaseRewardItem& item) {
    RewardItemEffectSetter::ApplyEffect(item);
    SetAutoClean(true);
}

void CleanTableValueSetter::ClearEffect() {
    RewardItemEffectSetter::ClearEffect();
    SetAutoClean(false);
}

void CleanTableValueSetter::SetAutoClean(bool state) {
    if (!buildingManager) return;
    for (const engine::Ref<Building>& building : buildingManager->Buildings()) {
        if (const auto desk = building.As<CustomerDesk>()) desk->SetAutoClean(state);
    }
}

bool CleanRadiusValueSetter::HasMopMachine() const { return playerBrain && playerBrain->mopMachine; }

// The remote value itself, not the item's.
void CleanRadiusValueSetter::ApplyEffect(BaseRewardItem& item) {
    // A second claim while the first works keeps the usual multiplier of before the first.
    const bool wasApplied = effectApplied;
    RewardItemEffectSetter::ApplyEffect(item);
    if (!HasMopMachine()) return;
    if (!wasApplied) _usualMultiplier = playerBrain->mopMachine->multiplier;
    SetMultiplier(_usualMultiplier * RadiusMultiplier(item.RewardData().value));
}

// Without a mop machine there is nothing to undo, and the effect stays as it is. A floor done while no big mop works
// leaves the mop as it is: the usual multiplier is known only once a claim has noted it.
void CleanRadiusValueSetter::ClearEffect() {
    if (!HasMopMachine()) return;
    const bool wasApplied = effectApplied;
    RewardItemEffectSetter::ClearEffect();
    if (wasApplied) SetMultiplier(_usualMultiplier);
}

void CleanRadiusValueSetter::SetMultiplier(float multiplier) {
    if (!HasMopMachine()) return;
    playerBrain->mopMachine->multiplier = multiplier;
    playerBrain->LoadMachineRadius();
}

}  // namespace game
