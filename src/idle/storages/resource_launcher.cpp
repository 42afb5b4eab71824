/*
 * Restores the saved remainder of a stock and fills the storage with that many items; from then on
 * each take lowers the count and saves it.
 */
#include "idle/storages/resource_launcher.h"

#include "engine/engine.h"
#include "engine/storage/save_store.h"
#include "foundation/saving/idle_files.h"
#include "idle/economy/resource_item.h"
#include "idle/storages/output_storage.h"

namespace game {

void ResourceLauncher::OnStart() {
    // This runs before loading, so the capacity comes from the authored stock: with 20 authored
    // and 6 saved, the storage has room for 20 and receives 6.
    storage->SetFields(ResourceItem::Of(*itemTemplate).currency, itemCount);
    LoadData();
    StartRoutine(
        storage->GenerateItems(itemTemplate, storage->GetTransform(), itemCount, ProduceMethod::InPlace, 0.01f));
}

void ResourceLauncher::OnEnable() { storage->onTakeItem.Add(this, &ResourceLauncher::OnItemTaken); }

void ResourceLauncher::OnDisable() {
    // The storage may have been destroyed first.
    if (storage) storage->onTakeItem.Remove(this, &ResourceLauncher::OnItemTaken);
}

void ResourceLauncher::OnItemTaken() {
    itemCount = std::max(0, itemCount - 1);
    SaveData();
}

std::string ResourceLauncher::FilePath() const { return IdleFiles::GetFilePathBy(IdleFiles::Type::Others); }
void ResourceLauncher::SaveData() { engine::SaveStore::Save(dataKey, itemCount, FilePath()); }
void ResourceLauncher::LoadData() { itemCount = engine::SaveStore::LoadOrDefault(dataKey, FilePath(), itemCount); }

}  // namespace game
