#pragma once

#include "platform/physics/collider.h"

namespace Veldra {

class Model;

/// Collides in the exact shape of a model: its own, or else the one that its object draws.
class MeshCollider : public Collider {
public:
    static void Describe(Schema<MeshCollider>& schema);

private:
    std::unique_ptr<CollisionShape> MakeShape(Vec3 scale) override;

    const Model* model = nullptr;
};

}  // namespace Veldra
