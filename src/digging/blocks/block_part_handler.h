#pragma once

#include <vector>

#include "engine/physics/axis.h"
#include "engine/world/component.h"

namespace engine {
class Fracture;
class MaterialProperties;
class Renderer;
class Rigidbody;
}  // namespace engine

namespace game {

struct BlockSettings;

/// One splinter of a block.
class BlockPart : public engine::Component {
public:
    void Init(const BlockSettings& settings);
    void ApplyScale(const BlockSettings& settings);
    void ApplyShake(const BlockSettings& settings);
    void ApplyDestroy(const BlockSettings& settings);
    void ApplyPropertyBlock(const engine::MaterialProperties& properties);
    /// Grows back to its first size where it is.
    void ResetSettings(const BlockSettings& settings, engine::Vector3 target, float delay);
    static void SetMaterialProperties(engine::Renderer& renderer, const engine::MaterialProperties& properties);

private:
    /// Empty unless the settings asked for a body.
    engine::Ref<engine::Rigidbody> _rb;
    engine::Vector3 _scale = engine::kOne;
};

/// Splinters that shrink together, once the block's share of health is down to the group's ratio.
class BlockPartContainer {
public:
    std::vector<engine::Ref<BlockPart>> blockParts;

    bool IsDamaged() const { return _isDamaged; }
    float Ratio() const { return _ratio; }
    void SetRatio(float ratio) { _ratio = ratio; }

    void AddPart(engine::SceneObject& splinter, const BlockSettings& settings);
    void ApplyDamage(float ratio, const BlockSettings& settings);
    void ApplyShake(const BlockSettings& settings);
    void ApplyDamagedShake(const BlockSettings& settings);
    /// Answers whether it shook.
    bool ApplyNonDamagedShake(const BlockSettings& settings);
    void ApplyDestroy(const BlockSettings& settings);
    void ApplyPropertyBlock(const engine::MaterialProperties& properties);
    void Reset(const BlockSettings& settings, engine::Vector3 position, float delay);

private:
    bool _isDamaged = false;
    float _ratio = 0;
};

/// Crumbles a block or a rock: it is fractured once, and its splinters give way in ever smaller groups.
class BlockPartHandler {
public:
    std::vector<BlockPartContainer> containers;

    /// Acts once, until a reset that clears.
    void Init(const BlockSettings& settings, engine::Fracture& fracture, engine::Axis axis, engine::Vector3 position,
              bool sort, const engine::MaterialProperties& properties);
    /// With `sort`, the splinters nearest to the position give way first.
    void CreateContainers(const BlockSettings& settings, std::vector<engine::Ref<engine::SceneObject>> splinters,
                          engine::Vector3 position, bool sort);

    void ApplyDamage(float currentHealth, int maxHealth, const BlockSettings& settings);
    void ApplyDamage(float ratio, const BlockSettings& settings);
    void ApplyShake(const BlockSettings& settings);
    void ApplyDestroy(const BlockSettings& settings);
    void ApplyPropertyBlock(const engine::MaterialProperties& properties);
    /// Forgets the splinters if the settings say `clear`, and otherwise grows them back, the last group first.
    void Reset(const BlockSettings& settings, engine::Vector3 position);
    float PartialDelay() const;

private:
    bool _initialized = false;
};

}  // namespace game
