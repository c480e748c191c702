#include "world/creatures/enemy_sound.h"

#include "platform/audio/audio.h"

namespace Veldra {

VELDRA_TYPE(EnemySound);

void EnemySound::Describe(Schema<EnemySound>& schema) {
    schema.Field("enemySounds", &EnemySound::enemySounds);
    schema.Link("audioSource", &EnemySound::audioSource).Required();
}

void EnemySound::PlaySound(EnemySoundID id) {
    const AudioClip* const* clip = FindIn(enemySounds, id);
    if (!clip || !*clip) return;
    audioSource->Stop();
    audioSource->PlayOneShot(*clip);
}

Routine EnemySound::PlayLater(EnemySoundID id, float delaySeconds) {
    co_await Seconds(delaySeconds);
    PlaySound(id);
}

}  // namespace Veldra
