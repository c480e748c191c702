#pragma once

#include <future>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"

namespace Veldra {

class AudioClip;

/// The mixer: a fixed number of channels on OpenAL. It knows loudness and direction, and nothing of the scene.
class AudioDevice {
public:
    using Channel = unsigned;
    static constexpr Channel NoChannel = 0;

    /// None when the machine has no sound device.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// A device that plays nothing aloud and mixes only when `Render` asks.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    struct Connection;
    explicit AudioDevice(const Connection& opened);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// `NoChannel` when all are busy, or while a long clip is still being synthesised. `direction` is in the listener's
    /// space; zero is inside their head.
    Channel Start(const AudioClip& clip, bool loop, float pitch, float gain, Vec3 direction);
    void Place(Channel channel, float gain, Vec3 direction);
    bool HasEnded(Channel channel) const;
    void Release(Channel channel);
    void SetVolume(float volume);

    /// The loopback device's next samples, left and right.
    std::vector<Vec2> Render(float seconds);

private:
    unsigned BufferOf(const AudioClip& clip);

    std::unique_ptr<Connection> connection;
    std::vector<Channel> channels, freeChannels;
    std::unordered_map<const AudioClip*, unsigned> buffers;
    std::unordered_map<const AudioClip*, std::future<std::vector<int16_t>>> synthesising;
};

}  // namespace Veldra
