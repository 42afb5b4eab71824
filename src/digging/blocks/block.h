#pragma once

#include <string>
#include <vector>

#include "digging/blocks/block_data.h"
#include "digging/blocks/block_part_handler.h"
#include "digging/blocks/mining_popup_action_state.h"
#include "digging/blocks/mining_prop.h"
#include "digging/gems/gem_spawner.h"
#include "digging/level/mining_progress_data.h"
#include "engine/physics/axis.h"
#include "engine/render/material.h"
#include "foundation/contracts/damage.h"

namespace engine {
class Fracture;
class MeshRenderer;
class Renderer;
}  // namespace engine

namespace game {

class GoldPiece;

/// From where the mole goes at a block.
enum class BlockHitType { Default, Inside, Top, BotCorner, NoTarget };

/// What becomes of the player's animation when a block breaks.
enum class BlockBreakBehaviour { None, AnimReset };

struct BlockHitData {
    BlockHitType type;
    engine::Vector3 position;
};

/// One diggable piece of the tunnel. An *optimised* block splinters once and crumbles group by group; a *progressive*
/// one splits again at each of its kind's health groups; a cage leaves the showing to its visualiser.
class Block : public MiningProp, public IDamageTaker {
public:
    /// The end of every break, ahead of the block's own `onDestroyed`.
    inline static engine::Event<Block&> onBlockDestroyed;
    /// A block of a cleared stage is taken away as the level starts.
    inline static engine::Event<Block&> onBlockDestroyedStart;

    engine::Event<Block&> firstTimeHit;
    /// A block with a popup stood up to a hit.
    engine::Event<Block&> onPopupNotified;

    // Authored.
    /// Read it through Data().
    engine::Ref<BlockData> data;
    MiningProgressData progressData;
    bool optimized = false;
    bool selfInit = false;
    bool ratSpawnDisabled = false;
    /// Its place in the level, and its key in the saved lists.
    int id = 0;
    /// 0, or one more than the position of the stage that it gates.
    int stageIndex = 0;
    /// 0, or the room that it opens.
    int roomIndex = 0;
    int rewardIndex = 0;
    float sizeX = 0.6f;
    /// A wall offers its popup only once the block before it is gone.
    bool canBeDestroyed = false;
    bool isCombined = false;
    /// Of the blocks in reach, the player digs the highest.
    int priority = 0;
    bool snapOverriden = false;
    engine::Ref<engine::Transform> snapPoint;
    game::BlockBreakBehaviour breakBehaviour = game::BlockBreakBehaviour::None;
    engine::Ref<Block> blockToUnlock;
    engine::Ref<engine::Fracture> myShatter;
    engine::Ref<engine::Renderer> myRenderer;
    engine::Ref<engine::Collider> meshCollider;
    std::vector<engine::Ref<GoldPiece>> goldPieces;
    /// These take each of its hits at the end of the frame.
    std::vector<engine::Ref<Block>> combinedBlocks;
    BlockPartHandler blockPartHandler;
    /// The grain of the first fracture, and of the later ones.
    engine::Axis axisType = engine::Axis::X;
    engine::Axis axisTypeSub = engine::Axis::X;
    /// Holds the mesh.
    engine::Ref<engine::MeshRenderer> filter;
    BlockHitType blockHitType = BlockHitType::Default;
    engine::Vector3 botOffset = engine::kZero;
    engine::Vector3 meshOffset{-0.02f, 0, 0};
    engine::Vector3 moleHitOffsetBot{1.25f, -0.4f, 2};
    engine::Vector3 moleHitOffsetTop{0, 0.3f, 0};
    /// The pose of its gem.
    engine::Vector3 basicOffset = engine::kZero;
    engine::Vector3 basicRotation = engine::kZero;
    GemSpawner gemSpawner;

    /// The pieces of a progressive block.
    std::vector<engine::Ref<engine::SceneObject>> fragments;

    static game::BlockSettings& BlockSettings();

    /// The kind that it is now: a cage that has paid out is plain rock.
    BlockData& Data() const { return data->GetData(id); }
    bool CanSpawnRat() const { return !ratSpawnDisabled && blockHitType == BlockHitType::Default; }
    int Priority() const { return priority; }
    bool SnapOverriden() const { return snapOverriden; }
    game::BlockBreakBehaviour BlockBreakBehaviour() const { return breakBehaviour; }
    bool SnapDisabled() const { return _snapDisabled; }
    void SetSnapDisabled(bool disabled) { _snapDisabled = disabled; }
    /// It was broken through its popup.
    bool EventSentDisabled() const { return _eventSentDisabled; }
    int GoldCount() const { return static_cast<int>(goldPieces.size()); }
    /// Null unless it holds a gem.
    GemSpawner* HasGem() { return gemSpawner.HasGem(); }
    void RemoveGem() { gemSpawner.Remove(); }

    // For the level.
    /// Prepares it, once. One that was dug in an earlier run is hidden.
    void InitSelect(bool hide);
    void OnRemovedAtStart();
    /// Stands it up again at full health, without the gold or gem that it has given.
    void Reset();

    // For the digger, the popup and the mole.
    engine::Vector3 GetSnapPosition() const;
    BlockHitData GetBlockHitData(bool isX) const;
    void TryShowPopup();
    void TryHidePopup();
    void OnBlockDestroyBuy(const std::string& eventId) { DestroyWithAction(eventId, MiningPopupActionState::Buy); }
    void OnBlockDestroyReward(const std::string& eventId) {
        DestroyWithAction(eventId, MiningPopupActionState::Reward);
    }

    // Its body.
    void SetCollider(bool enabled);
    std::vector<engine::Ref<engine::SceneObject>> Fragment();
    static void SetAxis(engine::Fracture& fracture, engine::Axis axis);
    void SetMaterialProperties(float strength, engine::TexturePtr texture);
    void AddMeshOffset(engine::Vector3 offset);

    // While the level is authored.
    void InitEditor(int position);
    void AddNameValue(const std::string& add);
    void GetBasicRefs();
    void ReplaceWith(BlockData& target, const BlockData& current);

private:
    void OnStart() override;
    void OnBeforeDamage() override { InitSelect(false); }
    void OnTakeDamage(float damage, engine::Vector3 hitPosition) override;
    void OnDestroyed() override;
    void OnFirstTimeTakeDamage() override { firstTimeHit.Raise(*this); }

    void FillHealth();
    void SetNextUnlocked(bool unlocked);
    void DropStaleCombination();
    void DestroyWithAction(const std::string& eventId, MiningPopupActionState action);
    void MarkForDestruction();
    engine::Routine HitCombinedBlocks(float damage, engine::Vector3 hitPosition);
    void ShakeGold();
    void CollectGold();

    // How it shows damage.
    void ShowHit(engine::Vector3 hitPosition);
    void PlayParticle(engine::Vector3 point);
    void ApplyDamage(engine::Vector3 point);
    void Shudder();
    void HideWhole();
    engine::Routine HideAtEndOfFrame();
    engine::Routine CheckHealthGroups();
    void SubDivide();
    void AdoptFragments(const std::vector<engine::Ref<engine::SceneObject>>& pieces, float scale);
    void SetShatterProperties(engine::Fracture& fracture, engine::Axis axis) const;
    const HealthGroup& CurrentHealthGroup() const;
    void DropFragments();

    engine::MaterialProperties _propertyBlock;
    bool _selectInitCompleted = false;
    bool _snapDisabled = false;
    bool _effectsDisabled = false;
    bool _eventSentDisabled = false;
    int _currentHealthLevel = 0;
};

}  // namespace game
