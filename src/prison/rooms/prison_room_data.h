#pragma once

#include <vector>

#include "shop/products/currency_pair_data.h"

namespace engine {
class FieldList;
}

namespace game {

struct BribeOption {
    bool isEnough = false;  // Whether the inmate accepts it.
    CurrencyPair currencyPair;

    bool IsValid() const { return currencyPair.IsValid(); }
    void Fields(engine::FieldList& f);
};

/// The inmate who holds one cell, and the ways to get the cell from him.
struct PrisonRoomData {
    static constexpr int ValidBribeCount = 3;

    int roomIndex = 0;
    int power = 10;
    int experienceReward = 0;
    std::vector<BribeOption> bribes;
    std::vector<int> diceRatioList;

    bool IsValid() const;
    void Fields(engine::FieldList& f);
};

/// The cells of both dig levels. A cell's place in its list is its room id.
struct RoomDataCollection {
    std::vector<PrisonRoomData> dataList;
    std::vector<PrisonRoomData> dataListDig2;

    /// The list of the dig level being played.
    const std::vector<PrisonRoomData>& DataList() const;
    /// Whether that list has at least `count` rooms, all of them valid.
    bool IsValid(int count) const;
    void AddData(PrisonRoomData data) { dataList.push_back(std::move(data)); }
    void Fields(engine::FieldList& f);
};

}  // namespace game
