#pragma once

#include <memory>
#include <vector>

#include "platform/physics/contact.h"
#include "platform/scene/component.h"

namespace Veldra {

class CollisionShape;
struct ColliderProxy;

/// A shape that rays hit, characters and rigid bodies rest on, and triggers notice. It follows its object, counts
/// while it is enabled, and costs nothing while it stands still. Its layer and tag are its object's.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    Collider();
    ~Collider() override;

    /// A trigger stops nothing; it reports what enters it.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);

    Bounds WorldBounds();
    /// The point itself, when it lies inside a box, sphere or capsule.
    Vec3 ClosestPoint(Vec3 point);
    /// Appends the surface in world space: three corners a triangle, clockwise seen from outside. Round shapes come as
    /// prisms around them, and meshes may leave out what lies beyond `region`.
    void AppendTriangles(std::vector<Vec3>& corners, const Bounds& region);
    void AppendTriangles(std::vector<Vec3>& corners) { AppendTriangles(corners, WorldBounds()); }

    /// Raised on a trigger in the physics step, with a box, sphere or capsule on one of the layers it `detects`.
    /// Being switched off or destroyed is no exit.
    Event<Collider&> OnTriggerEnter;
    Event<Collider&> OnTriggerExit;
    /// Raised when it is switched off, for whatever clings to it.
    Event<> OnRemoved;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    /// The geometry at the object's world scale, or none when there is nothing to collide with.
    virtual std::unique_ptr<CollisionShape> MakeShape(Vec3 scale) = 0;
    /// Where that geometry sits on the object.
    virtual RigidPose LocalPose() const { return {}; }
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    bool isTrigger = false;
    LayerMask detects = LayerMask::All();
    std::unique_ptr<ColliderProxy> proxy;
};

class BoxCollider : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Vec3 Center() const { return center; }
    Vec3 Size() const { return size; }
    void SetBox(Vec3 newCenter, Vec3 newSize);

private:
    std::unique_ptr<CollisionShape> MakeShape(Vec3 scale) override;
    RigidPose LocalPose() const override { return {center}; }

    Vec3 center;
    Vec3 size{1};
};

class SphereCollider : public Collider {
public:
    static void Describe(Schema<SphereCollider>& schema);

    float Radius() const { return radius; }
    void SetRadius(float newRadius);

private:
    std::unique_ptr<CollisionShape> MakeShape(Vec3 scale) override;
    RigidPose LocalPose() const override { return {center}; }

    Vec3 center;
    float radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    enum class Direction { X, Y, Z };

    static void Describe(Schema<CapsuleCollider>& schema);

private:
    std::unique_ptr<CollisionShape> MakeShape(Vec3 scale) override;
    RigidPose LocalPose() const override;

    Vec3 center;
    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;
    Direction direction = Direction::Y;
};

}  // namespace Veldra
