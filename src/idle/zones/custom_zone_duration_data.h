#pragma once

namespace engine {
class FieldList;
}

namespace game {

/// Seconds that a wait zone takes to fill, for a player who is walking or mopping.
struct CustomZoneDurationData {
    float walking = 0;
    float mopping = 0;

    void Fields(engine::FieldList& f);
};

}  // namespace game
