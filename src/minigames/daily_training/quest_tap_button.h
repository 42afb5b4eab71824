#pragma once

#include "engine/world/component.h"

namespace engine {
class Button;
class PointerRelay;
struct PointerEvent;
}  // namespace engine

namespace game {

/// The button that the player holds to work a training station: held from the finger's down to its up, which
/// arrives even if the button was hidden in between.
class QuestTapButton : public engine::Component {
public:
    inline static engine::Event<> OnTapButtonStateChanged;

    // Authored.
    engine::Ref<engine::Button> button;
    /// On the button's object; it reports the finger's down and up.
    engine::Ref<engine::PointerRelay> eventTrigger;

    static bool IsHolding() { return _isHolding; }
    static void InvokeState(bool state);
    void OnButtonPressed() { InvokeState(true); }
    void OnButtonReleased() { InvokeState(false); }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnPointerDown(const engine::PointerEvent&) { OnButtonPressed(); }
    void OnPointerUp(const engine::PointerEvent&) { OnButtonReleased(); }

    inline static bool _isHolding = false;
};

/// The screen of the training yard's work, which holds its tap button.
class DailyQuestActionCanvas : public engine::Component {
public:
    // Authored.
    engine::Ref<QuestTapButton> tapButton;
};

}  // namespace game
