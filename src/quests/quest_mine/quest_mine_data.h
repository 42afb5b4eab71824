#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shop/products/currency_pair_data.h"

namespace engine {
class FieldList;
}

namespace game {

struct MineCartData {
    int capacity = 0;  // Items in one load.
    float waitDuration = 0;
    int money = 0;

    bool IsValid() const { return capacity > 0; }
    void Fields(engine::FieldList& f);
};

/// What all rocks share.
struct ContainerSettings {
    float scaleDuration = 0.5f;
    /// The resources that a rock stops dropping once it has been destroyed.
    std::vector<std::string> removeOnDestroyItems;

    void Fields(engine::FieldList& f);
};

/// One kind of rock.
struct ResourceContainerData {
    /// Pieces of one kind that a rock may give; a section with more is refused.
    static constexpr int MaxPieces = 100;
    /// Hits a rock takes at most, far beyond any rock a player would keep swinging at.
    static constexpr int MaxHealth = 1000;

    std::string id;
    int spawnDuration = 0;  // Seconds until it grows back.
    int health = 0;
    std::vector<CurrencyPair> items;

    void Fields(engine::FieldList& f);
};

/// Remote replacements of the quest mine's authored values.
struct ResourceContainerSettings {
    std::optional<MineCartData> mineCartData;
    std::optional<game::ContainerSettings> containerSettings;
    std::vector<ResourceContainerData> resourceContainerData;

    /// Null when that rock keeps its authored values.
    const ResourceContainerData* TryGetResourceContainerData(std::string_view id) const;
    /// Null when the cart keeps its authored values.
    const MineCartData* GetCardSettings() const;
    /// The remote ones, or else those of the game settings.
    const game::ContainerSettings& ContainerSettings() const;
    void Fields(engine::FieldList& f);
};

/// How one kind of miner hits rocks.
struct ResourceHitSetting {
    std::string id;
    float radius = 0;
    int damage = 0;
    bool fixCapacity = false;
    int capacity = 0;

    /// The fixed capacity of the miner's stack, if he has one.
    std::optional<int> CanGetCapacity() const;
    void Fields(engine::FieldList& f);
};

struct ResourceHitSettings {
    std::vector<ResourceHitSetting> settings;

    /// Null when that miner keeps his authored values.
    const ResourceHitSetting* Find(std::string_view id) const;
    void Fields(engine::FieldList& f);
};

}  // namespace game
