#pragma once

#include "engine/world/scene.h"

namespace engine {
class Spline;
}

namespace game {
class CharacterAnimator;
class CleanAnimationHandler;
class DirtyTableArea;
class PlayerBrain;
}  // namespace game

namespace content {

/// Lets a character clean the dirty tables and beds that it stands at, and shows it wiping while it does. The cleaner
/// is the handler's `cleaner`, for its duration to be tuned.
game::CleanAnimationHandler& AddCleaning(engine::SceneObject& character, engine::Ref<game::CharacterAnimator> animator);

/// The player's, with suds at his hands.
void AddPlayerCleaning(game::PlayerBrain& player);

/// Sends `sponge` round `path` at `speed` while the area is wiped; the sponge is hidden until then.
void AddSpongeFollower(game::DirtyTableArea& area, engine::SceneObject& sponge, engine::Spline& path, float speed);
/// A teal bar over the area, on a billboard at `place`, that fills while it is wiped and hides until then.
void AddCleanBar(game::DirtyTableArea& area, engine::SceneObject& parent, engine::Vector3 place,
                 engine::Vector2 canvasSize, engine::Vector2 barSize);

}  // namespace content
