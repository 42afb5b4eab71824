/*
 * Holds the parts of a card and its three looks: locked, chosen and disabled. The card keeps no
 * flags of its own: the toggles are the state, and the questions read them back. Whoever owns the
 * cards must set them before asking.
 */
#pragma once

#include <vector>

#include "engine/world/component.h"
#include "presentation/ui/toggles.h"

namespace game {

class GangCharacterData;

/// One member's card in the gang popup.
class GangCharacterButtonContainer : public engine::Component {
public:
    // Raised on a click, before anything about the card has changed; the listener decides whether
    // it becomes chosen.
    engine::Event<GangCharacterButtonContainer&> OnSelected;

    // Authored.
    std::vector<engine::Ref<engine::Image>> iconsEnabled;
    engine::Ref<engine::Image> iconDisabled;
    engine::Ref<GangCharacterData> gangCharacterData;
    ToggleStarterPack lockState;
    ToggleStarterPack activityState;
    /// This look must swallow clicks: the buttons do not test it.
    ToggleStarterPack disabledState;
    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<engine::Ref<engine::Label>> buttonDescriptions;

    // The lock wins: a card marked as chosen while still locked does not count.
    bool IsSelected() const { return activityState.IsActive() && !IsLocked(); }
    bool IsLocked() const { return lockState.IsActive(); }

    void Init();
    void OnButtonClick();
    void SetLockState(bool state) { lockState.SetEnabled(state); }
    void SetSelectState(bool state) { activityState.SetEnabled(state); }
    void SetDisabledState(bool state) { disabledState.SetEnabled(state); }
};

}  // namespace game
