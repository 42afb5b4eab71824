/*
 * Plays clips through OpenAL, using a fixed pool of sources. Open sets up the context and the pool
 * for both kinds of output. Play takes an idle source, attaches the clip's cached buffer and hands
 * out a fresh channel number, which Update and Stop later turn back into a source through Find.
 * The calls go to the current context, so Open makes it current before anything else is created.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Each slot owns one source, so this is also how many clips can sound at once.
constexpr int kSlotCount = 64;

bool IsIdle(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A source that has never played is in the initial state, not the stopped one, so the test is
    // against playing.
    return state != AL_PLAYING;
}

void Apply(ALuint source, const VoiceMix& mix) {
    // Distance is already in the gain. The source only moves along an arc in front of the listener, to pan.
    const float side = 0.5f * mix.pan;
    // At full right pan, side is 0.5 and the position is (0.5, 0, -0.87): 30 degrees off centre
    // and still at distance 1. In OpenAL's default orientation, negative z lies ahead.
    alSource3f(source, AL_POSITION, side, 0, -std::sqrt(1 - side * side));
    // OpenAL rejects a negative gain and would keep the previous one.
    alSourcef(source, AL_GAIN, std::max(mix.gain, 0.0f));
    alSourcef(source, AL_PITCH, mix.pitch);
    alSourcei(source, AL_LOOPING, mix.loop);
}

/// The system's sound libraries answer a missing device with a page of complaints on standard error.
ALCdevice* OpenQuietly() {
    const int console = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Standard error belongs to the whole process, so whatever other threads write to it while the
    // device opens is lost too.
    if (console >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* output = alcOpenDevice(nullptr);
    dup2(console, STDERR_FILENO);
    close(nowhere);
    close(console);
    return output;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
    std::unique_ptr<AudioDevice> device = Open(OpenQuietly(), nullptr);
    if (!device) Log::Info("There is no sound device; playing silently");
    return device;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    // clang-format off
    constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY, AudioClip::kSampleRate, 0};
    // clang-format on
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
}

// Takes over the handle: it ends up with the returned device, or is closed here if no context can
// be made.
std::unique_ptr<AudioDevice> AudioDevice::Open(void* handle, const int* attributes) {
    auto* output = static_cast<ALCdevice*>(handle);
    if (!output) return nullptr;
    ALCcontext* context = alcCreateContext(output, attributes);
    if (!context) {
        alcCloseDevice(output);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // Turns off OpenAL's own attenuation, which would otherwise be applied on top of the distance
    // in the gain.
    alDistanceModel(AL_NONE);

    std::unique_ptr<AudioDevice> device(new AudioDevice);
    device->_context = context;
    device->_slots.resize(kSlotCount);
    for (Slot& slot : device->_slots) alGenSources(1, &slot.source);
    return device;
}

AudioDevice::~AudioDevice() {
    // Sources go first, because OpenAL refuses to delete a buffer that is still attached to one.
    // The output is looked up while the context still exists, and is closed last.
    for (const Slot& slot : _slots) alDeleteSources(1, &slot.source);
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    auto* context = static_cast<ALCcontext*>(_context);
    ALCdevice* output = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(output);
}

AudioDevice::Channel AudioDevice::Play(const std::shared_ptr<AudioClip>& clip, const VoiceMix& mix) {
    const auto slot = std::ranges::find_if(_slots, IsIdle, &Slot::source);
    if (slot == _slots.end()) return kNoChannel;
    // OpenAL takes a new buffer only on a source that is not playing, which the search above
    // ensures. The first play of a clip may wait here for its samples.
    alSourcei(slot->source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    Apply(slot->source, mix);
    alSourcePlay(slot->source);
    // The new number replaces the one of the slot's previous clip, so an old channel can't reach
    // the new sound.
    return slot->channel = ++_lastChannel;
}

void AudioDevice::Update(Channel channel, const VoiceMix& mix) {
    if (const Slot* slot = Find(channel)) Apply(slot->source, mix);
}

void AudioDevice::Stop(Channel channel) {
    if (const Slot* slot = Find(channel)) alSourceStop(slot->source);
}

std::vector<float> AudioDevice::Render(float seconds) {
    // Half a second gives 22050 frames and thus 44100 floats. A fraction of a frame is dropped.
    const auto frames = static_cast<ALCsizei>(seconds * AudioClip::kSampleRate);
    std::vector<float> samples(2 * static_cast<size_t>(frames));
    alcRenderSamplesSOFT(alcGetContextsDevice(static_cast<ALCcontext*>(_context)), samples.data(), frames);
    return samples;
}

unsigned AudioDevice::BufferOf(const std::shared_ptr<AudioClip>& clip) {
    // The map holds the clip itself as its key, so clip and buffer stay until the device is
    // destroyed, and a repeated play uploads nothing.
    const auto [entry, isNew] = _buffers.try_emplace(clip, 0);
    if (isNew) {
        const std::vector<float>& samples = clip->Samples();
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_MONO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(float)), AudioClip::kSampleRate);
    }
    return entry->second;
}

AudioDevice::Slot* AudioDevice::Find(Channel channel) {
    const auto slot = std::ranges::find(_slots, channel, &Slot::channel);
    // Slots that have never played hold kNoChannel too, so the search alone would find one of them
    // for it.
    return channel == kNoChannel || slot == _slots.end() ? nullptr : &*slot;
}

}  // namespace engine
