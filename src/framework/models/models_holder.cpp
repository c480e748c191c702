/*
 * Fills the registry by offering each component on or below the holder's object to each registered
 * binder. The list is read once, in Awake, so binders have to be registered before that.
 */
#include "framework/models/models_holder.h"

#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/singleton.h"
#include "player/movement/water_detector.h"

namespace Veldra::Models {
namespace {

std::vector<ModelsHolder::Binder>& Binders() {
    // Built on first use, so a registration may come before this file's own statics are set up.
    static std::vector<ModelsHolder::Binder> binders;
    return binders;
}

}  // namespace

VELDRA_TYPE(ModelsHolder);

void ModelsHolder::Describe(Schema<ModelsHolder>& schema) {
    schema.Field(VELDRA_MEMBER(ModelsHolder, playerGO));
    schema.Field(VELDRA_MEMBER(ModelsHolder, playerMainCamera));
    schema.Field(VELDRA_MEMBER(ModelsHolder, playerWaterDetector));
}

bool ModelsHolder::RegisterBinder(Binder binder) {
    Binders().push_back(binder);
    return true;
}

void ModelsHolder::Awake() {
    if (!ClaimInstance(Instance, this)) return Destroy(&Owner());
    // Inactive objects are included, so a model on a disabled object is bound too.
    for (Component* component : Owner().GetComponentsInChildren<Component>(Inactive::Include)) {
        for (const Binder bind : Binders()) bind(*this, *component);
    }
    Engine::Get<Scenes>().KeepAcrossLoads(Owner());
}

}  // namespace Veldra::Models
