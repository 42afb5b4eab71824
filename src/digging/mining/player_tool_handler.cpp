/*
 * Keeps the tool in the player's hand in step with the saved tool id. A changed id leads through
 * EquipRelatedMineTool and EquipById to EquipMineTool, which sizes the collider, informs the
 * animator, swaps the tools and passes the damage on. Whether the tool shows depends on
 * _canHoldTool as well, which follows the mining status. OnStart initialises the listed tools
 * before it looks one up by id.
 */
#include "digging/mining/player_tool_handler.h"

#include <algorithm>

#include "digging/mining/mine_controller.h"
#include "digging/mining/mine_tool.h"
#include "engine/physics/collider.h"
#include "engine/world/transform.h"
#include "foundation/saving/persist_manager.h"
#include "idle/characters/character_animator.h"
#include "idle/upgrades/upgrade_listener.h"
#include "prison/player/player_brain.h"
#include "shop/products/iap_shop_product.h"

namespace game {
namespace {

constexpr float kLeastDamage = 1;
constexpr float kMostDamage = 9999;
constexpr float kWalkingRadius = 0.5f;

const std::string& SavedId() { return PersistManager::Instance()->CurrentEquippedToolId(); }
const std::string& IdOf(const MineToolItem& item) { return item.upgradeData->baseIdContainer.UpgradeID(); }

}  // namespace

void PlayerToolHandler::OnEnable() { MineTool::OnMineToolIdChanged.Add(this, &PlayerToolHandler::OnMineToolIdChanged); }

void PlayerToolHandler::OnDisable() {
    MineTool::OnMineToolIdChanged.Remove(this, &PlayerToolHandler::OnMineToolIdChanged);
}

void PlayerToolHandler::OnStart() {
    for (const auto& tool : mineToolsList) tool->Init();
    if (SavedId().empty()) SetDefaultId();
    EquipRelatedMineTool();

    // These subscriptions end with the handler.
    MineTool::OnUpgraded.Add(this, &PlayerToolHandler::OnUpgraded);
    PlayerBrain::OnMiningStatusChanged.Add(this, &PlayerToolHandler::SetCanHoldTool);
    PlayerBrain::OnPlayerCaughtAnimationEnd.Add(this, &PlayerToolHandler::OnPlayerCaught);
    IAPShopProduct::OnPurchased.Add(this, &PlayerToolHandler::OnPurchased);
    // Raised last, so that listeners find the tools initialised and the saved one already looked
    // up.
    onAllMineToolsInit.Raise();
}

engine::Vector3 PlayerToolHandler::RightHandPosition() const { return rightHand->Position(); }
engine::Vector3 PlayerToolHandler::LeftHandPosition() const { return leftHand->Position(); }
engine::Vector3 PlayerToolHandler::HitPosition() const { return midPoint->Position(); }

// Needs a held tool, as currentTool is read unchecked. A dual-wielded tool takes the shared
// timings first, and falls back to its item's own when no entry has this direction.
const MineAnimationPair* PlayerToolHandler::GetPair(LookDirection direction, bool onLadder) const {
    const MineToolItem& item = *currentTool->mineToolItem;
    if (item.IsDualWielding()) {
        if (onLadder) return &ladderAnim;
        const auto pair = std::ranges::find(pairs, direction, &MineAnimationPair::direction);
        if (pair != pairs.end()) return &*pair;
    }
    return item.GetPair(direction, onLadder);
}

bool PlayerToolHandler::CanJump() const { return currentTool && currentTool->CanJump(); }

void PlayerToolHandler::EquipMineTool(engine::Ref<MineTool> tool) {
    if (!tool || disabled) return;
    // Radius and equipment type are applied before the check for the same tool, so equipping the
    // held tool again restores both and rereads the damage, without hiding it or touching the
    // previous id.
    capsuleCollider->SetRadius(tool->mineToolItem->ColliderSize());
    playerBrain->characterAnimator->SetEquipmentType(static_cast<int>(tool->mineToolItem->equipmentType));
    if (tool == currentTool) return SetDamage();

    if (currentTool) {
        _previousToolId = SavedId();
        // Must come before currentTool is replaced, because SetCurrentToolState acts on whichever
        // tool is current; later it would leave the old one showing.
        SetCurrentToolState(false);
    }
    currentTool = tool;
    SetDamage();
    SetCurrentToolState(true);
}

void PlayerToolHandler::EquipById(const std::string& id) {
    const auto tool = std::ranges::find(mineToolsList, id, [](const auto& each) { return each->Id(); });
    if (tool != mineToolsList.end()) EquipMineTool(*tool);
}

void PlayerToolHandler::EquipRelatedMineTool() {
    EquipById(SavedId());
    // The saved tool may be one that the game no longer has, and the player cannot dig with bare hands.
    if (currentTool || disabled || SavedId() == IdOf(*toolBase)) return;
    SetDefaultId();
    EquipById(SavedId());
}

void PlayerToolHandler::EquipPreviousMineTool() {
    if (!_previousToolId.empty()) return PersistManager::Instance()->SetCurrentEquippedToolId(_previousToolId);
    SetDefaultId();
    EquipRelatedMineTool();
}

void PlayerToolHandler::SetDefaultId() { PersistManager::Instance()->SetCurrentEquippedToolId(IdOf(*toolBase)); }

void PlayerToolHandler::SetCanHoldTool(bool state) {
    // Set first, because equipping below reads it to decide whether the tool shows.
    _canHoldTool = state;
    currentTool ? EquipById(currentTool->Id()) : EquipRelatedMineTool();
    SetCurrentToolState(state);
    // Comes last because EquipMineTool sets the tool's own radius even when digging has ended;
    // with state false this brings it back to 0.5.
    capsuleCollider->SetRadius(state && currentTool ? currentTool->mineToolItem->ColliderSize() : kWalkingRadius);
}

void PlayerToolHandler::SetCurrentToolState(bool state) {
    // Both flags must hold: a tool equipped while the player is not digging becomes current but
    // stays hidden until SetCanHoldTool(true).
    if (currentTool) currentTool->SetActivity(_canHoldTool && state);
}

void PlayerToolHandler::ResetTool() {
    if (currentTool) currentTool->SetPhysicState(false);
}

void PlayerToolHandler::SetDamage() {
    _damage = currentTool ? currentTool->upgradeListener->SaveData().value : kLeastDamage;
    SetCurrentDamage();
}

// Keeps damage within 1 to 9999: a value of 0 becomes 1, and 12000 becomes 9999.
void PlayerToolHandler::ClampDamage() { _damage = engine::Clamp(_damage, kLeastDamage, kMostDamage); }

void PlayerToolHandler::SetCurrentDamage() {
    ClampDamage();
    if (playerBrain->mineController) playerBrain->mineController->SetDamage(_damage);
}

void PlayerToolHandler::OnUpgraded(MineTool& tool) {
    // Upgrades of other tools need no work here, since equipping a tool reads its value afresh.
    if (currentTool == engine::Ref<MineTool>(tool)) SetDamage();
}

void PlayerToolHandler::OnPurchased(IAPShopProduct& product) {
    for (const auto& [shopItem, toolItem] : toolProductPairs) {
        // Matches by id rather than by reference, and the first match ends the search. A product
        // that is not a tool falls through and changes nothing.
        if (shopItem->id == product.item->id) return EquipById(IdOf(*toolItem));
    }
}

}  // namespace game
