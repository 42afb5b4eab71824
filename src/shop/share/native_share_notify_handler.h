#pragma once

#include "engine/world/component.h"

namespace game {

/// The badge on the share button: it shows at every start until the player first opens the panel.
class NativeShareNotifyHandler : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::SceneObject> notifyObject;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPanelStateChanged(bool isOpen);

    /// Once the panel has opened, until the next start.
    bool _isSeen = false;
};

}  // namespace game
