#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/particle_system.h"
#include "quests/world_events/world_event_source.h"

namespace Veldra {

/// The place for a charge of powder, which goes off a while after it is set.
class TowerPathExplosion : public WorldEventSource, public QuestInteractable {
public:
    static void Describe(Schema<TowerPathExplosion>& schema) {
        schema.Base<WorldEventSource>();
        schema.Field(VELDRA_MEMBER(TowerPathExplosion, explosionEffect)).Required();
        schema.Field(VELDRA_MEMBER(TowerPathExplosion, transparentExplosive)).Required();
        schema.Field(VELDRA_MEMBER(TowerPathExplosion, explosive)).Required();
        schema.Field(VELDRA_MEMBER(TowerPathExplosion, explosionDelay));
        schema.Link(VELDRA_MEMBER(TowerPathExplosion, audioSource)).Required();
        schema.Field(VELDRA_MEMBER(TowerPathExplosion, explosionClip));
        // A device that takes the charge from the bag sets it going.
        schema.Method(VELDRA_MEMBER(TowerPathExplosion, Interact));
    }

    void Interact() override { StartRoutine(Explode()); }

private:
    void OnEnable() override { ShowCharge(false); }

    void ShowCharge(bool isSet) {
        transparentExplosive->SetActive(!isSet);
        explosive->SetActive(isSet);
    }

    Routine Explode() {
        ShowCharge(true);
        co_await Seconds(explosionDelay);
        explosionEffect->Play();
        audioSource->PlayOneShot(explosionClip);
        RaiseEvent();
    }

    Ref<ParticleSystem> explosionEffect;
    Ref<GameObject> transparentExplosive, explosive;
    float explosionDelay = 5;
    Ref<AudioSource> audioSource;
    const AudioClip* explosionClip = nullptr;
};

/// The place for the crystals whose beam breaks the magic wall. The wall itself follows the storyline.
class DestroyMagicWallController : public WorldEventSource, public QuestInteractable {
public:
    static void Describe(Schema<DestroyMagicWallController>& schema) {
        using Self = DestroyMagicWallController;
        schema.Base<WorldEventSource>();
        schema.Field(VELDRA_MEMBER(Self, beamEffect)).Required();
        schema.Field(VELDRA_MEMBER(Self, crystals)).Required();
        schema.Field(VELDRA_MEMBER(Self, beforeBeamTime));
        schema.Field(VELDRA_MEMBER(Self, beamTime));
        schema.Field(VELDRA_MEMBER(Self, afterDestroyWallTime));
        schema.Link(VELDRA_MEMBER(Self, audioSource)).Required();
        // A device that takes the crystals from the bag sets them going.
        schema.Method(VELDRA_MEMBER(Self, Interact));
    }

    void Interact() override { StartRoutine(DestroyWall()); }

private:
    Routine DestroyWall() {
        crystals->SetActive(true);
        co_await Seconds(beforeBeamTime);
        beamEffect->Play();
        audioSource->Play();
        co_await Seconds(beamTime);
        RaiseEvent();
        co_await Seconds(afterDestroyWallTime);
        beamEffect->Stop();
        audioSource->Stop();
    }

    Ref<ParticleSystem> beamEffect;
    Ref<GameObject> crystals;
    float beforeBeamTime = 1;
    float beamTime = 5;
    float afterDestroyWallTime = 2;
    Ref<AudioSource> audioSource;
};

VELDRA_TYPE(TowerPathExplosion);
VELDRA_TYPE(DestroyMagicWallController);

}  // namespace Veldra
