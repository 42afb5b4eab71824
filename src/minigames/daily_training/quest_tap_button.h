#pragma once

#include "engine/world/component.h"

namespace engine {
class Button;
class PointerRelay;
}  // namespace engine

namespace game {

/// The button that the player holds to work a training station.
class QuestTapButton : public engine::Component {
public:
    inline static engine::Event<> OnTapButtonStateChanged;

    // Authored.
    engine::Ref<engine::Button> button;
    /// Its pointer down holds, its pointer up releases, even when the button was hidden in between.
    engine::Ref<engine::PointerRelay> eventTrigger;

    static bool IsHolding() { return _isHolding; }
    static void InvokeState(bool state);
    void OnButtonPressed() { InvokeState(true); }
    void OnButtonReleased() { InvokeState(false); }

private:
    void OnStart() override;
    void OnDestroy() override { InvokeState(false); }

    inline static bool _isHolding = false;
};

}  // namespace game
