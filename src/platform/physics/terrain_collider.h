#pragma once

#include <string>

#include "platform/physics/collider.h"

namespace Veldra {

/// The ground of the `Terrain` on this object or above it.
class TerrainCollider : public Collider {
    std::unique_ptr<CollisionShape> MakeShape(Vec3 scale) override;
};

/// The surface of that terrain's waters. Its object belongs on the layer Water, with the tag "Water".
class WaterCollider : public Collider {
public:
    static void Describe(Schema<WaterCollider>& schema);

private:
    std::unique_ptr<CollisionShape> MakeShape(Vec3 scale) override;

    /// The name of one sea, lake or river; empty for all of them.
    std::string body;
};

}  // namespace Veldra
