/*
 * Hands models to the renderer as draw items: MeshRenderer shows one at its object, and
 * ModelInstances shows many from a list of its own. Changes to either call MarkChanged, and
 * ShowAll gives the items afresh. Outline draws nothing itself but sets a value on the
 * MeshRenderer beside it.
 */
#include "platform/render/mesh_renderer.h"

namespace Veldra {

VELDRA_TYPE(MeshRenderer);
VELDRA_TYPE(Outline);
VELDRA_TYPE(ModelInstances);

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Field(VELDRA_MEMBER(MeshRenderer, model));
    schema.Field(VELDRA_MEMBER(MeshRenderer, tint));
    schema.Field(VELDRA_MEMBER(MeshRenderer, castShadows));
    schema.Field(VELDRA_MEMBER(MeshRenderer, firstPerson));
    schema.Field(VELDRA_MEMBER(MeshRenderer, drawDistance));
}

Bounds MeshRenderer::WorldBounds() const {
    return (model ? model->LocalBounds() : Bounds()).Transformed(Owner().WorldMatrix());
}

void MeshRenderer::ShowAll() {
    Show({model, Owner().WorldMatrix(), tint, drawDistance, outline, castShadows, firstPerson});
}

void Outline::Describe(Schema<Outline>& schema) { schema.Field(VELDRA_MEMBER(Outline, color)); }

void Outline::SetColorIndex(int index) {
    // Kept even while disabled, when nothing is applied; OnEnable applies it later.
    color = index;
    if (IsActiveAndEnabled()) Apply(color);
}

void Outline::Apply(int outline) {
    if (auto* renderer = GetComponent<MeshRenderer>()) renderer->Change(renderer->outline, outline);
}

void ModelInstances::Add(const Model* model, const Mat4& matrix, Color tint) {
    // Drops the bottom row, which is 0, 0, 0, 1 for any placement, and so stores 12 floats instead
    // of 16. ShowAll puts the row back.
    placements.push_back({model, glm::mat4x3(matrix), tint});
    MarkChanged();
}

void ModelInstances::Clear() {
    placements.clear();
    MarkChanged();
}

void ModelInstances::ShowAll() {
    for (const auto& [model, matrix, tint] : placements) {
        Show({.model = model, .matrix = Mat4(matrix), .tint = tint, .castShadows = false});
    }
}

}  // namespace Veldra
