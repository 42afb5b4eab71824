#pragma once

#include "engine/world/component.h"

namespace engine {
class Button;
}

namespace game {

/// The button that the player holds to work a training station.
class QuestTapButton : public engine::Component {
public:
    inline static engine::Event<> OnTapButtonStateChanged;

    // Authored.
    engine::Ref<engine::Button> button;

    static bool IsHolding() { return _isHolding; }
    static void InvokeState(bool state);
    void OnButtonPressed() { InvokeState(true); }
    void OnButtonReleased() { InvokeState(false); }

private:
    void OnDestroy() override { InvokeState(false); }

    inline static bool _isHolding = false;
};

}  // namespace game
