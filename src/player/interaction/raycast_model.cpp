#include "player/interaction/raycast_model.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(RaycastModel, raycastModel);

void RaycastModel::Describe(Schema<RaycastModel>& schema) {
    schema.Field(VELDRA_MEMBER(RaycastModel, defaultWeaponRange));
}

void RaycastModel::SetHitCollider(Collider* collider) {
    if (hitCollider == collider) return;
    hitCollider = collider;
    OnHitChanged.Raise(collider);
}

void RaycastModel::SetIsInDistance(bool value) {
    if (std::exchange(isInDistance, value) != value) OnIsInDistanceChanged.Raise();
}

void RaycastModel::SetIsDirectRaycastHit(bool value) {
    if (std::exchange(isDirectRaycastHit, value) != value) OnIsDirectRaycastHitChanged.Raise();
}

}  // namespace Veldra::Models
