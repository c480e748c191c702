#include "framework/interaction/interaction_object.h"

#include "platform/render/mesh_renderer.h"
#include "platform/ui/sprite.h"

namespace Veldra {

VELDRA_TYPE(InteractionObject);

void InteractionObject::Describe(Schema<InteractionObject>& schema) {
    schema.Field("interactionObjectID", &InteractionObject::interactionObjectID).Required();
    schema.Field("icon", &InteractionObject::icon);
    schema.Field("nameKey", &InteractionObject::nameKey);
    schema.Field("localizationTable", &InteractionObject::localizationTable);
    schema.Field("outlineColor", &InteractionObject::outlineColor);
    schema.Field("renderers", &InteractionObject::renderers);
    schema.Field("autoUpdateRenderers", &InteractionObject::autoUpdateRenderers);
    schema.Field("rendersHolderObject", &InteractionObject::rendersHolderObject);
}

std::span<const Ref<MeshRenderer>> InteractionObject::GetRenderers() const {
    if (autoUpdateRenderers && (renderers.empty() || !renderers.front())) {
        const GameObject& holder = rendersHolderObject ? *rendersHolderObject : Owner();
        const std::vector<MeshRenderer*> found = holder.GetComponentsInChildren<MeshRenderer>();
        renderers.assign(found.begin(), found.end());
    }
    return renderers;
}

void InteractionObject::Check(ContentCheck& check) const {
    if (nameKey.empty()) return;
    const std::string problem = CheckStringKey(check.GetContent(), localizationTable, nameKey);
    if (!problem.empty()) check.Error(*this, "nameKey", problem);
}

}  // namespace Veldra
