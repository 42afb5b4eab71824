#pragma once

namespace game {

/// Up to None, the numbers are those of the platform's presets.
enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None
};

}  // namespace game
