#pragma once

#include "engine/world/component.h"

// What the components of the slap screens share: the kinds that they point at, and their buttons' ways.

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class ActivityEffect;
class RectTransformReload;
class SlapLeagueFighterPanel;
class ToggleablePanel;

/// A button of the slap screens that answers its taps from its start on.
class SlapButton : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Button> button;

protected:
    void OnStart() override;
    void OnDestroy() override;
    virtual void OnButtonClick() = 0;
};

/// A slap button that takes one tap each time it is enabled: the tap shuts it until it is enabled again.
class SlapOneTapButton : public SlapButton {
protected:
    void OnEnable() override;
    virtual void OnTapped() = 0;

private:
    void OnButtonClick() final;
};

}  // namespace game
