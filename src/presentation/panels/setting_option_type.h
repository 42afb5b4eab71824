#pragma once

namespace game {

/// The options that the player can switch.
enum class SettingOptionType { Music, Audio, Vibration };

}  // namespace game
