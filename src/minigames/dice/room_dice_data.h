#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/remote/remote_item_data.h"

namespace engine {
class FieldList;
}

namespace game {

/// Playing dice for a cell, and the offer of a retry.
class RoomDiceData : public BaseRemoteItem {
public:
    /// Throws of one game, each with its chance in a list; a section with more is refused.
    static constexpr int MaxRollCount = 100;

    int rollCount = 0;
    std::string buttonText;
    std::string titleText;
    std::string descriptionText;
    std::vector<int> rewardedRatioList;  // The win chances of a bought retry.

    /// Also asks whether the current level offers dice.
    bool Enabled() const override;
    /// The price of a retry, if it can be bought with diamonds.
    std::optional<int> GetDiamondCount() const;
    void Fields(engine::FieldList& f);

private:
    int _diamondCount = 0;
};

}  // namespace game
