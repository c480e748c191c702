/*
 * Turns Bullet's triangle callbacks into calls of a plain function or lambda, with the corners
 * converted to Vec3.
 */
#pragma once

#include <array>

#include <BulletCollision/CollisionShapes/btConcaveShape.h>

#include "platform/physics/bullet/convert.h"

namespace Veldra {

using TriangleCorners = std::array<Vec3, 3>;

/// Hands the triangles that Bullet finds to a function.
template <class Visit>
class TriangleVisitor final : public btTriangleCallback {
public:
    explicit TriangleVisitor(Visit visit) : visit(visit) {}

    void processTriangle(btVector3* corners, int, int) override {
        visit(TriangleCorners{FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
    }

private:
    // This is a copy, so a visitor has to capture by reference whatever it is to change outside.
    Visit visit;
};

template <class Visit>
void ForEachTriangle(const btCollisionShape& concaveShape, const Bounds& region, Visit visit) {
    TriangleVisitor visitor(visit);
    // The cast is unchecked: the caller must pass a concave shape.
    static_cast<const btConcaveShape&>(concaveShape)
        .processAllTriangles(&visitor, ToBullet(region.min), ToBullet(region.max));
}

}  // namespace Veldra
