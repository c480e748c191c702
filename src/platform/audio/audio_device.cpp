/*
 * Plays clips on a fixed set of OpenAL sources, through either the speakers or a loopback device.
 * `Start` gets the clip's samples from `BufferOf`, which synthesises them once and keeps them in
 * an OpenAL buffer, then takes a source from `freeChannels`. The caller moves the sound with
 * `Place`, asks `HasEnded`, and must hand the source back with `Release`, since nothing here
 * reclaims it. The source and buffer calls act on the context that the constructor makes current.
 */
#define AL_ALEXT_PROTOTYPES
#include "platform/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/audio/audio_clip.h"

namespace Veldra {

// Plain handles without a destructor; the `AudioDevice` built from them destroys both.
struct AudioDevice::Connection {
    ALCdevice* device;
    ALCcontext* context;
};

namespace {

constexpr int ChannelCount = 48;
/// Longer clips would cost a frame, so they are made on another thread and start a moment late.
constexpr float LongClipSeconds = 1.5f;

/// On a machine without a sound card the system's sound libraries print a page of complaints, and offer no switch.
class MutedErrorStream {
public:
    MutedErrorStream() : saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere < 0) return;
        // Without a saved copy the stream could not be restored, so it is then left as it was.
        if (saved >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedErrorStream() {
        if (saved < 0) return;
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    MutedErrorStream(const MutedErrorStream&) = delete;
    MutedErrorStream& operator=(const MutedErrorStream&) = delete;

private:
    int saved;
};

// Takes over `device`: it is closed here if no context can be made, and otherwise by the
// `AudioDevice`.
std::unique_ptr<AudioDevice> Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context) return std::make_unique<AudioDevice>(AudioDevice::Connection{device, context});
    alcCloseDevice(device);
    return nullptr;
}

ALuint Upload(const std::vector<int16_t>& samples) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto bytes = static_cast<ALsizei>(samples.size() * sizeof(int16_t));
    // OpenAL copies the samples, so the vector may go once this returns.
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), bytes, SoundSampleRate);
    return buffer;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    // Lives until the function returns, so it covers both the opening of the device and the making
    // of the context.
    const MutedErrorStream muted;
    return Open(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    // Pairs of name and value, ended by 0. Stereo floats match the `Vec2` samples that `Render`
    // has filled.
    constexpr ALCint Attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     SoundSampleRate,
                                     0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), Attributes);
}

AudioDevice::AudioDevice(const Connection& opened)
    : connection(std::make_unique<Connection>(opened)), channels(ChannelCount) {
    // Must come before the `al` calls below, which work on the current context.
    alcMakeContextCurrent(connection->context);
    // Position then gives only direction; loudness comes from the gain alone.
    alDistanceModel(AL_NONE);
    alGenSources(ChannelCount, channels.data());
    for (const Channel channel : channels) alSourcei(channel, AL_SOURCE_RELATIVE, AL_TRUE);
    freeChannels = channels;
}

AudioDevice::~AudioDevice() {
    // The sources go first, because OpenAL refuses to delete a buffer that a source still holds.
    // The context must go before its device.
    alDeleteSources(ChannelCount, channels.data());
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(connection->context);
    alcCloseDevice(connection->device);
}

// Returns 0 while a long clip is still being made. Buffers are kept by the clip's address until
// the device is destroyed.
unsigned AudioDevice::BufferOf(const AudioClip& clip) {
    if (const unsigned* buffer = FindIn(buffers, &clip)) return *buffer;
    if (clip.Length() <= LongClipSeconds) return buffers[&clip] = Upload(Synthesize(clip.Recipe()));

    // Not the engine's workers: a sound must not queue behind a navigation mesh.
    auto& samples = synthesising[&clip];
    // A new map entry holds an invalid future, so only the first request starts the work; later
    // ones find it valid and just poll.
    if (!samples.valid()) samples = std::async(std::launch::async, Synthesize, clip.Recipe());
    if (samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return 0;
    buffers[&clip] = Upload(samples.get());
    // `get` has emptied the future. From now on the buffer is found at the top of the function.
    synthesising.erase(&clip);
    return buffers[&clip];
}

AudioDevice::Channel AudioDevice::Start(const AudioClip& clip, bool loop, float pitch, float gain, Vec3 direction) {
    // Asked for before looking for a free channel, so a long clip begins to be made even when all
    // channels are busy.
    const ALuint buffer = BufferOf(clip);
    if (buffer == 0 || freeChannels.empty()) return NoChannel;
    const Channel channel = freeChannels.back();
    freeChannels.pop_back();
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(channel, AL_LOOPING, loop);
    alSourcef(channel, AL_PITCH, pitch);
    Place(channel, gain, direction);
    alSourcePlay(channel);
    return channel;
}

void AudioDevice::Place(Channel channel, float gain, Vec3 direction) {
    alSourcef(channel, AL_GAIN, gain);
    // OpenAL's listener looks down -Z.
    alSource3f(channel, AL_POSITION, direction.x, direction.y, -direction.z);
}

bool AudioDevice::HasEnded(Channel channel) const {
    ALint state = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    // A looping sound stays in the playing state until it is released.
    return state != AL_PLAYING;
}

void AudioDevice::Release(Channel channel) {
    // Stopped first, because OpenAL does not let a playing source change its buffer. Release a
    // channel once for each `Start`, or it is listed twice and two sounds share it.
    alSourceStop(channel);
    freeChannels.push_back(channel);
}

void AudioDevice::SetVolume(float volume) { alListenerf(AL_GAIN, volume); }

std::vector<Vec2> AudioDevice::Render(float seconds) {
    // One `Vec2` is one stereo frame, and OpenAL counts in frames: 0.5 seconds is 16,000 of them.
    std::vector<Vec2> samples(RoundToInt(seconds * SoundSampleRate));
    alcRenderSamplesSOFT(connection->device, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

}  // namespace Veldra
