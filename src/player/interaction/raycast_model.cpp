/*
 * Stores the current target and raises an event only when a value differs from the stored one, so
 * finding the same target step after step disturbs no listener. OnHitChanged also carries the new
 * collider.
 */
#include "player/interaction/raycast_model.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(RaycastModel, raycastModel);

void RaycastModel::Describe(Schema<RaycastModel>& schema) {
    schema.Field(VELDRA_MEMBER(RaycastModel, defaultWeaponRange));
}

void RaycastModel::SetHitCollider(Collider* collider) {
    SetAndRaiseIfChanged(hitCollider, collider, OnHitChanged, collider);
}

void RaycastModel::SetIsInDistance(bool value) { SetAndRaiseIfChanged(isInDistance, value, OnIsInDistanceChanged); }

void RaycastModel::SetIsDirectRaycastHit(bool value) {
    SetAndRaiseIfChanged(isDirectRaycastHit, value, OnIsDirectRaycastHitChanged);
}

}  // namespace Veldra::Models
