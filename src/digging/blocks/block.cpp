/*
 * Takes one diggable block from set-up through hits to its destruction, and back again on a reset.
 * Health, material and behaviour come from Data(), which need not be the authored `data`. A hit is
 * shown here and passed on to the combined neighbours at the end of the frame; destruction hides
 * the block, unlocks the next one, releases the gold and then raises the event. PersistManager
 * keeps destroyed blocks and collected gold by id, so two blocks must not share one.
 */
#include "digging/blocks/block.h"

#include <stdexcept>

#include "digging/blocks/gold_piece.h"
#include "digging/blocks/rewarded_block_popup.h"
#include "digging/level/mining_canvas_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/fracture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "engine/world/scene_object.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/settings/game_settings.h"
#include "presentation/audio/feedback_manager.h"
#include "presentation/audio/sound_manager.h"

namespace game {

using engine::Ref;
using engine::Vector3;

BlockSettings& Block::BlockSettings() { return GameSettings::Current()->blockSettings; }

void Block::OnStart() {
    // Gold is dealt with first, because the gem below is only loaded where no gold is left. Pieces
    // already collected must not come back.
    if (!goldPieces.empty() && (Data().customVisualize || PersistManager::Instance()->IsBlockGoldCollected(id))) {
        for (const Ref<GoldPiece>& piece : goldPieces) engine::Destroy(piece->GetObject());
        goldPieces.clear();
    }
    if (!optimized) SetShatterProperties(*myShatter, axisType);
    if (selfInit) InitSelect(false);

    if (Data().gemSpawnEnabled && goldPieces.empty()) gemSpawner.LoadGem(*this);
    for (const Ref<Block>& other : combinedBlocks) {
        if (other) other->RemoveGem();
    }

    AddMeshOffset(meshOffset);
    myRenderer->SetEnabled(!Data().customVisualize);
}

void Block::InitSelect(bool hide) {
    // Both OnStart and MarkForDestruction get here, and a second pass would refill the health of a
    // damaged block.
    if (_selectInitCompleted) return;
    _selectInitCompleted = true;

    BlockData& kind = Data();
    FillHealth();
    myRenderer->SetMaterial(kind.material);
    if (kind.cageBlock) kind.DataCreateCageBlock(*this);
    if (!kind.customVisualize) SetMaterialProperties(kind.IndirectDiffuseStrength(), kind.texture);

    GetObject().SetActive(!hide);
    if (hide) SetNextUnlocked(true);
    DropStaleCombination();
}

void Block::OnRemovedAtStart() {
    SetNextUnlocked(true);
    onBlockDestroyedStart.Raise(*this);
    engine::Destroy(GetObject());
}

void Block::Reset() {
    // Asked before SetIsDestroyed(false) below wipes the answer.
    if (IsDestroyed()) goldPieces.clear();
    SetNextUnlocked(false);
    PersistManager::Instance()->TryRemoveDestroyedBlockId(id);

    GetObject().SetActive(true);
    SetCollider(true);
    SetIsDestroyed(false);
    FillHealth();

    const bool showsItself = !Data().customVisualize;
    myRenderer->SetEnabled(showsItself);
    if (showsItself && optimized) {
        blockPartHandler.Reset(BlockSettings(), GetTransform().Position());
        myShatter->DeleteAllFragments();
    } else if (showsItself) {
        myShatter->DeleteLastFragments();
    }
    fragments.clear();

    _currentHealthLevel = 0;
    _snapDisabled = false;
    _effectsDisabled = false;
    DropStaleCombination();
}

void Block::FillHealth() {
    SetMaxHealth(Data().MaxHealth());
    SetCurrentHealth(static_cast<float>(MaxHealth()));
}

void Block::SetNextUnlocked(bool unlocked) {
    if (blockToUnlock) blockToUnlock->canBeDestroyed = unlocked;
}

// A cage that has turned into plain rock is dug block by block.
void Block::DropStaleCombination() {
    // Compares addresses: the kind in force is not the authored one. The list is cleared for good;
    // Reset does not bring it back.
    if (optimized && &Data() != &*data) combinedBlocks.clear();
}

void Block::OnTakeDamage(float damage, Vector3 hitPosition) {
    if (IsDestroyed()) return;
    ShowHit(hitPosition);
    if (!combinedBlocks.empty()) StartRoutine(HitCombinedBlocks(damage, hitPosition));
}

engine::Routine Block::HitCombinedBlocks(float damage, Vector3 hitPosition) {
    co_await engine::EndOfFrame();
    // Loops over a copy, since a blow can set off code that clears combinedBlocks. The flag keeps
    // each neighbour's break silent, so it adds no sound to this block's own.
    for (const Ref<Block>& other : std::vector(combinedBlocks)) {
        if (!other) continue;
        other->_effectsDisabled = true;
        other->TakeDamage(damage, hitPosition);
    }
}

void Block::OnDestroyed() {
    const BlockData& kind = Data();
    FeedbackManager::Instance()->GenerateHaptic(HapticType::LightImpact);
    SetCollider(false);
    HideWhole();
    SetNextUnlocked(true);
    TryHidePopup();
    if (!isCombined && !_effectsDisabled) SoundManager::Instance()->PlaySound(kind.destroySound);

    engine::tween::Kill(GetObject());
    if (!kind.customVisualize) optimized ? blockPartHandler.ApplyDestroy(BlockSettings()) : DropFragments();
    // Comes before the event, so listeners find the gold already released and recorded.
    CollectGold();
    onBlockDestroyed.Raise(*this);
}

void Block::ShakeGold() {
    for (const Ref<GoldPiece>& piece : goldPieces) piece->DoShake();
}

void Block::CollectGold() {
    // A block that draws itself is recorded only if it had gold to release. One with a custom look
    // lost its pieces in OnStart, so its id is recorded in any case.
    if (!Data().customVisualize) {
        if (goldPieces.empty()) return;
        for (const Ref<GoldPiece>& piece : goldPieces) {
            piece->ChangePhysicState(true);
            SoundManager::Instance()->PlaySound("gold");
        }
        goldPieces.clear();
    }
    PersistManager::Instance()->TryAddCollectedGolds(id);
}

void Block::TryShowPopup() {
    if (Data().usePopup && !IsDestroyed()) MiningCanvasController::OnBlockPopupStateChanged.Raise(true, *this);
}

void Block::TryHidePopup() {
    if (Data().usePopup) MiningCanvasController::OnBlockPopupStateChanged.Raise(false, *this);
}

void Block::DestroyWithAction(const std::string& eventId, MiningPopupActionState action) {
    MarkForDestruction();
    // Health is already 0, so one point is enough whatever the maximum was. The combined blocks
    // were marked too, and the same blow reaches them at the end of the frame.
    TakeDamage(1, GetTransform().Position());
    RewardedBlockPopup::OnPopupAction.Raise(action, *this, eventId);
}

void Block::MarkForDestruction() {
    // Preparing it any later would fill its health again.
    InitSelect(false);
    _eventSentDisabled = true;
    SetCurrentHealth(0);
    // Goes down through the neighbours' own lists, so those must not lead back to this block.
    for (const Ref<Block>& other : combinedBlocks) {
        if (other) other->MarkForDestruction();
    }
}

Vector3 Block::GetSnapPosition() const { return snapOverriden ? snapPoint->Position() : GetTransform().Position(); }

BlockHitData Block::GetBlockHitData(bool isX) const {
    const Vector3 center = GetTransform().Position();
    switch (blockHitType) {
        case BlockHitType::Default:
            // A centre of (4, 2, 0) with sizeX 1 gives (5, 1, 0) for isX and (4, 1, 1) otherwise.
            return {blockHitType, center + (isX ? Vector3(sizeX, -1, 0) : Vector3(0, -1, sizeX))};
        case BlockHitType::Inside: return {blockHitType, center - (isX ? engine::kForward : engine::kRight) * 0.5f};
        case BlockHitType::Top: return {blockHitType, center + moleHitOffsetTop};
        case BlockHitType::BotCorner: return {blockHitType, center + moleHitOffsetBot + botOffset};
        case BlockHitType::NoTarget: return {blockHitType, center};
    }
    throw std::out_of_range("blockHitType");
}

void Block::SetCollider(bool enabled) { meshCollider->SetEnabled(enabled); }

// Adds a collider and a fracture only where they are missing, so a second run on the same object
// does not double them; the renderer is only looked up.
void Block::InitEditor(int position) {
    engine::SceneObject& object = GetObject();
    myRenderer = GetComponent<engine::Renderer>();
    object.SetLayer("FragmentPre");
    meshCollider = GetComponent<engine::MeshCollider>();
    if (!meshCollider) meshCollider = object.AddComponent<engine::MeshCollider>();
    myShatter = GetComponent<engine::Fracture>();
    if (!myShatter) myShatter = object.AddComponent<engine::Fracture>();

    id = position;
    roomIndex = 0;
    object.SetName("BLOCK_" + std::to_string(id));
    goldPieces = GetComponentsInChildren<GoldPiece>(engine::Inactive::Include);
}

void Block::AddNameValue(const std::string& add) { GetObject().SetName(GetObject().Name() + add); }

void Block::GetBasicRefs() {
    filter = GetComponent<engine::MeshRenderer>();
    goldPieces = GetComponentsInChildren<GoldPiece>(engine::Inactive::Include);
}

void Block::ReplaceWith(BlockData& target, const BlockData& current) {
    // Tests the kind in force by address but writes the authored field, so an equal copy of
    // `current` does not count as a match.
    if (&Data() == &current) data = target;
}

}  // namespace game
