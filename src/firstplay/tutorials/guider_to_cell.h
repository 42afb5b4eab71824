#pragma once

#include "engine/world/component.h"

namespace game {

/// A trigger at the foot of the ladder, where the way back to the cell turns upwards.
class GuiderToCell : public engine::Component {
public:
    /// The player has come or gone.
    engine::Event<> OnPlayerStateChanged;

    bool hasPlayer = false;

private:
    void OnTriggerEnter(engine::Collider& other) override { Report(other, true); }
    void OnTriggerExit(engine::Collider& other) override { Report(other, false); }
    void Report(const engine::Collider& other, bool isInside);
};

}  // namespace game
