#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/world/asset.h"
#include "engine/world/component.h"

namespace engine {
class Animator;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace game {

class MineToolItem;
class UpgradeListener;

/// One part of a tool's model. It drops from the hand when the player is caught.
class MineToolProp : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Rigidbody> rb;
    /// Its home in the hand.
    engine::Ref<engine::Transform> parent;
    bool physicSetEnabled = true;

    /// True lets it fall; false puts it back.
    void SetPhysicState(bool state);
    void SetActivity(bool state);
};

/// A pickaxe or drill in the player's hands.
class MineTool : public engine::Component {
public:
    inline static engine::Event<> OnMineToolIdChanged;
    inline static engine::Event<MineTool&> OnUpgraded;

    // Authored.
    /// Its value is the tool's damage.
    engine::Ref<UpgradeListener> upgradeListener;
    engine::Ref<MineToolItem> mineToolItem;
    std::vector<engine::Ref<MineToolProp>> props;
    std::vector<engine::Ref<MineToolProp>> dualWieldingProps;
    /// Runs the moving part by its float "Turn"; optional.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SceneObject> parent;
    /// Played when a swing starts.
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    std::vector<engine::Ref<engine::ParticleSystem>> hitParticles;

    void Init();
    /// The id of the tool's upgrade, which is also what the player's record keeps.
    const std::string& Id() const;
    bool CanJump() const;

    void SetActivity(bool state);
    void SetPhysicState(bool state);
    void PlayAnimatedPart();
    void StopAnimatedPart();
    void PlayHitParticles();
    /// The item's sounds take turns.
    void PlayHitSound();

    static void LogActions();

private:
    void OnDestroy() override;
    void OnUpgradeComplete() { OnUpgraded.Raise(*this); }

    size_t _hitIndex = 0;
};

/// All the tools that there are.
class MineToolsAsset : public engine::Asset {
public:
    std::vector<engine::Ref<MineToolItem>> mineTools;
};

}  // namespace game
