#pragma once

#include "content/art/props/slap_props.h"
#include "engine/math/math.h"

/// Where things stand in the slap ring. The stage is at the origin; the camera looks at it from +Z, so the player, at
/// +X, is on the left of the screen and his opponent on the right.
namespace content::slap_plan {

using engine::Vector3;

inline constexpr float kFloor = props::kSlapStageHeight;
/// Either side of the table, facing each other across it.
inline constexpr Vector3 kPlayerSpot{0.41f, kFloor, 0};
inline constexpr Vector3 kOpponentSpot{-0.41f, kFloor, 0};
/// Between the fighters' heads.
inline constexpr Vector3 kFocus{0, kFloor + 1.1f, 0};
/// From the focus to the camera.
inline constexpr Vector3 kViewOffset{0, 1.7f, 8.6f};
/// From the focus to the middle of the view. Between matches the upgrades, and in a match the dial, fill the lower half
/// of a 16:9 or wider screen, so the ring camera looks below the heads to keep the faces above them.
inline constexpr Vector3 kViewAim{0, -0.55f, 0};
inline constexpr float kFieldOfView = 33;
/// Each fighter is turned this far from his opponent towards the camera, so that both faces show.
inline constexpr float kTurnToView = 20;
/// The stands go round the back of the stage.
inline constexpr float kStandsRadius = 3.5f;
inline constexpr float kStandsDegrees = 220;
inline constexpr int kStandsRows = 3;
inline constexpr int kFansPerRow = 6;
/// The fence and the watchtower behind the stands.
inline constexpr float kFenceZ = -8.5f;
/// Where the crowd's bottle comes from: the top of the stands behind the stage, off to one side.
inline constexpr Vector3 kThrowFrom{0.3f, 2.7f, -2.6f};

}  // namespace content::slap_plan
