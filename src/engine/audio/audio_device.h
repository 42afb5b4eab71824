#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;

/// How one clip is to be heard right now.
struct VoiceMix {
    float gain = 1;
    /// From -1 (left) to 1 (right).
    float pan = 0;
    float pitch = 1;
    bool loop = false;
};

/// A sound output that mixes a limited number of clips. Only one may be open at a time.
class AudioDevice {
public:
    /// Names one playing of a clip. Once that is over, calls with it do nothing.
    using Channel = uint64_t;
    static constexpr Channel kNoChannel = 0;

    /// The system's default output; null when there is none.
    static std::unique_ptr<AudioDevice> OpenDefault();
    /// An output that mixes into memory, through Render; null when that is not supported.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Answers kNoChannel while too many clips are playing.
    Channel Play(const std::shared_ptr<AudioClip>& clip, const VoiceMix& mix);
    void Update(Channel channel, const VoiceMix& mix);
    void Stop(Channel channel);

    /// Mixes the next stretch of a loopback output: left and right samples in turn.
    std::vector<float> Render(float seconds);

private:
    struct Slot {
        unsigned source = 0;
        Channel channel = kNoChannel;
    };

    AudioDevice() = default;

    static std::unique_ptr<AudioDevice> Open(void* device, const int* attributes);
    unsigned BufferOf(const std::shared_ptr<AudioClip>& clip);
    Slot* Find(Channel channel);

    void* _context = nullptr;
    std::vector<Slot> _slots;
    std::map<std::shared_ptr<AudioClip>, unsigned> _buffers;
    Channel _lastChannel = kNoChannel;
};

}  // namespace engine
