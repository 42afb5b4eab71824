#pragma once

namespace game {
class Onboarding;
}

namespace content {

struct DigLevel;

/// The first look at the escape door once the player has a key, and the look that a press on the key counter gives.
/// Add it after the escape door and the level's arrows and show cameras.
void AddKeyTutorials(DigLevel& dig, game::Onboarding& onboarding);

}  // namespace content
