#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace Veldra {

class AudioDevice;
class AudioSource;

/// How a sound at a place fades: full within `minDistance`, gone at `maxDistance`.
struct SoundReach {
    float minDistance = 3;
    float maxDistance = 40;
};

/// Everything that sounds. Sounds go on while the game is paused. Without a device they are still started and ended
/// on time, in silence. An empty clip plays nothing.
class Audio : public System {
public:
    Audio();
    ~Audio() override;

    /// Plays a clip once at an object, following it. It plays to its end even if the object goes.
    void PlayAt(GameObject* object, const AudioClip* clip, float volume = 1);
    void PlayAtPoint(Vec3 position, const AudioClip* clip, float volume = 1);
    /// Plays a clip once, at no place.
    void Play(const AudioClip* clip, float volume = 1);

    float ListenerVolume() const { return listenerVolume; }
    void SetListenerVolume(float volume);

    /// Mixes into memory from now on, for tests to listen to. None when that cannot be done.
    AudioDevice* UseLoopback();

    Event<const AudioClip&> OnPlayed;

private:
    friend class AudioListener;
    friend class AudioSource;

    struct Voice {
        const AudioClip* clip = nullptr;
        float volume = 1;
        /// None: heard the same everywhere.
        std::optional<Vec3> position;
        Ref<GameObject> follows;
        Ref<AudioSource> source;
        SoundReach reach;
        float pitch = 1;
        bool loop = false;
        double startTime = 0;
        /// A voice holds a channel only while it can be heard.
        unsigned channel = 0;
    };

    void Start(Voice voice);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    void Step();
    void Mix(Voice& voice);
    bool HasEnded(const Voice& voice) const;
    void Silence(Voice& voice);
    void SetInBackground(bool value);
    void ApplyVolume();

    std::unique_ptr<AudioDevice> device;
    std::vector<Voice> voices;
    Ref<GameObject> listener;
    Rng pitches;
    float listenerVolume = 1;
    bool inBackground = false;
};

/// The ears: on the player's camera. While there is none, sounds have no place.
class AudioListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Plays sounds at its object until it is disabled.
class AudioSource : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    const AudioClip* Clip() const { return clip; }
    /// The clip, the loop flag and the pitch count from the next `Play`.
    void SetClip(const AudioClip* value) { clip = value; }
    void SetLoop(bool value) { loop = value; }
    void SetPitch(float value) { pitch = value; }
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = Clamp01(value); }

    /// Plays its clip from the start, in place of whatever it plays.
    void Play();
    /// Plays a clip once, over whatever it plays.
    void PlayOneShot(const AudioClip* sound, float volumeScale = 1) { Sound(sound, volumeScale, false); }
    /// Stops one-shots too.
    void Stop();
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    void Sound(const AudioClip* sound, float volumeScale, bool looped);

    const AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// Off for an ambience that is heard the same everywhere.
    bool spatial = true;
    float minDistance = SoundReach().minDistance;
    float maxDistance = SoundReach().maxDistance;
};

}  // namespace Veldra
