/*
 * Declares a button that announces its clicks through a static event, so listeners need no
 * reference and hear every instance.
 */
#pragma once

#include "engine/world/component.h"

namespace engine {
class Button;
}

namespace game {

/// The punch button.
class FighterButton : public engine::Component {
public:
    inline static engine::Event<> OnFightButtonClicked;

    // Authored.
    engine::Ref<engine::Button> button;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnClick();
};

}  // namespace game
