#pragma once

#include "idle/storages/storage.h"

namespace game {

/// A storage that carried stacks collect from.
class OutputStorage : public Storage {
public:
    bool CanAddMultipleItem(int amount) const { return capacity >= amount + itemCount; }
};

/// Fills itself, and refills after every take.
class InfiniteSource : public OutputStorage {
public:
    // Authored.
    engine::Ref<engine::Template> itemToSpawn;

    engine::Routine GenerateResource(float duration);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refill();
};

}  // namespace game
