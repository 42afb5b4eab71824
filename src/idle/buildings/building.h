#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/world/component.h"
#include "foundation/saving/save_data.h"
#include "idle/economy/upgrade_types.h"
#include "idle/flights/item_animation.h"
#include "idle/zones/drop_zone.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BaseOpener;
class BuildingItem;
class BuildingUpgradePopup;

enum class BuildingState { UnderConstruction, OpenAnimating, Idle, Started, Working, Finished };

struct BuildingObjects {
    /// Shown once the building is unlocked.
    ItemAnimation::Objects openObjects;
    /// Shown until then.
    ItemAnimation::Objects hideObjects;
};

/// The look of one level.
struct BuildingLevelUpgradeObjects {
    ItemAnimation::Objects objects;
    engine::Ref<engine::Animator> modelAnimator = {};
};

/// Where workers step aside to when the building appears around them.
struct BuildingUnlockActionData {
    std::vector<engine::Ref<engine::Transform>> snapPoint;

    /// The nearest point; empty when there is none.
    engine::Ref<engine::Transform> CanSnap(engine::Vector3 position) const;
};

/// Something that the player unlocks by paying into its drop zone, and may then buy levels for. It needs an opener on
/// its own object.
class Building : public engine::Component, public ISaveData, public ISaveRemoteData, public IDropZone {
public:
    using Action = std::function<void()>;

    inline static engine::Event<Building&> OnBuildingUnlock;
    engine::Event<> onUnlocked;

    // Authored.
    /// These two are the values for a new player, and mirror the record from the start on.
    bool isAvailable = false;
    bool isUnlocked = false;
    bool hasMandatoryWaitZone = false;
    /// How long one visit takes to pay all that is left.
    float spendDuration = 0.05f;
    engine::Ref<game::BuildingItem> buildingItem;
    engine::Ref<BuildingUpgradePopup> buildingUpgradePopup;  ///< Optional.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;      ///< Optional.
    ProduceMethod produceMethod = ProduceMethod::JumpOut;
    OpenerMethod openerMethod = OpenerMethod::ScaleUpDown;
    engine::Ref<engine::ParticleSystem> dirtyPoofParticle;
    /// On an object of its own, which is scaled and deactivated.
    engine::Ref<DropZone> dropZone;
    /// Where the player works the building; optional.
    engine::Ref<Zone> waitZone;
    std::vector<engine::Ref<Building>> nextBuildings;
    std::vector<BuildingObjects> buildingObjects;
    /// By input-capacity level.
    std::vector<BuildingLevelUpgradeObjects> levelUpgradeObjects;
    BuildingUnlockActionData buildingUnlockActionData;

    /// Set from the start on.
    std::shared_ptr<BuildingPersistData> persistData;

    /// The definition in force for the levels unlocked so far.
    engine::Ref<game::BuildingItem> BuildingItem() const;
    BuildingState CurrentBuildingState() const { return currentBuildingState; }
    bool IsMantadoryWaitZoneFilled() const;
    /// Null without input-capacity levels.
    const BuildingLevelUpgradeObjects* CurrentLevelUpgradeObjects() const;
    int GetRemainingAmount() const;

    void Init();
    std::string DataKey() const override;
    void LoadRemoteConfig() override;
    void SaveData() override;
    void LoadData() override;
    void LoadSprite();
    /// Buildings report nothing but their unlock, which Unlock sends.
    void SendEvent() const {}

    void MakeAvailable();
    void CheckNextBuildings();
    void DropZoneHandle(DropZone& zone) override;
    /// The cost type is the word for analytics: "money" or "rewarded".
    void Unlock(std::string_view costType);
    /// Does nothing, and does not call back, at the last level or without the money.
    void UpgradeLevel(BuildingUpgradeType upgradeType, const Action& complete = {});

    void UpdateObjects(bool isFirstLoad);
    /// Calls back once the drop zone has been shown or hidden.
    void UpdateZones(bool isFirstLoad, Action onComplete = {});
    void OnFinishOpenings() { currentBuildingState = BuildingState::Idle; }

    /// Bind it to the inventory's level-upgrade channel, which carries whichever building was upgraded.
    virtual void OnBuildingLevelUpgrade(engine::Ref<engine::Object> /*building*/) {}

protected:
    void OnStart() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;

    BuildingState currentBuildingState = BuildingState::UnderConstruction;

private:
    struct Placement {
        engine::Vector3 position;
        engine::Vector3 scale;
    };

    IdleLevelUpgrade* LookLevels() const;
    void SaveAsAvailable();
    void CountReward();
    engine::Routine SpendMoney(engine::Ref<DropZone> zone);
    void PayChunk(DropZone& zone, int chunk);
    void ShowPayment();

    void Show(bool animated, const ItemAnimation::Objects& objects, const ItemAnimation::Objects& jumpObjects = {});
    void UpdateLevelObjects(bool animated);
    void RememberLevelPlacements();

    engine::Ref<BaseOpener> _opener;
    /// As authored: an animated hide leaves an object shrunk and sunk.
    std::map<engine::Ref<engine::SceneObject>, Placement> _levelPlacements;
};

}  // namespace game
