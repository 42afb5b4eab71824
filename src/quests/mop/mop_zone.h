#pragma once

#include "idle/zones/wait_zone.h"

namespace game {

class GameStateInvoker;

/// Where the player picks up the mop machine.
class MopZone : public WaitZone {
public:
    inline static engine::Event<bool> OnEnterMopZone;
    /// The machine was taken (true) or given back.
    inline static engine::Event<bool> OnMopStateChanged;
    engine::Event<> onAvailable;

    // Authored.
    /// Swells while the player is inside.
    engine::Ref<engine::Transform> backGround;
    /// The machine as it waits.
    engine::Ref<engine::SceneObject> model;
    /// Raised while the machine is taken.
    engine::Ref<GameStateInvoker> mopStateInvoker;

    /// Whether the machine can be taken.
    void SetActiveState(bool state);
    void GetMopFromZone();
    void OnFloorCleaned();
    void ShowHideUI(bool isActive) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerEnter() { OnEnterMopZone.Raise(true); }
    void OnPlayerExit() { OnEnterMopZone.Raise(false); }
    void SetMopTaken(bool isTaken);
};

}  // namespace game
