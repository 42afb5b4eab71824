/*
 * Turns each haptic call into a strength and a length for the controller's rumble, and records it
 * in the call log first. Presets take both values from a table, while an emphasis works out its
 * length from the frequency.
 */
#include "platform/device/haptics.h"

#include <iterator>

#include "engine/math/math.h"
#include "engine/window/rumble.h"

namespace platform {
namespace {

struct Pattern {
    const char* name;
    float strength;
    float seconds;
};

/// In the order of the presets.
constexpr Pattern kPatterns[] = {
    {"Selection", 0.2f, 0.03f},   {"Success", 0.6f, 0.15f},     {"Warning", 0.7f, 0.25f},
    {"Failure", 0.9f, 0.4f},      {"LightImpact", 0.3f, 0.04f}, {"MediumImpact", 0.6f, 0.08f},
    {"HeavyImpact", 1.0f, 0.16f}, {"RigidImpact", 1.0f, 0.04f}, {"SoftImpact", 0.3f, 0.16f},
};

// Seconds that a knock lasts at frequency 0 and at frequency 1. Halfway, at 0.5, it lasts 0.065.
constexpr float kDullestKnock = 0.1f;
constexpr float kSharpestKnock = 0.03f;

}  // namespace

Haptics& Haptics::Local() { return LocalHaptics::Instance(); }

LocalHaptics& LocalHaptics::Instance() {
    static LocalHaptics instance;
    return instance;
}

void LocalHaptics::PlayPreset(HapticPreset preset) {
    const int index = static_cast<int>(preset);
    // HapticPreset::None is -1, so it must be turned away before the table is indexed. Such calls
    // are not recorded either.
    if (index < 0 || index >= std::ssize(kPatterns)) return;

    const Pattern& pattern = kPatterns[index];
    calls.Record(pattern.name);
    engine::Rumble(pattern.strength, pattern.seconds);
}

void LocalHaptics::PlayEmphasis(float amplitude, float frequency) {
    calls.Record("Emphasis", {std::to_string(amplitude), std::to_string(frequency)});
    // A rumble motor has no frequency to set, so a sharper knock is a shorter one.
    engine::Rumble(amplitude, engine::Lerp(kDullestKnock, kSharpestKnock, frequency));
}

}  // namespace platform
