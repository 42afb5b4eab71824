#pragma once

namespace engine {
class FieldList;
}

namespace game {

/// The tuning of the dig-run countdown.
struct CountdownData {
    /// The share of his power below which the player's countdown starts. At 0 it never does.
    float powerRatio = 0;
    /// Bought seconds for each second of the player's countdown.
    float purchasedMultiplier = 0;

    void Fields(engine::FieldList& f);
};

}  // namespace game
