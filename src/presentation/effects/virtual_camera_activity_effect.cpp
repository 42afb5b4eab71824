/*
 * Turns a camera on and off purely through its priority: `activePriority` on play, -100 on reset.
 */
#include "presentation/effects/virtual_camera_activity_effect.h"

#include "engine/camera/virtual_camera.h"

namespace game {

void VirtualCameraActivityEffect::PlayEffect() { cam->SetPriority(activePriority); }
void VirtualCameraActivityEffect::ResetEffect() { cam->SetPriority(kInactivePriority); }

}  // namespace game
