/*
 * Builds the collision shapes of a terrain's ground and waters from the field of the `Terrain` on
 * the object or above it. The object's scale is ignored, and without a terrain there is no shape.
 */
#include "platform/physics/terrain_collider.h"

#include "platform/physics/bullet/collision_shape.h"
#include "platform/terrain/terrain.h"

namespace Veldra {

VELDRA_TYPE(TerrainCollider);
VELDRA_TYPE(WaterCollider);

std::unique_ptr<CollisionShape> TerrainCollider::MakeShape(Vec3) {
    auto* terrain = Owner().GetComponentInParent<Terrain>();
    return terrain ? MakeTerrainShape(terrain->Field()) : nullptr;
}

std::unique_ptr<CollisionShape> WaterCollider::MakeShape(Vec3) {
    auto* terrain = Owner().GetComponentInParent<Terrain>();
    if (!terrain) return nullptr;
    std::vector<Vec3> corners;
    for (const WaterBody& water : terrain->Field().waters) {
        // Waters that share the name all go into one mesh; a name that matches none leaves no
        // shape.
        if (!body.empty() && water.name != body) continue;
        corners.insert(corners.end(), water.triangles.begin(), water.triangles.end());
    }
    return corners.empty() ? nullptr : MakeMeshShape(MakeCollisionMesh(corners), Vec3(1));
}

void WaterCollider::Describe(Schema<WaterCollider>& schema) {
    schema.Base<Collider>();
    schema.Field(VELDRA_MEMBER(WaterCollider, body));
}

}  // namespace Veldra
