#pragma once

namespace game {

/// The level scenes. In lower case, these names are what the unlock list saves.
enum class SceneType { Dig, Laundry, Food, Quest, Dig2, Mine, Gym, Infirmary, Slap };

}  // namespace game
