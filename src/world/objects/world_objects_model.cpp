/*
 * Describes which fields belong to the saved entries and to the model. Only the postfix count and
 * the list of entries form the saved data; the provider and the holder are required fields of the
 * model itself. The live objects are not described here, and the controller rebuilds them from the
 * entries.
 */
#include "world/objects/world_objects_model.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_ASSET(WorldObjectsProvider, "worldObjectsProviders", "world objects provider");
VELDRA_MODEL(WorldObjectsModel, worldObjectsModel);

void WorldObjectSaveData::Describe(Schema<WorldObjectSaveData>& schema) {
    schema.Field(VELDRA_MEMBER(WorldObjectSaveData, id));
    schema.Field(VELDRA_MEMBER(WorldObjectSaveData, saveKeyPostfix));
}

void WorldObjectsData::Describe(Schema<WorldObjectsData>& schema) {
    schema.Field(VELDRA_MEMBER(WorldObjectsData, saveKeyPostfix));
    schema.Field(VELDRA_MEMBER(WorldObjectsData, worldObjectSaveDatas));
}

void WorldObjectsModel::Describe(Schema<WorldObjectsModel>& schema) {
    schema.Base<Saved<WorldObjectsData>>();
    schema.Field(VELDRA_MEMBER(WorldObjectsModel, worldObjectsProvider)).Required();
    schema.Field(VELDRA_MEMBER(WorldObjectsModel, worldObjectsHolder)).Required();
}

}  // namespace Veldra::Models
