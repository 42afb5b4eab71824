#pragma once

#include "engine/ui/button.h"

namespace engine {
class Label;
}

namespace game {

class AnimatedButton;

/// The base of a component that handles its own button's click.
class BaseButtonController : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Button> button;

protected:
    void OnEnable() override { button->onClick.Add(this, &BaseButtonController::OnButtonClick); }
    void OnDisable() override { button->onClick.Remove(this, &BaseButtonController::OnButtonClick); }
    virtual void OnButtonClick() {}
};

/// Groups a button with its caption.
class ButtonRect : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Label> text;
    engine::Ref<AnimatedButton> animatedButton;
};

}  // namespace game
