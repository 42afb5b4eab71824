#pragma once

#include <memory>

#include "idle/storages/storage.h"
#include "presentation/effects/effects_container.h"

namespace engine {
class Image;
class Label;
struct Sprite;
}  // namespace engine

namespace game {

class FillBarController;

/// A count such as "3/10", with a bar if wanted.
class StorageAmountView : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Label> amountText;
    bool useFillBar = false;
    engine::Ref<FillBarController> fillBar;

    void SetAmountText(int value, int max);
};

/// The label that an input storage drives.
class StorageUI : public StorageAmountView {
public:
    // Authored.
    engine::Ref<engine::Image> icon;

    void SetIcon(std::shared_ptr<engine::Sprite> sprite);
};

/// A count that follows any storage.
class StorageCapacityListener : public StorageAmountView {
public:
    // Authored.
    engine::Ref<Storage> storage;

    void Reload();

private:
    void OnStart() override;
};

/// Hides the counts of storages that are full or have no capacity.
class CapacityListenerActivityHandler : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<StorageCapacityListener>> capacityListeners;

    void Reload();

private:
    void OnStart() override;
};

struct StorageActionPair {
    StorageState state = StorageState::Idle;
    EffectsContainer effects;

    void LoadState(StorageState current) { effects.SetActivity(current == state); }
};

/// Switches effects by a storage's state.
class StorageStateListener : public engine::Component {
public:
    // Authored.
    engine::Ref<Storage> storage;
    std::vector<StorageActionPair> actionPairs;

    void LoadStates();

private:
    void OnStart() override { LoadStates(); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
