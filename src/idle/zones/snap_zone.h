#pragma once

#include "idle/zones/zone.h"

namespace game {

/// Puts a character who stops in it into place, once in a visit. Its timer holds a single physics step, so
/// `actionStartDuration` must be no longer than that.
class SnapZone : public Zone {
public:
    engine::Event<> onSnapped;

    // Authored.
    /// Marks the place and facing. It is hidden in play.
    engine::Ref<engine::SceneObject> directionObject;
    float rotateDuration = 0.2f;

    bool IsRotating() const { return _isRotating; }
    /// Lets the character inside be snapped again.
    void ResetData();

protected:
    void OnEnable() override;
    void OnDisable() override { ResetData(); }
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void GetCharacterToPos(engine::Transform& character);

    bool _isRotating = false;
    bool _hasEventRaised = false;
    engine::Ref<engine::Transform> _rotatePosTransform;
};

}  // namespace game
