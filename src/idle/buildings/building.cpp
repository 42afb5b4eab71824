/*
 * Runs a building's life from construction site to upgrades. Init loads the saved record, or makes
 * one, and sets up objects and zones from it. DropZoneHandle then counts a reward or starts
 * SpendMoney, whose ticks call PayChunk until the price is met or the character leaves; both ways
 * can lead to Unlock and then ShowPayment, which also opens the next buildings. isAvailable and
 * isUnlocked mirror persistData, so the two must change together. Loading and saving go through
 * TryTo, so persistData can still be null after LoadData.
 */
#include "idle/buildings/building.h"

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/event_id.h"
#include "foundation/extensions/distance_finder.h"
#include "idle/buildings/building_upgrade_popup.h"
#include "idle/buildings/opener.h"
#include "idle/characters/character.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/idle_persist_data.h"
#include "idle/stacks/idle_stack.h"

namespace game {
namespace {

constexpr double kPaymentTick = 0.016;

/// A record that cannot be read or written must not keep the level from running.
void TryTo(std::string_view what, const Building& building, const Building::Action& step) {
    // A step that throws stops where it is: what it had assigned stays, and the rest is skipped.
    // Only exceptions derived from std::exception are caught.
    try {
        step();
    } catch (const std::exception& error) {
        engine::Log::Warning("Could not {} {}: {}", what, building.LogName(), error.what());
    }
}

}  // namespace

engine::Ref<engine::Transform> BuildingUnlockActionData::CanSnap(engine::Vector3 position) const {
    return DistanceFinder::GetClosest(position, snapPoint);
}

engine::Ref<BuildingItem> Building::BuildingItem() const { return buildingItem->Item(); }

bool Building::IsMantadoryWaitZoneFilled() const { return waitZone->zoneAction.zoneState == ZoneState::ReadyForAction; }

// Without a record this is 0 as well, which would read as fully paid, so DropZoneHandle checks
// persistData first.
int Building::GetRemainingAmount() const { return persistData ? persistData->cost.RemainingAmount() : 0; }

void Building::Init() {
    if (buildingUpgradePopup) buildingUpgradePopup->GetObject().SetActive(true);
    _opener = GetComponent<BaseOpener>();
    LoadData();
    if (!persistData) return;
    RememberLevelPlacements();
    UpdateObjects(true);
    UpdateZones(true);
}

void Building::OnEnable() {
    // The opener is looked up here too, in case Init has not run yet; the object must have one.
    if (!_opener) _opener = GetComponent<BaseOpener>();
    _opener->onFinishOpenings.Add(this, &Building::OnFinishOpenings);
    if (dropZone) dropZone->listener = this;
}

void Building::OnDisable() {
    if (_opener) _opener->onFinishOpenings.Remove(this, &Building::OnFinishOpenings);
    if (dropZone) dropZone->listener = nullptr;
}

std::string Building::DataKey() const { return BuildingItem()->id; }

void Building::LoadRemoteConfig() {
    TryTo("configure", *this, [this] { IdleInventory::CombineBuildingRemoteConfigs(persistData); });
}

void Building::SaveData() {
    TryTo("save", *this, [this] { IdleInventory::SaveData(persistData, DataKey()); });
}

void Building::LoadData() {
    TryTo("load", *this, [this] {
        persistData = IdleInventory::GetBuildingData(BuildingItem());
        if (!persistData) {
            persistData = std::make_shared<BuildingPersistData>(isAvailable, isUnlocked, BuildingItem());
            // Only a new record is configured here. LoadRemoteConfig catches its own errors, so a
            // failure there does not cut the rest of this step short.
            LoadRemoteConfig();
        }
        isAvailable = persistData->available;
        isUnlocked = persistData->unlocked;
        if (isUnlocked) IdleInventory::Instance()->UpdateUnlockedBuildings(*this);
        currentBuildingState = isUnlocked ? BuildingState::Idle : BuildingState::UnderConstruction;
        if (dropZone) dropZone->SetBuildingData(persistData);
    });
}

void Building::LoadSprite() {
    if (spriteRenderer) spriteRenderer->sprite = BuildingItem()->icon;
}

void Building::MakeAvailable() {
    SaveAsAvailable();
    // One that has not been active yet shows its zone when it starts.
    if (persistData && GetObject().ActiveInHierarchy()) UpdateZones(false);
}

void Building::SaveAsAvailable() {
    // A building reached through another's nextBuildings may not have run Init, so its record is
    // loaded before it is changed.
    if (!persistData) LoadData();
    if (!persistData) return;
    isAvailable = persistData->available = true;
    SaveData();
}

void Building::CheckNextBuildings() {
    for (const engine::Ref<Building>& next : nextBuildings) next->MakeAvailable();
}

void Building::DropZoneHandle(DropZone& zone) {
    const ZoneAction& action = zone.zoneAction;
    const bool isPlayer = action.character && action.character->characterType == CharacterType::Player;
    // The player may act in any zone state; another character, or none, only once the zone is
    // ready.
    if (!isPlayer && action.zoneState != ZoneState::ReadyForAction) return;
    if (dropZone != &zone || !persistData || persistData->unlocked) return;

    if (zone.zoneType == CostType::Rewarded) {
        CountReward();
    } else if (GetRemainingAmount() <= 0) {
        // The price has been lowered to what was paid already.
        Unlock(EventId::Money);
        ShowPayment();
    } else if (IdleInventory::TotalMoney() >= 1) {
        StartRoutine(SpendMoney(zone));
    }
}

void Building::CountReward() {
    Cost& cost = persistData->cost;
    if (cost.RemainingRewardAmount() > 0) ++cost.paidRewardAmount;
    if (cost.RemainingRewardAmount() <= 0) Unlock("rewarded");
    ShowPayment();
    SaveData();
}

engine::Routine Building::SpendMoney(engine::Ref<DropZone> zone) {
    // The share is worked out once, so the payment keeps its pace. With 900 left and a
    // spendDuration of 2, 900 * 0.016 / 2 = 7.2 becomes 8 a tick; a small price still pays at
    // least 1.
    const double share = GetRemainingAmount() * kPaymentTick / spendDuration;
    const int chunk = std::max(engine::CeilToInt(share), 1);
    // With no money left the loop goes on without paying until the character leaves, so money that
    // comes in meanwhile is used.
    while (!isUnlocked && zone->zoneAction.zoneState != ZoneState::CharacterExit) {
        // The last chunk shrinks to what is left: 4 after 112 ticks of 8 toward 900.
        PayChunk(*zone, std::min(chunk, GetRemainingAmount()));
        co_await engine::Seconds(kPaymentTick);
    }
    SaveData();
}

void Building::PayChunk(DropZone& zone, int chunk) {
    Cost& cost = persistData->cost;
    const engine::Ref<Character> payer = zone.zoneAction.character;
    if (payer && payer->moneyStacker) payer->moneyStacker->DropItems(zone.GetTransform(), cost.currency, chunk);

    const int taken = IdleInventory::SpendCurrency(chunk);
    if (taken == 0) return;
    cost.paidAmount += taken;
    // The money is saved as spent already, so what it bought must be saved too.
    SaveData();
    if (cost.RemainingAmount() <= 0) Unlock(EventId::Money);
    ShowPayment();
}

void Building::ShowPayment() {
    // Unlock must come before this method, as isUnlocked decides the branch. The objects and the
    // next zones wait for the callback.
    if (!isUnlocked) return UpdateZones(false);
    UpdateZones(false, [this] {
        UpdateObjects(false);
        CheckNextBuildings();
    });
}

void Building::Unlock(std::string_view costType) {
    AnalyticsManager::Instance()->SendEvent(EventId::Block(), DataKey(), EventId::Unlock, costType, EventId::Complete,
                                            true);
    // Both flags change before the save and the raised events, so the record and the listeners see
    // an unlocked building.
    isUnlocked = persistData->unlocked = true;
    currentBuildingState = BuildingState::OpenAnimating;
    // Their zones appear later, but quitting before then must not break the chain.
    for (const engine::Ref<Building>& next : nextBuildings) next->SaveAsAvailable();
    SaveData();

    IdleInventory::Instance()->OnBuildingUnlock(*this);
    onUnlocked.Raise();
    OnBuildingUnlock.Raise(*this);
}

void Building::UpgradeLevel(BuildingUpgradeType upgradeType, const Action& complete) {
    IdleLevelUpgrade* levels = persistData ? persistData->GetUpgradeBy(upgradeType) : nullptr;
    IdleUpgradeSlot* slot = levels ? levels->NextUpgradeSlot() : nullptr;
    if (!slot || !IdleInventory::CanBuy(slot->cost.amount)) return;
    // The money is spent only after the level went up, so a refused upgrade costs nothing. The
    // slot was fetched beforehand and receives the amount paid.
    if (!persistData->UpgradeLevel(upgradeType).first) return;
    slot->cost.paidAmount = IdleInventory::SpendCurrency(slot->cost.amount);

    UpdateZones(false, [this] { UpdateObjects(false); });
    SaveData();
    IdleInventory::OnBuildingLevelUpgrade(*this);
    if (complete) complete();
}

}  // namespace game
