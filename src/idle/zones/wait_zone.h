#pragma once

#include "engine/tween/tween.h"
#include "idle/zones/zone.h"
#include "idle/zones/zone_ui.h"

namespace engine {
class Camera;
}

namespace game {

/// A zone with a bar that fills while a character stands, pauses while it moves and drains when it has left.
class WaitZone : public Zone {
public:
    // Authored.
    engine::Ref<engine::Collider> trigger;
    ZoneUI zoneUI;
    /// Keeps the bar turned to the camera.
    bool canControlCam = false;
    /// Standing counts for nothing while this is set.
    bool disabled = false;
    /// Takes the level's camera at the start.
    bool initCam = true;

    /// Forgets the visit, so that whoever is inside can fill the bar again.
    void Reset();
    void InitCam();
    virtual void ShowHideUI(bool isActive);

protected:
    static constexpr float kDrainDuration = 0.2f;

    /// A ShowHideUI for a zone whose ground swells under the player, and whose bar stays where it is.
    void Swell(engine::Transform& ground, bool isActive);

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void OnZoneAction(const ZoneAction& action);
    void ReportDraining();

    engine::Ref<engine::Camera> _cam;
    bool _camInitialized = false;
    engine::Tween _drain;
};

}  // namespace game
