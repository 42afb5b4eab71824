#pragma once

#include <functional>
#include <future>
#include <string>
#include <vector>

namespace engine {

/// A mono sound of known length. Its samples are made on another thread, and only once somebody asks for them, so a
/// game without a sound device never pays for them.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    /// Returns samples in -1..1. It runs off the main thread and must not touch the world.
    using Renderer = std::function<std::vector<float>()>;

    AudioClip(std::string name, float seconds, Renderer render);

    const std::string& Name() const { return _name; }
    float Length() const { return _seconds; }

    /// Starts making the samples if nobody has yet, and tells whether they are there. Never waits.
    bool Prepare() const;
    /// Waits for the samples.
    const std::vector<float>& Samples() const;

private:
    std::string _name;
    float _seconds;
    Renderer _render;
    mutable std::shared_future<std::vector<float>> _samples;
};

}  // namespace engine
