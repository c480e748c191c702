/*
 * Answers outline queries for one hit box by asking its owner, with a fallback colour and no
 * renderers while no owner is set.
 */
#include "player/damage/damage_mediator.h"

#include "platform/physics/collider.h"

namespace Veldra {
namespace {

constexpr int OwnerlessColor = 1;

}  // namespace

VELDRA_TYPE(DamageMediator);

void DamageMediator::Describe(Schema<DamageMediator>& schema) {
    schema.Link(VELDRA_MEMBER(DamageMediator, hitBoxCollider)).Required();
}

int DamageMediator::GetColor() const { return outlineTarget ? outlineTarget->GetColor() : OwnerlessColor; }

std::span<const Ref<MeshRenderer>> DamageMediator::GetRenderers() const {
    return outlineTarget ? outlineTarget->GetRenderers() : std::span<const Ref<MeshRenderer>>{};
}

// Switches only the collider; the component stays enabled, so OnDeactivate is not raised.
void DamageMediator::SetColliderEnabled(bool isEnabled) { hitBoxCollider->SetEnabled(isEnabled); }

}  // namespace Veldra
