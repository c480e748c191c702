#pragma once

#include "platform/scene/component.h"

namespace Veldra {
class AudioClip;
}

namespace Veldra::Models {

/// The sounds that the interface and many features share.
class GeneralSoundsModel : public Component {
public:
    struct Sounds {
        static void Describe(Schema<Sounds>& schema);

        const AudioClip* buttonClick = nullptr;
        const AudioClip* questComplete = nullptr;
        const AudioClip* questStarted = nullptr;
        const AudioClip* levelUp = nullptr;
        const AudioClip* itemBroken = nullptr;
        const AudioClip* consume = nullptr;
        const AudioClip* pickup = nullptr;
        const AudioClip* craft = nullptr;
        const AudioClip* lose = nullptr;
    };

    static void Describe(Schema<GeneralSoundsModel>& schema);

    /// Plays any clip once at the player.
    void PlaySound(const AudioClip* clip) const;
    /// Plays one of the shared ones: `PlaySound(&GeneralSoundsModel::Sounds::pickup)`.
    void PlaySound(const AudioClip* Sounds::* which) const { PlaySound(sounds.*which); }

    Sounds sounds;
};

}  // namespace Veldra::Models
