/*
 * Switches a spawner between its whole and spent looks, and tells listeners when it stops being a
 * target. Derived classes call ShowLook with their own object lists. OnDeactivate is raised there
 * and on disable.
 */
#include "world/gathering/depletable.h"

#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace Veldra {

void Depletable::Describe(Schema<Depletable>& schema) {
    schema.Base<Spawner>();
    schema.Link(VELDRA_MEMBER(Depletable, hitboxCollider)).Required();
    schema.Field(VELDRA_MEMBER(Depletable, outlineColor));
    schema.Field(VELDRA_MEMBER(Depletable, renderers));
}

void Depletable::OnDisable() {
    Spawner::OnDisable();
    OnDeactivate.Raise(*this);
}

void Depletable::ShowLook(bool isWhole, const Objects& wholeObjects, const Objects& spentObjects) {
    hitboxCollider->SetEnabled(isWhole);
    for (GameObject* part : wholeObjects) part->SetActive(isWhole);
    for (GameObject* part : spentObjects) part->SetActive(!isWhole);
    // Raised on each call with a spent state, not just on the change.
    if (!isWhole) OnDeactivate.Raise(*this);
}

}  // namespace Veldra
