#pragma once

#include "engine/world/scene.h"

namespace game {
class CharacterAnimator;
class CleanAnimationHandler;
class PlayerBrain;
}  // namespace game

namespace content {

/// Lets a character clean the dirty tables and beds that it stands at, and shows it wiping while it does. The cleaner
/// is the handler's `cleaner`, for its duration to be tuned.
game::CleanAnimationHandler& AddCleaning(engine::SceneObject& character, engine::Ref<game::CharacterAnimator> animator);

/// The player's, with suds at his hands.
void AddPlayerCleaning(game::PlayerBrain& player);

}  // namespace content
