/*
 * Checks the cell data, picks the list for the dig level in play and names the fields for reading
 * and writing. The strings in the Fields methods are the keys of the stored data, so renaming one
 * cuts it off from data saved under the old key.
 */
#include "prison/rooms/prison_room_data.h"

#include <algorithm>

#include "engine/data/json.h"
#include "foundation/levels/level_extensions.h"

namespace game {

bool PrisonRoomData::IsValid() const {
    return power > 0 && std::ssize(bribes) >= ValidBribeCount &&
           std::ranges::all_of(bribes, &CurrencyPair::IsValid, &BribeOption::currencyPair);
}

const std::vector<PrisonRoomData>& RoomDataCollection::DataList() const {
    return LevelExtensions::IsUnlocked(SceneType::Dig2) ? dataListDig2 : dataList;
}

// An empty list fails even for a count of 0. Rooms beyond count are checked as well, so with a
// count of 2 a bad third room still fails the list.
bool RoomDataCollection::IsValid(int count) const {
    const std::vector<PrisonRoomData>& rooms = DataList();
    return !rooms.empty() && std::ssize(rooms) >= count && std::ranges::all_of(rooms, &PrisonRoomData::IsValid);
}

void BribeOption::Fields(engine::FieldList& f) {
    f("isEnough", isEnough);
    f("currencyPair", currencyPair);
}

void PrisonRoomData::Fields(engine::FieldList& f) {
    f("roomIndex", roomIndex);
    f("power", power);
    f("experienceReward", experienceReward);
    f("bribes", bribes);
    f("diceRatioList", diceRatioList);
}

void RoomDataCollection::Fields(engine::FieldList& f) {
    f("dataList", dataList);
    f("dataListDig2", dataListDig2);
}

}  // namespace game
