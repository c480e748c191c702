/*
 * Describes a usable object to the schema, finds the renderers its outline is drawn around, and
 * checks that its name can be looked up.
 */
#include "framework/interaction/interaction_object.h"

#include "platform/render/mesh_renderer.h"
#include "platform/ui/sprite.h"

namespace Veldra {

VELDRA_TYPE(InteractionObject);

void InteractionObject::Describe(Schema<InteractionObject>& schema) {
    schema.Field(VELDRA_MEMBER(InteractionObject, interactionObjectID)).Required();
    schema.Field(VELDRA_MEMBER(InteractionObject, icon));
    schema.Field(VELDRA_MEMBER(InteractionObject, nameKey));
    schema.Field(VELDRA_MEMBER(InteractionObject, localizationTable));
    schema.Field(VELDRA_MEMBER(InteractionObject, outlineColor));
    schema.Field(VELDRA_MEMBER(InteractionObject, renderers));
    schema.Field(VELDRA_MEMBER(InteractionObject, autoUpdateRenderers));
    schema.Field(VELDRA_MEMBER(InteractionObject, rendersHolderObject));
}

std::span<const Ref<MeshRenderer>> InteractionObject::GetRenderers() const {
    // Only the first entry is tested, so the search runs again when the list is empty or that
    // renderer is gone, not when a later one is. The list is mutable so that this const getter can
    // refill it, and a refill can invalidate spans returned earlier.
    if (autoUpdateRenderers && (renderers.empty() || !renderers.front())) {
        const GameObject& holder = rendersHolderObject ? *rendersHolderObject : Owner();
        const std::vector<MeshRenderer*> found = holder.GetComponentsInChildren<MeshRenderer>();
        renderers.assign(found.begin(), found.end());
    }
    return renderers;
}

void InteractionObject::Check(ContentCheck& check) const {
    // An object may go without a name, so an empty key is no error.
    if (nameKey.empty()) return;
    const std::string problem = CheckStringKey(check.GetContent(), localizationTable, nameKey);
    if (!problem.empty()) check.Error(*this, "nameKey", problem);
}

}  // namespace Veldra
