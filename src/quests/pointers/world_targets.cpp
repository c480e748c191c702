/*
 * Enabled targets are listed under their type in the shared model and leave it when they are
 * disabled, and the model tells its listeners so that they can choose again. New targets go to the
 * back of their type's list.
 */
#include "quests/pointers/world_targets.h"

#include "platform/render/mesh_renderer.h"

namespace Veldra {

VELDRA_TYPE(WorldTarget);

void WorldTarget::Describe(Schema<WorldTarget>& schema) {
    schema.Field(VELDRA_MEMBER(WorldTarget, type)).Required();
    schema.Field(VELDRA_MEMBER(WorldTarget, renderers));
    schema.Field(VELDRA_MEMBER(WorldTarget, pointerPosition));
    schema.Field(VELDRA_MEMBER(WorldTarget, pointerIndex));
    schema.Field(VELDRA_MEMBER(WorldTarget, colorId));
}

void WorldTarget::OnEnable() {
    // Templates are also shown without the main scene, on contact sheets.
    if (Models::ModelsHolder::Instance && GameModels().worldTargetsModel)
        GameModels().worldTargetsModel->AddTarget(*this);
}

void WorldTarget::OnDisable() {
    if (Models::ModelsHolder::Instance && GameModels().worldTargetsModel)
        GameModels().worldTargetsModel->RemoveTarget(*this);
    // Raised after the removal, so a listener finds the target already gone from the model's
    // lists.
    OnDeactivate.Raise(*this);
}

}  // namespace Veldra

namespace Veldra::Models {

VELDRA_MODEL(WorldTargetsModel, worldTargetsModel);

void WorldTargetsModel::AddTarget(WorldTarget& target) {
    targetsDictionary[target.Type()].emplace_back(&target);
    OnTargetsDictionaryChanged.Raise();
}

void WorldTargetsModel::RemoveTarget(WorldTarget& target) {
    std::vector<Ref<WorldTarget>>* targets = FindIn(targetsDictionary, target.Type());
    // A type that was never added has no list, and nothing is announced. An emptied list stays in
    // the dictionary, so readers must expect empty ones.
    if (!targets) return;
    const auto listed = std::ranges::find(*targets, Ref<WorldTarget>(&target));
    if (listed != targets->end()) targets->erase(listed);
    OnTargetsDictionaryChanged.Raise();
}

}  // namespace Veldra::Models
