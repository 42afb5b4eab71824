#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "firstplay/onboarding/show_groups.h"

namespace engine {
class Scene;
}

namespace game {
class MaskUIOnboarding;
class Onboarding;
}  // namespace game

namespace content {

struct Level;

/// The level's arrows and show cameras, which film from this offset. Add it after the player and the main camera.
game::Onboarding& AddOnboarding(Level& level, engine::Vector3 cameraOffset, engine::Lens lens);

/// The overlay that darkens the screen and points a hand at a control.
game::MaskUIOnboarding& AddMaskTutorial(engine::Scene& scene);

/// A camera show that is started by id.
void AddCameraShow(game::Onboarding& onboarding, std::string id, engine::Ref<engine::Transform> target);

/// An arrow over a place on the ground, and one at the player's feet that leads there.
game::IdleShowGroup ArrowsTo(std::string id, engine::Ref<engine::Transform> target);
/// The same, with a look at the place first.
game::IdleShowGroup LookAndArrowsTo(std::string id, engine::Ref<engine::Transform> target);
/// The arrows, and a camera show of the place that is started by the same id.
game::IdleShowGroup ShowAndArrowsTo(game::Onboarding& onboarding, std::string id,
                                    engine::Ref<engine::Transform> target);

/// Resident: raises the flags of finished tutorials, and locks the joystick during shows.
void AddTutorialFlags(engine::Scene& scene);

}  // namespace content
