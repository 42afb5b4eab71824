#pragma once

#include <set>
#include <string>

#include "foundation/core/singleton.h"
#include "platform/device/haptics.h"
#include "presentation/audio/haptic_type.h"

namespace game {

/// Makes the device vibrate, unless the player has switched haptics off.
class FeedbackManager : public KelvoStudio::Singleton<FeedbackManager> {
public:
    void GenerateHaptic(platform::HapticPreset preset);
    void GenerateHaptic(HapticType type) { GenerateHaptic(static_cast<platform::HapticPreset>(type)); }
    void GenerateHaptic(float amplitude, float frequency);
    /// The button sound and a tick.
    void PlaySelectFeedback();

    /// For a haptic that is asked for in every frame: it plays at most once in `delay` seconds, and answers whether it
    /// did.
    bool GenerateContinuousHaptic(const std::string& id, float delay);
    /// One knock in each frame of the duration.
    void GenerateLongHaptic(float duration, float amplitude, float frequency);

private:
    engine::Routine PlayAndBlock(std::string id, float delay);
    engine::Routine KnockFor(float duration, float amplitude, float frequency);

    std::set<std::string> _continuousHapticList;
};

}  // namespace game
