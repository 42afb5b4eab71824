/*
 * Processes the mine cart's loads and counts them for the quest. A storage update that finds a
 * full load starts ProcessRoutine, which announces the load and pays at once, then empties the
 * storage after the wait.
 */
#include "quests/quest_mine/mine_cart.h"

#include "foundation/remote/remote_manager.h"
#include "idle/storages/input_storage.h"
#include "prison/money/currency_spawner.h"

namespace game {

void MineCart::OnStart() {
    // Without remote data the authored values stay in use.
    if (const MineCartData* remote = RemoteManager::Config().resourceContainerSettings.GetCardSettings()) {
        data = *remote;
    }
    storage->SetCapacity(data.capacity);
    storage->onUpdated.Add(this, &MineCart::OnStorageUpdated);
}

void MineCart::OnDestroy() {
    if (storage) storage->onUpdated.Remove(this, &MineCart::OnStorageUpdated);
}

void MineCart::OnStorageUpdated() {
    // Updates that arrive during processing must not start a second routine, which would pay twice
    // for one load.
    if (_onProgress || storage->itemCount < data.capacity) return;
    StartRoutine(ProcessRoutine());
}

engine::Routine MineCart::ProcessRoutine() {
    _onProgress = true;
    onProgressStarted.Raise();

    processEffect.SetActivity(true);
    if (moneySpawner) moneySpawner->SpawnCurrency(storage->GetTransform().Position(), data.money, 1);
    co_await engine::Seconds(data.waitDuration);

    storage->ResetWorldItems();
    storage->Clear();
    completeEffect.SetActivity(true);
    // Reset only after the emptying, so an update raised by it is still ignored.
    _onProgress = false;
}

void MineQuestItem::OnQuestSelected(const QuestData& /*quest*/) {
    // Selecting the quest again must not make one load count as two steps.
    mineCart->onProgressStarted.Remove(this, &MineQuestItem::OnLoadProcessed);
    mineCart->onProgressStarted.Add(this, &MineQuestItem::OnLoadProcessed);
    LoadProgress();
}

void MineQuestItem::OnQuestCompleted() {
    if (mineCart) mineCart->onProgressStarted.Remove(this, &MineQuestItem::OnLoadProcessed);
}

void MineQuestItem::OnDisable() {
    QuestItem::OnDisable();
    if (mineCart) mineCart->onProgressStarted.Remove(this, &MineQuestItem::OnLoadProcessed);
}

}  // namespace game
