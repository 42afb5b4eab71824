#pragma once

#include <string>

#include "engine/world/component.h"
#include "presentation/buttons/button_designs.h"
#include "presentation/buttons/remote_button_data.h"

namespace game {

/// Base of the feature buttons. One that the remote configuration does not switch on removes itself when it starts.
class RemoteButton : public engine::Component {
public:
    // Authored.
    /// Its key in the remote button collection.
    std::string id;
    engine::Ref<engine::Button> button;
    ButtonNewSpriteHandler newSpriteHandler;

    /// Filled in by IsEnabled.
    RemoteButtonData data;

protected:
    virtual void OnClick() = 0;
    /// At the start of a button that stays.
    virtual void OnInitialized() {}
    virtual bool IsEnabled();

    void OnStart() override;
    void OnDestroy() override;

private:
    void OnButtonClick();
};

}  // namespace game
