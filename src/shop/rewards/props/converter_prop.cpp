/*
 * Runs the gold laundry machine that a reward hands out. A taken item, a finished wash or iron
 * quest and the end of the timer can come in any order; each leads to TryHide, which acts only
 * when nothing is left to wait for. It then empties and folds the machine and raises
 * onTaskFinished. The reward point is marked occupied on show and freed when the hide is over.
 */
#include "shop/rewards/props/converter_prop.h"

#include "engine/animation/animator.h"
#include "foundation/remote/remote_manager.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"
#include "quests/core/quest_item.h"
#include "shop/rewards/reward_point.h"
#include "shop/rewards/world/scale_display.h"

namespace game {
namespace {

constexpr int kHasPlayer = engine::HashName("HasPlayer");
constexpr int kIsWorking = engine::HashName("IsWorking");

}  // namespace

void ConverterGoldMachine::Init() { duration = RemoteManager::Config().goldLaundryMachineData.convertDuration; }

void ConverterGoldMachine::ResetItems() {
    inputStorage->Clear();
    outputStorage->Clear();
    if (animator) {
        SetAnimatorBool(kHasPlayer, false);
        SetAnimatorBool(kIsWorking, false);
    }
    KillProcess();
}

void ConverterGoldMachine::OnEnable() {
    inputStorage->onAddItem.Add(this, &ConverterGoldMachine::OnItemAdd);
    outputStorage->onTakeItem.Add(this, &ConverterGoldMachine::OnItemTakenFromOutput);
    // The lock stays on until ConverterProp::Earn lifts it.
    SetLockAnim(true);
}

void ConverterGoldMachine::OnDisable() {
    if (inputStorage) inputStorage->onAddItem.Remove(this, &ConverterGoldMachine::OnItemAdd);
    if (outputStorage) outputStorage->onTakeItem.Remove(this, &ConverterGoldMachine::OnItemTakenFromOutput);
}

void ConverterProp::Init() {
    machine->Init();
    LoadParent();
    // Init may run more than once; the flag keeps each handler from being added twice.
    if (!_listening) {
        _listening = true;
        QuestItem::onQuestCompleted.Add(this, &ConverterProp::OnQuestCompleted);
        machine->onItemTaken.Add(this, &ConverterProp::OnItemTaken);
    }
    display->Show(false, false);
}

void ConverterProp::OnDestroy() {
    QuestItem::onQuestCompleted.Remove(this, &ConverterProp::OnQuestCompleted);
    if (machine) machine->onItemTaken.Remove(this, &ConverterProp::OnItemTaken);
}

void ConverterProp::Earn(const RemoteRewardData& data) {
    machine->SetLockAnim(false);
    RewardProp::Earn(data);
}

void ConverterProp::ResetItems() { machine->ResetItems(); }

void ConverterProp::SetActivity(bool state, bool animated) {
    // Both ways start from a clean machine: no load or item is carried from one reward into the
    // next.
    ResetItems();
    SetPanelActivity(state, animated);
    isActive = state;
}

void ConverterProp::SetPanelActivity(bool state, bool animated) {
    if (state) {
        _waitingForHide = false;
        display->Show(animated, false);
        SetOccupied(true);
        return;
    }
    // The point stays taken until the machine has folded away.
    if (!_waitingForHide) {
        _waitingForHide = true;
        display->onDidHide.Add(this, &ConverterProp::OnDidHide);
    }
    display->Hide(animated, false);
    // If the display has already reported the hide by itself, the flag is down and this second
    // call returns at once.
    if (!animated) OnDidHide();
}

void ConverterProp::OnDidHide() {
    if (!_waitingForHide) return;
    _waitingForHide = false;
    display->onDidHide.Remove(this, &ConverterProp::OnDidHide);
    SetOccupied(false);
}

void ConverterProp::SetOccupied(bool state) {
    if (_rewardPoint) _rewardPoint->SetOccupied(state);
}

void ConverterProp::OnItemTaken() { TryHide(); }

void ConverterProp::OnQuestCompleted(const QuestData& quest) {
    if (quest.questType != QuestType::WashClothes && quest.questType != QuestType::IronClothes) return;
    taskProcessing = false;
    TryHide();
}

void ConverterProp::OnTimerFinished() {
    RewardProp::OnTimerFinished();
    TryHide();
}

void ConverterProp::TryHide() {
    // With the quest done and the time up but two items in the output, taking the first changes
    // nothing and taking the last lets the machine go. The isActive check makes a quest finished
    // while the machine rests harmless.
    if (!isActive || taskProcessing || machine->outputStorage->HasItem() || !timerFinished) return;
    // This lowers isActive before the event is raised, so a TryHide called by a listener ends at
    // its first check.
    SetActivity(false, true);
    FitToParent(false);
    onTaskFinished.Raise();
}

}  // namespace game
