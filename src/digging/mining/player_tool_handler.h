#pragma once

#include <string>
#include <vector>

#include "engine/world/component.h"
#include "idle/economy/mine_tool_item.h"

namespace engine {
class CapsuleCollider;
}

namespace game {

class IAPProductItem;
class IAPShopProduct;
class MineTool;
class PlayerBrain;

/// A tool that the shop sells.
struct ToolProductPair {
    engine::Ref<IAPProductItem> shopItem;
    engine::Ref<MineToolItem> toolItem;
};

/// Equips the tool whose id is saved, shows it while the player digs and hands its damage to the dig controller.
class PlayerToolHandler : public engine::Component {
public:
    inline static engine::Event<> onAllMineToolsInit;

    // Authored.
    engine::Ref<PlayerBrain> playerBrain;
    /// Its radius follows the held tool.
    engine::Ref<engine::CapsuleCollider> capsuleCollider;
    std::vector<engine::Ref<MineTool>> mineToolsList;
    /// The tool of a new player.
    engine::Ref<MineToolItem> toolBase;
    std::vector<ToolProductPair> toolProductPairs;
    engine::Ref<engine::Transform> rightHand;
    engine::Ref<engine::Transform> leftHand;
    /// Where every swing hits.
    engine::Ref<engine::Transform> midPoint;
    /// The timing of any tool that is wielded twice.
    MineAnimationPair ladderAnim;
    std::vector<MineAnimationPair> pairs;

    engine::Ref<MineTool> currentTool;
    /// Set while a reward's tool holds the hands: nothing else can be equipped.
    bool disabled = false;

    float Damage() const { return _damage; }
    const std::string& PreviousToolId() const { return _previousToolId; }
    engine::Vector3 RightHandPosition() const;
    engine::Vector3 LeftHandPosition() const;
    engine::Vector3 HitPosition() const;
    /// Null when the held tool has no such swing.
    const MineAnimationPair* GetPair(LookDirection direction, bool onLadder) const;
    bool CanJump() const;

    void EquipMineTool(engine::Ref<MineTool> tool);
    /// An unknown id changes nothing.
    void EquipById(const std::string& id);
    void EquipRelatedMineTool();
    void EquipPreviousMineTool();
    void SetDefaultId();
    void SetCanHoldTool(bool state);
    /// Puts a dropped tool back into the hand.
    void ResetTool();
    /// Reads the held tool's value again.
    void SetDamage();
    void ClampDamage();
    void OnUpgraded(MineTool& tool);
    void OnPurchased(IAPShopProduct& product);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnMineToolIdChanged() { EquipRelatedMineTool(); }
    void OnPlayerCaught() { ResetTool(); }
    void SetCurrentDamage();
    void SetCurrentToolState(bool state);

    float _damage = 0;
    std::string _previousToolId;
    bool _canHoldTool = false;
};

}  // namespace game
