#pragma once

#include <map>

#include "platform/scene/component.h"

namespace Veldra {

class AudioClip;
class AudioSource;

enum class EnemySoundID { Idle, Threat, Attack, Death, TakeHit, BowRelease, Teleport, BubbleExplosion };

using EnemySoundsDictionary = std::map<EnemySoundID, const AudioClip*>;

/// A creature's voice: one sound at a time.
class EnemySound : public Component {
public:
    static void Describe(Schema<EnemySound>& schema);

    const EnemySoundsDictionary& EnemySounds() const { return enemySounds; }
    /// Cuts off what it was playing, unless it has no clip for the id.
    void PlaySound(EnemySoundID id);
    void PlaySoundAfter(EnemySoundID id, float delaySeconds) { StartRoutine(PlayLater(id, delaySeconds)); }

private:
    Routine PlayLater(EnemySoundID id, float delaySeconds);

    EnemySoundsDictionary enemySounds;
    Ref<AudioSource> audioSource;
};

}  // namespace Veldra
