#pragma once

#include "engine/world/asset.h"

namespace engine {

/// The last stage of everything that is heard.
class AudioMixer : public Asset {
public:
    static constexpr float kSilence = -80;

    /// The world's one mixer.
    static AudioMixer& Master();

    /// In decibels: 0 leaves the sound as it is, and kSilence or less switches it off.
    float MasterVolume() const { return _decibels; }
    void SetMasterVolume(float decibels) { _decibels = decibels; }

    /// The master volume as a factor.
    float Gain() const;

private:
    float _decibels = 0;
};

}  // namespace engine
