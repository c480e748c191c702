/*
 * Ties the gathering event components to the member names under which GameModels() hands them out.
 */
#include "world/gathering/gathering_models.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(PickupSpawnersModel, pickupSpawnersModel);
VELDRA_MODEL(MiningResourcesModel, miningResourcesModel);
VELDRA_MODEL(DestroyableItemsDroperModel, destroyableItemsDroperModel);

}  // namespace Veldra::Models
