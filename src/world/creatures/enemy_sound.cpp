/*
 * Plays a creature's clips by id through one audio source, at once or after a delay.
 */
#include "world/creatures/enemy_sound.h"

#include "platform/audio/audio.h"

namespace Veldra {

VELDRA_TYPE(EnemySound);

void EnemySound::Describe(Schema<EnemySound>& schema) {
    schema.Field(VELDRA_MEMBER(EnemySound, enemySounds));
    schema.Link(VELDRA_MEMBER(EnemySound, audioSource)).Required();
}

void EnemySound::PlaySound(EnemySoundID id) {
    const AudioClip* const* clip = FindIn(enemySounds, id);
    // The id may be absent from the map or mapped to a null clip.
    if (!clip || !*clip) return;
    audioSource->Stop();
    audioSource->PlayOneShot(*clip);
}

Routine EnemySound::PlayLater(EnemySoundID id, float delaySeconds) {
    co_await Seconds(delaySeconds);
    // The clip is looked up after the wait, so it cuts off whatever started meanwhile.
    PlaySound(id);
}

}  // namespace Veldra
