#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/world/asset.h"
#include "idle/economy/cost.h"

namespace engine {
class AudioClip;
class Template;
}  // namespace engine

namespace game {

class Block;

/// At or below this health a progressive block splits into so many more pieces, of this scale.
struct HealthGroup {
    int health = 0;
    int shatterAmount = 0;
    float scale = 0;

    bool operator==(const HealthGroup&) const = default;
};

struct BlockPopupData {
    engine::Vector2 offset{0, 0};
    int duration = 0;
    CurrencyCost currencyCost;
};

/// A kind of block.
class BlockData : public engine::Asset {
public:
    /// The `id` of every reward wall.
    static constexpr char kRewardId[] = "reward";

    std::string id;
    /// Its key in the remote healths, prices and cage payouts.
    std::string remoteId;
    HealthGroup defaultHealth;
    engine::MaterialPtr material;
    engine::TexturePtr texture;
    engine::Vector2 indirectDiffuseStrength{0.8f, 1};
    /// From full health downwards.
    std::vector<HealthGroup> healthGroups;
    /// Of a ParticlePoolObject. May be empty.
    engine::Ref<engine::Template> particle;
    engine::Vector3 particleOffset = engine::kZero;
    std::shared_ptr<engine::AudioClip> destroySound;
    bool usePopup = false;

    // For SetHealthGroupAuto.
    int breakCount = 0;
    float scaleInterval = 0;
    float minScale = 0;
    float maxScale = 0;

    bool cageBlock = false;
    bool gemSpawnEnabled = false;
    /// The block draws nothing of its own.
    bool customVisualize = false;
    /// Of a BlockHealthVisualizer.
    engine::Ref<engine::Template> blockHealthVisualizer;
    /// A variant: it gives way to its dependency while cages are off, and once the block has paid out.
    bool hasDependency = false;
    engine::Ref<BlockData> dependencyBlockData;

    BlockData& GetData(int blockId);
    bool IsCurrentData(int blockId) const;
    int MaxHealth() const;
    /// Drawn anew at each call.
    float IndirectDiffuseStrength() const;
    void DataCreateCageBlock(Block& block) const;
    /// Spreads `breakCount` groups evenly over its health.
    void SetHealthGroupAuto();
};

}  // namespace game
