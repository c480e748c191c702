#include "world/objects/world_objects_model.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_ASSET(WorldObjectsProvider, "worldObjectsProviders", "world objects provider");
VELDRA_MODEL(WorldObjectsModel, worldObjectsModel);

void WorldObjectSaveData::Describe(Schema<WorldObjectSaveData>& schema) {
    schema.Field("id", &WorldObjectSaveData::id);
    schema.Field("saveKeyPostfix", &WorldObjectSaveData::saveKeyPostfix);
}

void WorldObjectsData::Describe(Schema<WorldObjectsData>& schema) {
    schema.Field("saveKeyPostfix", &WorldObjectsData::saveKeyPostfix);
    schema.Field("worldObjectSaveDatas", &WorldObjectsData::worldObjectSaveDatas);
}

void WorldObjectsModel::Describe(Schema<WorldObjectsModel>& schema) {
    schema.Base<Saved<WorldObjectsData>>();
    schema.Field("worldObjectsProvider", &WorldObjectsModel::worldObjectsProvider).Required();
    schema.Field("worldObjectsHolder", &WorldObjectsModel::worldObjectsHolder).Required();
}

}  // namespace Veldra::Models
