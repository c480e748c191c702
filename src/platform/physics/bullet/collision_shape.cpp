#include "platform/physics/bullet/collision_shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "platform/physics/bullet/triangles.h"

namespace Veldra {
namespace {

/// How a probe overlaps a shape that stands at the origin.
std::optional<Contact> Penetration(const btConvexShape& probe, const RigidPose& probePose, const btConvexShape& shape) {
    // The simplex solver handles separate or barely touching shapes, and the penetration solver
    // measures deeper overlaps.
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver deepSolver;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(probePose);
    input.m_transformB.setIdentity();
    btPointCollector result;
    btGjkPairDetector(&probe, &shape, &simplex, &deepSolver).getClosestPoints(input, result, nullptr);
    // Shapes that are apart also give a result, with a positive distance. Exact touching counts as
    // a contact of depth 0.
    if (!result.m_hasResult || result.m_distance > 0) return std::nullopt;
    // The normal points from the shape towards the probe, so moving the probe along it by the
    // depth parts them. A distance of -0.02 becomes a depth of 0.02.
    return Contact{FromBullet(result.m_normalOnBInWorld), -result.m_distance};
}

}  // namespace

Bounds BoundsOf(const btCollisionShape& shape, const RigidPose& pose) {
    btVector3 min, max;
    shape.getAabb(ToBullet(pose), min, max);
    return {FromBullet(min), FromBullet(max)};
}

std::unique_ptr<CollisionShape> CollisionShape::ConvexCopy() { return MakeBoxShape(BoundsOf(Bullet(), {}).Extents()); }

const btConvexShape* CollisionShape::Convex() {
    // The cast is valid only after the check, and the pointer lives no longer than this shape.
    return Bullet().isConvex() ? static_cast<const btConvexShape*>(&Bullet()) : nullptr;
}

int CollisionShape::Overlaps(const RigidPose& pose, const btConvexShape& probe, const RigidPose& probePose,
                             std::span<Contact> contacts) {
    // For a unit quaternion the conjugate is the inverse.
    const RigidPose localProbe{pose.ToLocal(probePose.position), glm::conjugate(pose.rotation) * probePose.rotation};
    size_t count = 0;
    const auto test = [&](const RigidPose& placedProbe, const btConvexShape& shape) {
        // Once the span is full, later contacts are dropped, so the ones kept are the first found,
        // not the deepest.
        if (count == contacts.size()) return;
        if (const auto contact = Penetration(probe, placedProbe, shape)) {
            contacts[count++] = {pose.rotation * contact->normal, contact->depth};
        }
    };

    if (const btConvexShape* convex = Convex()) {
        test(localProbe, *convex);
        return static_cast<int>(count);
    }
    // The probe's bounds are taken in the shape's space, where the triangles are stored.
    ForEachTriangle(Bullet(), BoundsOf(probe, localProbe), [&](const TriangleCorners& corners) {
        // Measured from the probe, because floats are coarse a kilometre from the origin.
        const Vec3 origin = localProbe.position;
        btTriangleShape triangle(ToBullet(corners[0] - origin), ToBullet(corners[1] - origin),
                                 ToBullet(corners[2] - origin));
        // Bullet's default margin would thicken the triangle and report contacts before the probe
        // reaches it.
        triangle.setMargin(0);
        // The triangle was shifted by the probe's position, so the probe keeps only its rotation.
        // Shifting both alike changes neither normal nor depth.
        test({Vec3(), localProbe.rotation}, triangle);
    });
    return static_cast<int>(count);
}

}  // namespace Veldra
