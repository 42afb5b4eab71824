/*
 * Renders a clip's samples in one background task, which both methods share through the same
 * future.
 */
#include "engine/audio/audio_clip.h"

#include <chrono>
#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, float seconds, Renderer render)
    : _name(std::move(name)), _seconds(seconds), _render(std::move(render)) {}

bool AudioClip::Prepare() const {
    if (!_samples.valid()) _samples = std::async(std::launch::async, _render);
    return _samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const std::vector<float>& AudioClip::Samples() const {
    // Makes sure the future has a task behind it, which get needs.
    Prepare();
    return _samples.get();
}

}  // namespace engine
