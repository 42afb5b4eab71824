/*
 * Haptic requests are checked against the player's setting before they reach the device. Calls
 * that span time run as routines: one keeps an id blocked for a while, the other repeats a knock
 * until its duration is used up.
 */
#include "presentation/audio/feedback_manager.h"

#include "engine/core/time.h"
#include "foundation/saving/persist_manager.h"
#include "presentation/audio/sound_manager.h"

namespace game {
namespace {

using platform::HapticPreset;

bool HapticsEnabled() { return PersistManager::Instance()->HapticsEnabled(); }

}  // namespace

void FeedbackManager::GenerateHaptic(HapticPreset preset) {
    if (HapticsEnabled()) platform::Haptics::Get().PlayPreset(preset);
}

void FeedbackManager::GenerateHaptic(float amplitude, float frequency) {
    if (HapticsEnabled()) platform::Haptics::Get().PlayEmphasis(amplitude, frequency);
}

void FeedbackManager::PlaySelectFeedback() {
    SoundManager::Instance()->PlaySound("button");
    GenerateHaptic(HapticPreset::Selection);
}

bool FeedbackManager::GenerateContinuousHaptic(const std::string& id, float delay) {
    // Each id blocks only itself. With a delay of 0.2, calls at 0 and 0.1 seconds answer true and
    // false, and one at 0.3 plays again.
    if (!HapticsEnabled() || _continuousHapticList.contains(id)) return false;
    StartRoutine(PlayAndBlock(id, delay));
    return true;
}

// Takes the id by value, since the routine can outlive the caller's string.
engine::Routine FeedbackManager::PlayAndBlock(std::string id, float delay) {
    GenerateHaptic(HapticPreset::LightImpact);
    _continuousHapticList.insert(id);
    co_await engine::Seconds(delay);
    _continuousHapticList.erase(id);
}

void FeedbackManager::GenerateLongHaptic(float duration, float amplitude, float frequency) {
    if (duration > 0 && HapticsEnabled()) StartRoutine(KnockFor(duration, amplitude, frequency));
}

engine::Routine FeedbackManager::KnockFor(float duration, float amplitude, float frequency) {
    for (float elapsed = 0; elapsed < duration;) {
        // The setting is checked again here, so switching haptics off silences the remaining
        // frames. A duration of 0.1 with frames of 0.03 gives four knocks.
        GenerateHaptic(amplitude, frequency);
        elapsed += engine::Time::Delta();
        co_await engine::NextFrame();
    }
}

}  // namespace game
