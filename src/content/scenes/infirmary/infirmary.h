#pragma once

#include <vector>

#include "content/scenes/stand_hall.h"

namespace game {
class BuildingItem;
class CustomerPath;
class InfirmaryBed;
class InfirmaryCustomerDequeueHandler;
}  // namespace game

namespace content {

/// The infirmary while it is being built: what the earlier steps have made, for the later ones to wire themselves to.
/// Its shelves hand out pills, bandages and syrup, in that order, and what is for sale is the beds but the first.
struct InfirmaryLevel : StandHallLevel {
    /// Where the popups go.
    engine::Ref<engine::SceneObject> popups;

    /// In the order in which patients are given them. The first is there from the start.
    std::vector<engine::Ref<game::InfirmaryBed>> beds;

    engine::Ref<game::CustomerPath> chairs, vipChairs;
    engine::Ref<game::InfirmaryCustomerDequeueHandler> dequeueHandler;
};

void FurnishInfirmary(Level& level);

/// The definitions of everything that the infirmary sells.
std::vector<engine::Ref<game::BuildingItem>> InfirmaryItems();

// The stages of the work, each in a file of its own.
void AddInfirmaryHall(InfirmaryLevel& infirmary);
/// The supplies, the bin and the money piles.
void AddInfirmarySupplies(InfirmaryLevel& infirmary);
void AddInfirmaryBeds(InfirmaryLevel& infirmary);
/// The waiting room, its patients, and the hand-out of beds.
void AddInfirmaryPatients(InfirmaryLevel& infirmary);
/// The doctors and the infirmary's quest.
void AddInfirmaryStaff(InfirmaryLevel& infirmary);
/// The gang's spawner, its slots and the points that the members follow.
void AddInfirmaryGang(InfirmaryLevel& infirmary);
/// The VIP who is let in for a reward: where he walks in from, and the setter that gives him a bed.
void AddInfirmaryVipReward(InfirmaryLevel& infirmary);

/// The VIP patients' template.
engine::Template& VipPatientTemplate();

}  // namespace content
