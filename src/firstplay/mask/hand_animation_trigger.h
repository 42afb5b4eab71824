#pragma once

#include "engine/world/component.h"

namespace game {

/// Passes on the moment at which the hand's animation taps.
class HandAnimationTrigger : public engine::Component {
public:
    engine::Event<> onTrigger;

    void OnAnimationTrigger() { onTrigger.Raise(); }
    void RemoveListeners() { onTrigger.Clear(); }

private:
    void OnDisable() override { RemoveListeners(); }

    bool OnMessage(std::string_view name, const std::string&) override {
        if (name != "OnAnimationTrigger") return false;
        OnAnimationTrigger();
        return true;
    }
};

}  // namespace game
