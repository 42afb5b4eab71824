/*
 * Declares the lookup through which callers reach input and output storages. The two lists are
 * filled by the state event, and the getters read them by nearest position, by condition or whole.
 * Conditions take the storage by reference, so the searches test for empty references first.
 */
#pragma once

#include "foundation/core/singleton.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"

namespace game {

/// Where workers find storages. It lists those that are enabled while it listens, in that order.
class StorageManager : public KelvoStudio::Singleton<StorageManager> {
public:
    /// An empty condition passes every storage.
    template <class T>
    using Condition = std::function<bool(T&)>;

    // `isInput` picks the one list that is searched; the other is not consulted.
    engine::Ref<Storage> GetClosestStorage(engine::Vector3 position, bool isInput,
                                           const Condition<Storage>& condition = {}) const;
    engine::Ref<InputStorage> GetClosestInputStorage(engine::Vector3 position,
                                                     const Condition<InputStorage>& condition = {}) const;
    engine::Ref<OutputStorage> GetClosestOutputStorage(engine::Vector3 position,
                                                       const Condition<OutputStorage>& condition = {}) const;
    /// Inputs, then outputs.
    std::vector<engine::Ref<Storage>> GetStorages(const Condition<Storage>& condition) const;
    // This is the live list, not a copy: enabling or disabling a storage while iterating over it
    // can invalidate the iterators.
    const std::vector<engine::Ref<InputStorage>>& GetInputStorages() const { return _inputs; }
    const std::vector<engine::Ref<OutputStorage>>& GetOutputStorages() const { return _outputs; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStorageStateChanged(bool isEnabled, Storage& storage);

    std::vector<engine::Ref<InputStorage>> _inputs;
    std::vector<engine::Ref<OutputStorage>> _outputs;
};

}  // namespace game
