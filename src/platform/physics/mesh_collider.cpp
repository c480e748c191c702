/*
 * Turns a model's triangles into a collision shape. The search tree is built when a model is first
 * met and shared from then on, so the scale stays out of it and goes into the shape that wraps it.
 */
#include "platform/physics/mesh_collider.h"

#include "platform/physics/bullet/collision_shape.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"

namespace Veldra {
namespace {

/// One search tree for each model, however many objects collide as it.
class ModelMeshes : public System {
public:
    /// None for a model without triangles.
    std::shared_ptr<CollisionMesh> For(const Model& model) {
        const auto [entry, isNew] = meshes.try_emplace(&model);
        if (isNew) {
            const auto& corners = model.Triangles();
            // A model without triangles leaves a null entry, so later calls get null without
            // looking at it again.
            if (!corners.empty()) entry->second = MakeCollisionMesh(corners);
        }
        return entry->second;
    }

private:
    std::unordered_map<const Model*, std::shared_ptr<CollisionMesh>> meshes;
};

}  // namespace

VELDRA_TYPE(MeshCollider);

void MeshCollider::Describe(Schema<MeshCollider>& schema) {
    schema.Base<Collider>();
    schema.Field(VELDRA_MEMBER(MeshCollider, model));
}

std::unique_ptr<CollisionShape> MeshCollider::MakeShape(Vec3 scale) {
    const auto* renderer = Owner().GetComponent<MeshRenderer>();
    // Null when there is neither a model nor a renderer.
    const Model* source = model || !renderer ? model : renderer->GetModel();
    auto mesh = source ? Engine::Get<ModelMeshes>().For(*source) : nullptr;
    return mesh ? MakeMeshShape(std::move(mesh), scale) : nullptr;
}

}  // namespace Veldra
