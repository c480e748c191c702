#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/physics/contact.h"

class btCollisionShape;
class btConvexShape;

namespace Veldra {

struct HeightField;
class CollisionMesh;

struct ShapeHit {
    float distance = 0;
    Vec3 normal;
};

/// The geometry of a collider, already scaled, in the collider's own space.
class CollisionShape {
public:
    virtual ~CollisionShape() = default;

    virtual btCollisionShape& Bullet() = 0;
    /// A ray that starts inside a convex shape misses it.
    virtual std::optional<ShapeHit> Raycast(const Ray& ray, float maxDistance) = 0;
    /// A point inside a convex shape is its own closest point.
    virtual Vec3 ClosestPoint(Vec3 point) = 0;
    /// Three corners a triangle, clockwise seen from outside. Large shapes leave out what lies beyond `region`.
    virtual void AppendTriangles(const Bounds& region, std::vector<Vec3>& corners) = 0;
    /// The shape that a rigid body takes from this one, centred on the middle of its bounds: by default their box.
    virtual std::unique_ptr<CollisionShape> ConvexCopy();

    /// Nothing for meshes and terrain.
    const btConvexShape* Convex();
    /// Stores how `probe` overlaps this shape, as many contacts as fit, and answers their number.
    int Overlaps(const RigidPose& pose, const btConvexShape& probe, const RigidPose& probePose,
                 std::span<Contact> contacts);
};

Bounds BoundsOf(const btCollisionShape& shape, const RigidPose& pose);

std::unique_ptr<CollisionShape> MakeBoxShape(Vec3 halfExtents);
/// Upright, with `halfSegment` from its middle to the centre of each cap: 0 makes a sphere.
std::unique_ptr<CollisionShape> MakeCapsuleShape(float radius, float halfSegment);
/// Triangles sorted for searching, to be shared by any number of shapes. There must be at least one.
std::shared_ptr<CollisionMesh> MakeCollisionMesh(std::span<const Vec3> corners);
std::unique_ptr<CollisionShape> MakeMeshShape(std::shared_ptr<CollisionMesh> mesh, Vec3 scale);
/// The field must outlive the shape.
std::unique_ptr<CollisionShape> MakeTerrainShape(const HeightField& field);

}  // namespace Veldra
