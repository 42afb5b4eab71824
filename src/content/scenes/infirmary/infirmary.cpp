/*
 * Builds the infirmary by running its stages in turn over one InfirmaryLevel, a local struct that
 * holds what they pass on to each other. A stage stores references to what it has made and a later
 * one reads them, so the sequence of calls is part of the wiring: a stage moved ahead of its
 * source would find an empty reference or list. The struct itself is gone when the function
 * returns.
 */
#include "content/scenes/infirmary/infirmary.h"

#include "content/art/particles.h"
#include "content/art/ui_kit.h"
#include "content/characters/player.h"
#include "content/scenes/day_cycle.h"
#include "content/scenes/infirmary/infirmary_plan.h"
#include "content/scenes/room_exit.h"
#include "content/screens/sorting.h"
#include "content/shop/rewards.h"
#include "content/templates/cleaning.h"
#include "content/templates/effects.h"
#include "content/templates/onboarding.h"
#include "content/templates/zones.h"
#include "engine/engine.h"
#include "prison/player/player_brain.h"
#include "quests/core/quest_type.h"

namespace content {

using namespace infirmary_plan;
using game::QuestType;

void FurnishInfirmary(Level& level) {
    InfirmaryLevel infirmary{level};
    AddInfirmaryHall(infirmary);
    AddPlayerCleaning(AddPlayer(infirmary, kExit));
    AddStandHallCamera(infirmary);
    AddDayCycle(infirmary);
    AddDayPanel(kit::ScreenCanvas(infirmary.scene.Add("LevelCanvas"), sorting::kLevel));
    infirmary.popups = kit::ScreenCanvas(infirmary.scene.Add("InfirmaryPopups"), sorting::kPopups);
    AddOnboarding(infirmary, kView.Offset(), kView.lens);
    infirmary.exit = AddRoomExit(infirmary, "InfirmaryExit", kExit, {QuestType::Infirmary});

    // The beds are there before the patients who are given them, and the storages before the gang that serves them.
    AddInfirmarySupplies(infirmary);
    AddInfirmaryBeds(infirmary);
    AddInfirmaryPatients(infirmary);
    AddInfirmaryStaff(infirmary);
    AddInfirmaryGang(infirmary);
    AddWayOut(infirmary, infirmary.exit);
    AddRewardPoints(infirmary.scene.Add("Rewards"), {kRewardPoints.begin(), kRewardPoints.end()});
    // Reads the dequeueHandler and vipChairs that AddInfirmaryPatients sets, so it has to stay
    // after that call.
    AddInfirmaryVipReward(infirmary);
}

}  // namespace content
