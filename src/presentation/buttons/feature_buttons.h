#pragma once

#include "presentation/buttons/remote_button.h"

namespace game {

/// Shows its notification from each won cell until it is tapped.
class GangButton : public RemoteButton {
public:
    inline static engine::Event<> OnGangButtonClick;

    // Authored.
    engine::Ref<engine::SceneObject> notificationObject;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() override;
    void OnRoomClaimed();
};

class MapButton : public RemoteButton {
public:
    inline static engine::Event<> OnMapButtonClick;

private:
    void OnClick() override { OnMapButtonClick.Raise(); }
};

}  // namespace game
