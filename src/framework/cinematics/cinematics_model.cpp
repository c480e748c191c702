/*
 * Describes the model's two scene references and hands them out; the accessors dereference them
 * without a check of their own, which is why both fields are marked required.
 */
#include "framework/cinematics/cinematics_model.h"

#include "framework/models/models_holder.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace Veldra::Models {

VELDRA_MODEL(CinematicsModel, cinematicsModel);

void CinematicsModel::Describe(Schema<CinematicsModel>& schema) {
    schema.Field(VELDRA_MEMBER(CinematicsModel, firstPersonCamera)).Required();
    schema.Field(VELDRA_MEMBER(CinematicsModel, hudCanvas)).Required();
}

Camera& CinematicsModel::FirstPersonCamera() const { return *firstPersonCamera; }
Canvas& CinematicsModel::HUDCanvas() const { return *hudCanvas; }

}  // namespace Veldra::Models
