/*
 * Reads the gym's remote pay and workout times, checking their upper limits, and looks up a
 * machine's entry by id.
 */
#include "quests/gym/gym_level_data.h"

#include <algorithm>

#include "engine/data/json.h"
#include "foundation/remote/remote_limits.h"

namespace game {

const GymWorkItemData* GymLevelData::GetWorkData(std::string_view id) const {
    // With duplicate ids the first entry wins. The pointer leads into the collection, so it holds
    // only while that is unchanged.
    const auto work = std::ranges::find(_workDataCollection, id, &GymWorkItemData::id);
    return work != _workDataCollection.end() ? &*work : nullptr;
}

void GymWorkItemData::Fields(engine::FieldList& f) {
    f("id", id);
    static const RemoteCheck<float> kWork(
        [](const float& seconds) { return OutOfRange(seconds, -kNoLimit, MaxWorkDuration); });
    f("workDuration", workDuration, {.converter = &kWork});
}

void GymLevelData::Fields(engine::FieldList& f) {
    // Zero and negative pay pass this check; GetMoney() turns them into 10.
    static const RemoteCheck<int> kMoney([](const int& money) { return OutOfRange(money, -kNoLimit, MaxMoney); });
    f("money", money, {.converter = &kMoney});
    f("works", _workDataCollection);
}

}  // namespace game
