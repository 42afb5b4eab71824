/*
 * Turns the view and snaps the player when a collider crosses the trigger. Rotate picks a point by
 * its distance from that collider, and the point's index then selects the player's stand and the
 * body constraints. OnSnapStateChanged is raised with true before the snap and with false from its
 * callback.
 */
#include "presentation/camera/camera_rotator.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "foundation/extensions/transform_extensions.h"
#include "foundation/levels/level_references.h"
#include "foundation/settings/game_settings.h"
#include "presentation/camera/camera_manager.h"
#include "prison/player/player_brain.h"

namespace game {

void CameraRotator::OnTriggerEnter(engine::Collider& other) {
    if (onTriggerEnter) Rotate(other.GetTransform());
}

void CameraRotator::OnTriggerExit(engine::Collider& other) {
    if (!onTriggerEnter) Rotate(other.GetTransform());
}

void CameraRotator::Rotate(const engine::Transform& playerTransform) {
    const auto point = onTriggerEnter ? TransformExtensions::FurthestTransform(playerTransform, points)
                                      : TransformExtensions::ClosestTransform(playerTransform, points);
    // Leaves before anything has changed, so listeners never get a true without a snap to follow.
    if (!point.found) return;

    const MiningSettings& settings = GameSettings::Current()->miningSettings;
    CameraManager::Instance()->RotateCamera(*point.transform, settings.cameraChangeDuration);

    OnSnapStateChanged.Raise(true);
    PlayerBrain& player = *LevelReferences::Instance()->playerBrain;
    // The index comes from points, so at() throws if playerPoints, or freezeConstraints below, is
    // shorter than that list.
    const engine::Transform& stand = *playerPoints.at(point.index);
    player.Snap(stand.Position(), stand.EulerAngles(), settings.snapDuration, settings.snapDuration, 0, 0, 0,
                settings.snapEase, true, true, [] { OnSnapStateChanged.Raise(false); });
    // Applied right after the snap is started, not in its callback.
    player.SetRigidbodyConstraints(freezeConstraints.at(point.index));
}

}  // namespace game
