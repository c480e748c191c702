#include "framework/general_sounds_model.h"
#include "framework/models/models_holder.h"
#include "platform/audio/audio_clip.h"

namespace Veldra {
namespace {

/// Plays a sound when an event set in content calls for it.
class PlaySingleSound : public Component {
public:
    static void Describe(Schema<PlaySingleSound>& schema) {
        schema.Field(VELDRA_MEMBER(PlaySingleSound, sound)).Required();
        schema.Method(VELDRA_MEMBER(PlaySingleSound, Play));
    }

    void Play() { GameModels().generalSoundsModel->PlaySound(sound); }

private:
    const AudioClip* sound = nullptr;
};

}  // namespace

VELDRA_TYPE(PlaySingleSound);

}  // namespace Veldra
