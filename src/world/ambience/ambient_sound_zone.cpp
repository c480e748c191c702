/*
 * Drives the volume of one audio source from two events, the player crossing the zone's edge and
 * the change between day and night. Both handlers go through ReplaceFade, which stops the running
 * fade first, so two fades never pull at the volume together. The clip is chosen when a fade-in
 * begins.
 */
#include "framework/models/models_holder.h"
#include "platform/audio/audio.h"
#include "world/day_night/day_night_cycle_model.h"
#include "world/zones/detect_player_zone.h"

namespace Veldra {

/// Fades a looping ambience in while the player is in a zone, and changes it over at dawn and dusk.
class AmbientSoundZone : public Component {
public:
    static void Describe(Schema<AmbientSoundZone>& schema) {
        schema.Link(VELDRA_MEMBER(AmbientSoundZone, detectPlayerZone)).Required();
        schema.Link(VELDRA_MEMBER(AmbientSoundZone, audioSource)).Required();
        schema.Field(VELDRA_MEMBER(AmbientSoundZone, daySound));
        schema.Field(VELDRA_MEMBER(AmbientSoundZone, nightSound));
        schema.Field(VELDRA_MEMBER(AmbientSoundZone, fadeSoundDuration));
    }

private:
    // Read before any fade touches the volume, as it is the level at which FadeIn ends.
    void Awake() override { originalVolume = audioSource->Volume(); }

    void OnEnable() override {
        Listen(GameModels().dayNightCycleModel->OnIsDayNowChanged, this, &AmbientSoundZone::FollowDay);
        Listen(detectPlayerZone->OnIsPlayerInZoneChanged, this, &AmbientSoundZone::FollowZone);
    }

    void OnDisable() override {
        isPlaying = false;
        StopAllRoutines();
        if (audioSource) audioSource->Stop();
    }

    void Check(ContentCheck& check) const override {
        // FadeStep divides by this duration.
        if (fadeSoundDuration <= 0) check.Error(*this, "fadeSoundDuration", "a fade must take some time");
    }

    void FollowZone() {
        isPlaying = detectPlayerZone->IsPlayerInZone();
        // Coming back during a fade-out therefore starts again from silence, not from the volume
        // reached.
        if (isPlaying) audioSource->SetVolume(0);
        ReplaceFade(isPlaying ? FadeIn() : FadeOut());
    }

    void FollowDay() {
        // Outside the zone nothing needs changing, as the next FadeIn looks up the time of day
        // itself.
        if (isPlaying) ReplaceFade(ChangeOver());
    }

    void ReplaceFade(Routine fade) {
        StopAllRoutines();
        StartRoutine(std::move(fade));
    }

    Routine ChangeOver() {
        co_await FadeOut();
        co_await FadeIn();
    }

    Routine FadeIn() {
        audioSource->SetClip(GameModels().dayNightCycleModel->IsDayNow() ? daySound : nightSound);
        audioSource->Play();
        while (audioSource->Volume() < originalVolume) {
            audioSource->SetVolume(std::min(audioSource->Volume() + FadeStep(), originalVolume));
            co_await NextFrame();
        }
    }

    Routine FadeOut() {
        constexpr float Inaudible = 0.01f;
        // Starts from the present volume, so a fade-in cut off halfway takes about half the time
        // to fade out.
        while (audioSource->Volume() > Inaudible) {
            audioSource->SetVolume(audioSource->Volume() - FadeStep());
            co_await NextFrame();
        }
        audioSource->Stop();
    }

    // With a volume of 0.8, a duration of 2 and frames of 0.02 s, a step is 0.008, so a full fade
    // takes 100 frames. Unscaled time keeps it going while the game's time is slowed or halted.
    float FadeStep() const { return originalVolume * Time::UnscaledDelta() / fadeSoundDuration; }

    Ref<DetectPlayerZone> detectPlayerZone;
    Ref<AudioSource> audioSource;
    const AudioClip* daySound = nullptr;
    const AudioClip* nightSound = nullptr;
    float fadeSoundDuration = 1;
    bool isPlaying = false;
    float originalVolume = 1;
};

VELDRA_TYPE(AmbientSoundZone);

}  // namespace Veldra
