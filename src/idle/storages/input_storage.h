#pragma once

#include "idle/storages/storage.h"

namespace game {

class StorageUI;

/// A storage that carried stacks drop into. Only items of its currencies fly in.
class InputStorage : public Storage {
public:
    // Authored.
    /// Optional.
    engine::Ref<StorageUI> storageUI;

    using Storage::AddItem;
    engine::Routine AddItem(engine::Ref<ResourceItem> item, float duration, ProduceMethod method) override;
    void UpdateUI() override;

protected:
    void OnStart() override;
};

/// A bin that empties itself a while after it has filled.
class DirtyPlateStorage : public InputStorage {
public:
    // Authored.
    engine::Ref<engine::ParticleSystem> particleSystem;
    float cleanDuration = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void CleanWhenFull();
};

/// A vessel whose liquid rises with its count, once SetFields has been called.
class LiquidStorage : public InputStorage {
public:
    // Authored.
    engine::Ref<engine::Transform> liquid;
    /// The liquid's local height when full.
    float moveThreshold = 0;

    void SetFields(engine::Ref<Currency> currency, int newCapacity) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void MoveLiquid();

    float _moveTick = 0;
};

/// Destroys whatever lands in it. It takes any item from code, but stacks drop only the currencies that it lists.
class TrashStorage : public InputStorage {
public:
    using Storage::HasCurrency;
    bool HasCurrency(engine::Ref<Currency>) const override { return true; }
    /// Never pools.
    void Clear(bool useObjectPool = true) override;

private:
    void OnFlightStarted(ResourceItem& item, float duration) override;
    void OnFlightLanded() override { Clear(false); }
};

}  // namespace game
