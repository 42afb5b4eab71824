/*
 * Moves the inventory between memory and its save files. Loading fills the currencies, characters
 * and buildings separately and then reconciles them with the configuration. Saving goes the other
 * way and writes the full set of its kind each time, so one changed record rewrites all records
 * beside it.
 */
#include "engine/storage/save_store.h"
#include "foundation/saving/idle_files.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/idle_persist_data.h"

namespace game {
namespace {

/// A save that fails must not undo the purchase or earning that asked for it.
template <class T>
void Write(std::string_view key, const T& value, const std::string& path) {
    // The value in memory stays changed after a failed write, and the next save of the same kind
    // writes it again in full.
    try {
        engine::SaveStore::Save(key, value, path);
    } catch (const std::exception& error) {
        engine::Log::Error("{} could not be saved: {}", path, error.what());
    }
}

/// What the share and purchase managers keep in the inventory's file, which may be saved before the first total.
const std::vector<std::string_view> kInventoryCompanions = {"SharedRewardsPaid", "DeliveredPurchases"};

template <class Records>
void ReadRecords(Records& target, std::string_view key, std::string_view path) {
    // The target doubles as the default, so it must be copied into `stored` before it is cleared;
    // otherwise an absent key would empty it.
    const Records stored = engine::SaveStore::LoadOwnOrDefault(key, path, target);
    target.clear();
    for (const auto& [id, record] : stored) {
        if (record) target.TryAdd(id, record);
    }
}

}  // namespace

std::string IdleInventory::FileInventoryPath() { return IdleFiles::GetFilePathBy(IdleFiles::Type::Inventory); }

std::string IdleInventory::FileBuildingsPath() { return IdleFiles::GetFilePathBy(IdleFiles::Type::Buildings); }

std::string IdleInventory::FileCharactersPath() { return IdleFiles::GetFilePathBy(IdleFiles::Type::Characters); }

void IdleInventory::LoadData() {
    ConvertFile(idleData, IdleFiles::Inventory, FileInventoryPath());
    ConvertFile(idleData.characters, IdleFiles::Characters, FileCharactersPath());
    ConvertFile(idleData.buildings, IdleFiles::Buildings, FileBuildingsPath());
    // The file may be older than some of the characters.
    idleData.AddMissingCharacters();
    // Runs last, when the loaded and the added records are all in place.
    idleData.CombineDataAndConfigs();
}

void IdleInventory::UpdateTotal(engine::Ref<Currency> currency, int delta) {
    idleData.AddAmount(currency, delta);
    SaveData(idleData, IdleFiles::Inventory);
}

void IdleInventory::SaveData(const std::shared_ptr<BuildingPersistData>& record, const std::string& key) {
    if (!record) return;
    // A taken key keeps its present record. Changes made through that same shared pointer are
    // still written, but a different object passed under the key is not.
    Buildings().TryAdd(key, record);
    Write(IdleFiles::Buildings, Buildings(), FileBuildingsPath());
}

void IdleInventory::SaveData(const std::shared_ptr<CharacterPersistData>& record, const std::string& key) {
    if (!record) return;
    Characters().TryAdd(key, record);
    Write(IdleFiles::Characters, Characters(), FileCharactersPath());
}

void IdleInventory::SaveData(const IdleData& record, const std::string& key) {
    Write(key, record, FileInventoryPath());
}

void IdleInventory::ConvertFile(IdleData& target, std::string_view key, std::string_view path) {
    // Only the currencies are taken over. The character and building maps in the target are left
    // as they are, because they are read under keys of their own.
    target.currencies = engine::SaveStore::LoadOwnOrDefault(key, path, target, kInventoryCompanions).currencies;
}

void IdleInventory::ConvertFile(CharacterRecords& target, std::string_view key, std::string_view path) {
    ReadRecords(target, key, path);
}

void IdleInventory::ConvertFile(BuildingRecords& target, std::string_view key, std::string_view path) {
    ReadRecords(target, key, path);
}

}  // namespace game
