#pragma once

#include "platform/core/call_log.h"
#include "platform/core/service.h"

namespace platform {

enum class HapticPreset {
    None = -1,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

/// The device's vibration motor.
class Haptics : public Service<Haptics> {
public:
    static Haptics& Local();

    /// A number that names no preset plays nothing.
    virtual void PlayPreset(HapticPreset preset) = 0;
    /// One short knock. Both values run from 0 to 1; a higher frequency feels sharper.
    virtual void PlayEmphasis(float amplitude, float frequency) = 0;
};

/// Rumbles the game controllers, if there are any. Each call is recorded under its preset's name, or as "Emphasis".
class LocalHaptics : public Haptics {
public:
    static LocalHaptics& Instance();

    CallLog calls;

    void PlayPreset(HapticPreset preset) override;
    void PlayEmphasis(float amplitude, float frequency) override;
};

}  // namespace platform
