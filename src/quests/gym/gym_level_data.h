#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class FieldList;
}

namespace game {

struct GymWorkItemData {
    /// Seconds of one workout at most: a customer holds the machine until he is done, and the room's quest waits on
    /// him.
    static constexpr float MaxWorkDuration = 600;

    std::string id;
    float workDuration = 0;

    void Fields(engine::FieldList& f);
};

/// What a workout pays, and how long it takes on each machine.
class GymLevelData {
public:
    /// Pay for a workout at most, as much as the richest reward: near the largest whole number, a multiplied pay or
    /// a wallet it is added to would overflow.
    static constexpr int MaxMoney = 10'000'000;

    int money = 0;

    /// Null when the machine keeps its authored duration.
    const GymWorkItemData* GetWorkData(std::string_view id) const;
    int GetMoney() const { return money > 0 ? money : kDefaultMoney; }
    void Fields(engine::FieldList& f);

private:
    static constexpr int kDefaultMoney = 10;

    std::vector<GymWorkItemData> _workDataCollection;
};

}  // namespace game
