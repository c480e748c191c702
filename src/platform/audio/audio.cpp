/*
 * Keeps a list of voices and brings the sound device in line with it in every audio phase.
 * Starting a sound only adds a voice; `Step` later removes those that have ended and lets `Mix`
 * place the others, taking a channel when one is heard and giving it back when it is out of reach.
 * Without a device the same list runs by the clock. A voice started by an `AudioSource` refers
 * back to it, which is how the source finds and stops its own sounds, while `AudioListener`
 * supplies the point they are heard from.
 */
#include "platform/audio/audio.h"

#include "platform/audio/audio_device.h"

namespace Veldra {
namespace {

/// A one-shot that has not found a channel by then would no longer fit what is seen.
constexpr double LatestStartSeconds = 0.3;
/// A sound this near is the player's own, and comes from no side.
constexpr float OwnSoundDistance = 2;
// Keeps the pitch above zero, since `HasEnded` divides by it.
constexpr float LowestPitch = 0.1f;

// The root gives the falloff and the second factor brings it down to 0 at the far end without a
// step. With a reach of 3 to 40, a distance of 12 gives 0.5 * 0.76, about 0.38.
float Attenuation(float distance, SoundReach reach) {
    if (distance <= reach.minDistance) return 1;
    if (distance >= reach.maxDistance) return 0;
    return std::sqrt(reach.minDistance / distance) * (1 - InverseLerp(reach.minDistance, reach.maxDistance, distance));
}

}  // namespace

VELDRA_TYPE(AudioListener);
VELDRA_TYPE(AudioSource);

Audio::Audio() {
    if (!Engine::Current().Options().headless) {
        device = AudioDevice::OpenSpeakers();
        if (!device) Log::Info("There is no sound device; playing without sound");
    }
    Engine::Phase(FramePhase::Audio).Add(this, &Audio::Step);
    Engine::Current().OnPauseChanged.Add(this, &Audio::SetInBackground);
}

// Defined here because the header only declares `AudioDevice`, and destroying its `unique_ptr`
// needs the full type.
Audio::~Audio() = default;

void Audio::PlayAt(GameObject* object, const AudioClip* clip, float volume) {
    if (!object) return Play(clip, volume);
    Start({.clip = clip, .volume = volume, .position = object->Position(), .follows = object});
}

void Audio::PlayAtPoint(Vec3 position, const AudioClip* clip, float volume) {
    Start({.clip = clip, .volume = volume, .position = position});
}

void Audio::Play(const AudioClip* clip, float volume) { Start({.clip = clip, .volume = volume}); }

void Audio::SetListenerVolume(float volume) {
    listenerVolume = Clamp01(volume);
    ApplyVolume();
}

// Mutes the device but leaves `listenerVolume` alone, so the chosen volume returns afterwards.
// Voices keep running meanwhile.
void Audio::SetInBackground(bool value) {
    inBackground = value;
    ApplyVolume();
}

void Audio::ApplyVolume() {
    if (device) device->SetVolume(inBackground ? 0 : listenerVolume);
}

AudioDevice* Audio::UseLoopback() {
    // Channels belong to the device that gave them, so they go back before it is destroyed. The
    // voices stay, and loops and very recent one-shots get a channel on the new device in the next
    // `Step`.
    for (Voice& voice : voices) Silence(voice);
    device.reset();
    device = AudioDevice::OpenLoopback();
    ApplyVolume();
    return device.get();
}

void Audio::Start(Voice voice) {
    if (!voice.clip) return;
    // Varies the pitch evenly to both sides: a variation of 2 gives anything from two semitones
    // down to two up.
    const float semitones = pitches.Range(-1.0f, 1.0f) * voice.clip->PitchVariation();
    voice.pitch = std::max(voice.pitch * FromSemitones(semitones), LowestPitch);
    voice.startTime = Time::Unscaled();
    voices.push_back(voice);
    // Raised without a device too. `voice` is a separate copy, so a handler that starts more
    // sounds and makes the list grow does not disturb it.
    OnPlayed.Raise(*voice.clip);
}

void Audio::Stop(const AudioSource& source) {
    // Erasing a voice does not release its channel, so the channels are given back first.
    for (Voice& voice : voices) {
        if (voice.source == &source) Silence(voice);
    }
    std::erase_if(voices, [&](const Voice& voice) { return voice.source == &source; });
}

bool Audio::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.source == &source; });
}

void Audio::Step() {
    for (Voice& voice : voices) {
        if (HasEnded(voice)) {
            Silence(voice);
            // An empty clip marks the voice for removal after the loop, so the list does not
            // change while it is walked. `Start` refuses empty clips, so no live voice looks like
            // this.
            voice.clip = nullptr;
        } else if (device) {
            Mix(voice);
        }
    }
    std::erase_if(voices, [](const Voice& voice) { return !voice.clip; });
}

// A loop ends by itself only when its source is gone. A one-shot with a channel asks the device;
// one without goes by the clock, where 3 s at pitch 1.5 last 2 s. A voice with a channel implies a
// device, because `UseLoopback` takes all channels back before the switch.
bool Audio::HasEnded(const Voice& voice) const {
    if (voice.loop) return !voice.source;
    if (voice.channel != AudioDevice::NoChannel) return device->HasEnded(voice.channel);
    return Time::Unscaled() - voice.startTime >= voice.clip->Length() / voice.pitch;
}

void Audio::Mix(Voice& voice) {
    // Once the object is gone the voice stays at the last position copied here.
    if (voice.follows) voice.position = voice.follows->Position();
    // The source's volume is read anew each time, so a change is heard in sounds already playing.
    float gain = voice.volume * (voice.source ? voice.source->Volume() : 1);
    Vec3 direction;
    if (voice.position && listener) {
        const Vec3 offset = *voice.position - listener->Position();
        const float attenuation = Attenuation(glm::length(offset), voice.reach);
        // Gives up the channel but keeps the voice. A loop takes a channel again once back in
        // reach; a one-shot can do so only while it is still young enough below.
        if (attenuation == 0) return Silence(voice);
        gain *= attenuation;
        // Turns the offset from world axes into the listener's own, so that direction follows
        // where the listener faces.
        if (glm::length(offset) > OwnSoundDistance) direction = glm::inverse(listener->Rotation()) * offset;
    }
    if (voice.channel != AudioDevice::NoChannel) {
        device->Place(voice.channel, gain, direction);
    } else if (voice.loop || Time::Unscaled() - voice.startTime <= LatestStartSeconds) {
        // If this yields `NoChannel`, the voice tries again in the next frame.
        voice.channel = device->Start(*voice.clip, voice.loop, voice.pitch, gain, direction);
    }
}

// Clearing the channel as it is released makes a second call harmless, and a voice without one
// never touches the device.
void Audio::Silence(Voice& voice) {
    if (voice.channel != AudioDevice::NoChannel) device->Release(std::exchange(voice.channel, AudioDevice::NoChannel));
}

// The listener enabled last is the one that counts.
void AudioListener::OnEnable() { Engine::Get<Audio>().listener = &Owner(); }

void AudioListener::OnDisable() {
    Ref<GameObject>& listener = Engine::Get<Audio>().listener;
    // Another listener may have taken over already, and must not be cleared by the old one going.
    if (listener == &Owner()) listener = nullptr;
}

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field(VELDRA_MEMBER(AudioSource, clip));
    schema.Field(VELDRA_MEMBER(AudioSource, volume));
    schema.Field(VELDRA_MEMBER(AudioSource, pitch));
    schema.Field(VELDRA_MEMBER(AudioSource, loop));
    schema.Field(VELDRA_MEMBER(AudioSource, playOnEnable));
    schema.Field(VELDRA_MEMBER(AudioSource, spatial));
    schema.Field(VELDRA_MEMBER(AudioSource, minDistance));
    schema.Field(VELDRA_MEMBER(AudioSource, maxDistance));
    schema.Method(VELDRA_MEMBER(AudioSource, Play));
    schema.Method(VELDRA_MEMBER(AudioSource, Stop));
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    Stop();
    // The scale is 1 because `Mix` multiplies by the source's volume, which would otherwise count
    // twice.
    Sound(clip, 1, loop);
}

void AudioSource::Stop() { Engine::Get<Audio>().Stop(*this); }

bool AudioSource::IsPlaying() const { return Engine::Get<Audio>().IsPlaying(*this); }

void AudioSource::Sound(const AudioClip* sound, float volumeScale, bool looped) {
    // A source that is disabled or inactive in its hierarchy ignores the request; nothing is kept
    // to play later.
    if (!Enabled() || !Owner().ActiveInHierarchy()) return;
    Audio::Voice voice{.clip = sound, .volume = volumeScale, .source = this, .pitch = pitch, .loop = looped};
    // Without a position `Mix` skips distance and direction, so the sound is equally loud
    // everywhere.
    if (spatial) {
        voice.position = Position();
        voice.follows = &Owner();
        voice.reach = {minDistance, maxDistance};
    }
    Engine::Get<Audio>().Start(voice);
}

}  // namespace Veldra
