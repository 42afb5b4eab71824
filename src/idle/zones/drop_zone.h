#pragma once

#include <functional>
#include <memory>

#include "idle/economy/cost_type.h"
#include "idle/zones/zone.h"
#include "idle/zones/zone_ui.h"

namespace game {

class BuildingPersistData;
class DropZone;
class FeedbackPlayer;
struct Cost;
struct IdleLevelUpgrade;

class IDropZone {
public:
    virtual ~IDropZone() = default;

    /// The zone has become ready.
    virtual void DropZoneHandle(DropZone& zone) = 0;
};

/// The spot where a building is paid for. Moving in it counts as leaving, so it gets ready again after every move.
class DropZone : public Zone {
public:
    // Authored.
    /// Shows the price of the building's next level instead of its unlock.
    bool isLevelUpgrade = false;
    engine::Ref<engine::Collider> trigger;
    engine::Ref<FeedbackPlayer> openingFeedbacks;
    ZoneUI zoneUI;

    /// Never Both: such a price shows as Currency.
    CostType zoneType = CostType::Currency;
    engine::Ref<IDropZone> listener;

    void SetBuildingData(std::shared_ptr<BuildingPersistData> record);
    /// Shows the price, then shows or hides the zone. Run it on the building: the zone may be inactive.
    engine::Routine UpdateFields(bool isFirstLoad, float animateDuration, bool isClose,
                                 std::function<void()> onComplete);
    void OnZoneAction(const ZoneAction& action);

protected:
    void OnEnable() override { onZoneAction.Add(this, &DropZone::OnZoneAction); }
    void OnDisable() override { onZoneAction.Remove(this, &DropZone::OnZoneAction); }
    void OnCharacterMoving(Character&, engine::Collider& collider) override { OnTriggerExit(collider); }

private:
    IdleLevelUpgrade* Levels() const;
    /// Null when there is no level left to buy.
    const Cost* ShownCost() const;
    void ShowPrice();
    engine::Tween ShowPaidShare() const;

    std::shared_ptr<BuildingPersistData> _buildingPersistData;
};

}  // namespace game
