/*
 * Connects collider components to the physics world and builds their shapes from their fields and
 * the object's scale. Enabling and disabling add and remove the collider, and later changes only
 * mark it stale. Queries go through Refresh first, so they see the current pose even on a disabled
 * collider. Scale is built into the shape, which leaves the pose with just a position and a
 * rotation.
 */
#include "platform/physics/collider.h"

#include "platform/physics/bullet/physics_world.h"

namespace Veldra {

VELDRA_TYPE(BoxCollider);
VELDRA_TYPE(SphereCollider);
VELDRA_TYPE(CapsuleCollider);

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field(VELDRA_MEMBER(Collider, isTrigger));
    schema.Field(VELDRA_MEMBER(Collider, detects));
    schema.Method(VELDRA_MEMBER(Collider, SetEnabled));
}

Collider::Collider() : proxy(std::make_unique<ColliderProxy>()) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    const bool wasCounted = proxy->enabled;
    // The world counts triggers as they come and go, so the flag may change only while the
    // collider is out. Leaving also drops its trigger pairs without raising an exit.
    if (wasCounted) Engine::Get<PhysicsWorld>().Remove(*this);
    isTrigger = trigger;
    if (wasCounted) Engine::Get<PhysicsWorld>().Add(*this);
}

Bounds Collider::WorldBounds() { return Engine::Get<PhysicsWorld>().Refresh(*this).bounds; }

Vec3 Collider::ClosestPoint(Vec3 point) {
    const ColliderProxy& placed = Engine::Get<PhysicsWorld>().Refresh(*this);
    if (!placed.shape) return placed.pose.position;
    const Vec3 local = placed.pose.ToLocal(point);
    const Vec3 closest = placed.shape->ClosestPoint(local);
    // A point inside comes back exactly as given, free of the rounding of a trip to local space
    // and back.
    return closest == local ? point : placed.pose.ToWorld(closest);
}

void Collider::AppendTriangles(std::vector<Vec3>& corners, const Bounds& region) {
    const ColliderProxy& placed = Engine::Get<PhysicsWorld>().Refresh(*this);
    if (!placed.shape) return;
    const Mat4 toLocal = glm::inverse(Compose(placed.pose.position, placed.pose.rotation, Vec3(1)));
    const size_t first = corners.size();
    placed.shape->AppendTriangles(region.Transformed(toLocal), corners);
    // Only the corners added here are converted; those already in the vector belong to the caller.
    for (Vec3& corner : std::span(corners).subspan(first)) corner = placed.pose.ToWorld(corner);
}

void Collider::OnEnable() { Engine::Get<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
    Engine::Get<PhysicsWorld>().Remove(*this);
    OnRemoved.Raise();
}

void Collider::OnTransformChanged() {
    // A disabled collider needs no mark, since Refresh places it every time.
    if (proxy->enabled) Engine::Get<PhysicsWorld>().MarkStale(*this);
}

void Collider::ShapeChanged() {
    // Without a recorded scale, the next placement makes a new shape even though the object's
    // scale is the same.
    proxy->shapeScale.reset();
    OnTransformChanged();
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Base<Collider>();
    schema.Field(VELDRA_MEMBER(BoxCollider, center));
    schema.Field(VELDRA_MEMBER(BoxCollider, size));
}

void BoxCollider::SetBox(Vec3 newCenter, Vec3 newSize) {
    center = newCenter;
    size = newSize;
    ShapeChanged();
}

std::unique_ptr<CollisionShape> BoxCollider::MakeShape(Vec3 scale) {
    // Mirroring does not matter to a box: a size of 2 at scale -3 gives a half extent of 3.
    return MakeBoxShape(glm::abs(size * scale) / 2.0f);
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
    schema.Base<Collider>();
    schema.Field(VELDRA_MEMBER(SphereCollider, center));
    schema.Field(VELDRA_MEMBER(SphereCollider, radius));
}

void SphereCollider::SetRadius(float newRadius) {
    radius = newRadius;
    ShapeChanged();
}

std::unique_ptr<CollisionShape> SphereCollider::MakeShape(Vec3 scale) {
    scale = glm::abs(scale);
    // A sphere is a capsule without a segment. It stays round under uneven scale by taking the
    // largest: radius 0.5 at scale (1, 2, -3) becomes 1.5.
    return MakeCapsuleShape(radius * std::max({scale.x, scale.y, scale.z}), 0);
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Base<Collider>();
    schema.Field(VELDRA_MEMBER(CapsuleCollider, center));
    schema.Field(VELDRA_MEMBER(CapsuleCollider, radius));
    schema.Field(VELDRA_MEMBER(CapsuleCollider, height));
    schema.Field(VELDRA_MEMBER(CapsuleCollider, direction));
}

std::unique_ptr<CollisionShape> CapsuleCollider::MakeShape(Vec3 scale) {
    scale = glm::abs(scale);
    const int along = static_cast<int>(direction);
    const float scaledRadius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // The height includes both caps: height 2 and radius 0.5 leave a half segment of 0.5. A height
    // of 0.8 gives -0.1, which MakeCapsuleShape raises to zero.
    return MakeCapsuleShape(scaledRadius, height * scale[along] / 2 - scaledRadius);
}

RigidPose CapsuleCollider::LocalPose() const {
    if (direction == Direction::Y) return {center};
    // The shape itself stands along Y, so it is laid down by turning it about the axis at right
    // angles to both Y and its direction.
    return {center, AngleAxis(90, direction == Direction::X ? Axis::Forward : Axis::Right)};
}

}  // namespace Veldra
