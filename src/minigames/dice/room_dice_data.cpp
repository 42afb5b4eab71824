/*
 * Maps the dice section of the remote configuration to fields and answers whether dice are on and
 * what a retry costs.
 */
#include "minigames/dice/room_dice_data.h"

#include "digging/level/level_data_helper.h"
#include "engine/data/json.h"
#include "foundation/remote/remote_limits.h"

namespace game {

bool RoomDiceData::Enabled() const {
    return enabled && rollCount > 0 && !rewardedRatioList.empty() && LevelDataHelper::CurrentLevelData().diceActive;
}

std::optional<int> RoomDiceData::GetDiamondCount() const {
    // Zero or less means that diamonds cannot buy a retry.
    return _diamondCount > 0 ? std::optional(_diamondCount) : std::nullopt;
}

void RoomDiceData::Fields(engine::FieldList& f) {
    // Static because the field options keep its address. The lower side is open: a negative count
    // loads, and Enabled then reports the game as off.
    static const RemoteCheck<int> kThrows([](const int& count) { return OutOfRange(count, -kNoLimit, MaxRollCount); });
    BaseRemoteItem::Fields(f);
    f("rollCount", rollCount, {.converter = &kThrows});
    f("buttonText", buttonText);
    f("titleText", titleText);
    f("descriptionText", descriptionText);
    f("rewardedRatioList", rewardedRatioList);
    f("diamondCount", _diamondCount);
}

}  // namespace game
