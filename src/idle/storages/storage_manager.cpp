/*
 * Sorts storages into an input list and an output list as they report being enabled or disabled,
 * and searches those lists by distance or by condition. Both lists change solely through
 * Storage::OnStateChanged, which this manager hears between its OnEnable and OnDisable. The
 * searches leave the lists as they are and drop empty references before a condition sees them.
 */
#include "idle/storages/storage_manager.h"

#include "engine/engine.h"
#include "foundation/extensions/distance_finder.h"

namespace game {

namespace {

// The list's element type decides membership, so the caller can offer the same storage to both
// lists.
template <class T>
void SetListed(std::vector<engine::Ref<T>>& list, Storage& storage, bool isListed) {
    // The cast gives null for a storage of another kind, which leaves this list untouched.
    T* const kind = dynamic_cast<T*>(&storage);
    if (!kind) return;
    if (!isListed) {
        std::erase(list, kind);
    } else if (std::find(list.begin(), list.end(), kind) == list.end()) {
        // Reached only when the storage is not yet listed, so a repeated enable report adds no
        // duplicate.
        list.push_back(kind);
    }
}

template <class T, class Condition>
engine::Ref<T> Closest(engine::Vector3 position, const std::vector<engine::Ref<T>>& list, const Condition& condition) {
    // The reference is tested first because the condition receives a dereferenced storage; an
    // empty std::function must not be called, so it counts as a pass.
    return DistanceFinder::GetClosestItem(
        position, list, [&](engine::Ref<T> storage) { return storage && (!condition || condition(*storage)); });
}

}  // namespace

void StorageManager::OnEnable() { Storage::OnStateChanged.Add(this, &StorageManager::OnStorageStateChanged); }
void StorageManager::OnDisable() { Storage::OnStateChanged.Remove(this, &StorageManager::OnStorageStateChanged); }

void StorageManager::OnStorageStateChanged(bool isEnabled, Storage& storage) {
    SetListed(_inputs, storage, isEnabled);
    SetListed(_outputs, storage, isEnabled);
}

engine::Ref<Storage> StorageManager::GetClosestStorage(engine::Vector3 position, bool isInput,
                                                       const Condition<Storage>& condition) const {
    // Each branch converts its own reference type to the common Storage reference on return.
    if (isInput) return Closest(position, _inputs, condition);
    return Closest(position, _outputs, condition);
}

engine::Ref<InputStorage> StorageManager::GetClosestInputStorage(engine::Vector3 position,
                                                                 const Condition<InputStorage>& condition) const {
    return Closest(position, _inputs, condition);
}

engine::Ref<OutputStorage> StorageManager::GetClosestOutputStorage(engine::Vector3 position,
                                                                   const Condition<OutputStorage>& condition) const {
    return Closest(position, _outputs, condition);
}

std::vector<engine::Ref<Storage>> StorageManager::GetStorages(const Condition<Storage>& condition) const {
    std::vector<engine::Ref<Storage>> storages(_inputs.begin(), _inputs.end());
    storages.insert(storages.end(), _outputs.begin(), _outputs.end());
    // Runs on the copy made above, so filtering never removes anything from the manager's own
    // lists.
    std::erase_if(storages, [&](engine::Ref<Storage> each) { return !each || (condition && !condition(*each)); });
    return storages;
}

}  // namespace game
