/*
 * Describes the shared sound clips to the schema and plays clips at the player.
 */
#include "framework/general_sounds_model.h"

#include "framework/models/models_holder.h"
#include "platform/audio/audio.h"

namespace Veldra::Models {

VELDRA_MODEL(GeneralSoundsModel, generalSoundsModel);

void GeneralSoundsModel::Sounds::Describe(Schema<Sounds>& schema) {
    schema.Field(VELDRA_MEMBER(Sounds, buttonClick));
    schema.Field(VELDRA_MEMBER(Sounds, questComplete));
    schema.Field(VELDRA_MEMBER(Sounds, questStarted));
    schema.Field(VELDRA_MEMBER(Sounds, levelUp));
    schema.Field(VELDRA_MEMBER(Sounds, itemBroken));
    schema.Field(VELDRA_MEMBER(Sounds, consume));
    schema.Field(VELDRA_MEMBER(Sounds, pickup));
    schema.Field(VELDRA_MEMBER(Sounds, craft));
    schema.Field(VELDRA_MEMBER(Sounds, lose));
}

void GeneralSoundsModel::Describe(Schema<GeneralSoundsModel>& schema) {
    schema.Field(VELDRA_MEMBER(GeneralSoundsModel, sounds));
}

// Both overloads end here: the other first turns a member pointer such as `&Sounds::pickup` into
// the clip stored in `sounds`. The player is looked up on each call, so the sound goes to whatever
// `playerGO` holds then.
void GeneralSoundsModel::PlaySound(const AudioClip* clip) const {
    Engine::Get<Audio>().PlayAt(GameModels().playerGO, clip);
}

}  // namespace Veldra::Models
