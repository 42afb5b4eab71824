#pragma once

#include "engine/world/component.h"
#include "prison/rooms/prison_room_data.h"

namespace game {

class MultipleCurrencyButton;

/// One of the bribes on offer to an inmate. It can be tried once, and is paid only if he takes it.
class BribeCurrencyButton : public engine::Component {
public:
    /// With whether the bribe was taken.
    inline static engine::Event<bool> onBribeClicked;

    // Authored.
    /// Covers a refused bribe.
    engine::Ref<engine::SceneObject> disableObject;
    /// It must not spend by itself.
    engine::Ref<MultipleCurrencyButton> multipleCurrencyButton;

    void SetCurrency(const BribeOption& pair);
    /// True *disables* the button.
    void SetInteractable(bool state);
    bool IsDisabled() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick(bool canPay);

    BribeOption _currentOption;
    bool _clickedOnce = false;
};

}  // namespace game
