#include "framework/general_sounds_model.h"

#include "framework/models/models_holder.h"
#include "platform/audio/audio.h"

namespace Veldra::Models {

VELDRA_MODEL(GeneralSoundsModel, generalSoundsModel);

void GeneralSoundsModel::Sounds::Describe(Schema<Sounds>& schema) {
    schema.Field("buttonClick", &Sounds::buttonClick);
    schema.Field("questComplete", &Sounds::questComplete);
    schema.Field("questStarted", &Sounds::questStarted);
    schema.Field("levelUp", &Sounds::levelUp);
    schema.Field("itemBroken", &Sounds::itemBroken);
    schema.Field("consume", &Sounds::consume);
    schema.Field("pickup", &Sounds::pickup);
    schema.Field("craft", &Sounds::craft);
    schema.Field("lose", &Sounds::lose);
}

void GeneralSoundsModel::Describe(Schema<GeneralSoundsModel>& schema) {
    schema.Field("sounds", &GeneralSoundsModel::sounds);
}

void GeneralSoundsModel::PlaySound(const AudioClip* clip) const {
    Engine::Get<Audio>().PlayAt(GameModels().playerGO, clip);
}

}  // namespace Veldra::Models
