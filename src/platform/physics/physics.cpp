/*
 * Answers ray and overlap questions against the collision world. The tree picks candidates by
 * region and layer, then a callback filters them by layer and trigger and, except in
 * `CollidersIn`, tests the shape itself. Answers gather in local variables that the callbacks
 * capture by reference, so the callbacks have to run before the query returns.
 */
#include "platform/physics/physics.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/physics/bullet/physics_world.h"

namespace Veldra::Physics {
namespace {

/// Farther than anything in a world, and still finite.
constexpr float LongestRay = 10000;

bool Passes(Collider& collider, LayerMask layers, Triggers triggers) {
    return layers.Contains(collider.Owner().GetLayer()) && (triggers == Triggers::Hit || !collider.IsTrigger());
}

int Overlap(const btConvexShape& probe, const RigidPose& pose, std::span<Collider*> results, LayerMask layers,
            Triggers triggers) {
    // Once `results` is full, further candidates are skipped, so which ones are stored depends on
    // the order of the tree. An empty span answers 0.
    size_t count = 0;
    Engine::Get<PhysicsWorld>().Tree().Near(BoundsOf(probe, pose), layers, [&](Collider& collider) {
        if (count == results.size() || !Passes(collider, layers, triggers)) return;
        if (PhysicsWorld::ProxyOf(collider).Touches(probe, pose)) results[count++] = &collider;
    });
    return static_cast<int>(count);
}

}  // namespace

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers, Triggers triggers) {
    return RaycastPast(nullptr, {origin, direction}, maxDistance, layers, triggers);
}

std::optional<RaycastHit> RaycastPast(const GameObject* ignored, const Ray& ray, float maxDistance, LayerMask layers,
                                      Triggers triggers) {
    const Ray unitRay{ray.origin, Normalized(ray.direction)};
    // Covers a `Linecast` between two equal points, which has no direction.
    if (unitRay.direction == Vec3()) return std::nullopt;
    maxDistance = std::min(maxDistance, LongestRay);

    std::optional<RaycastHit> nearest;
    Engine::Get<PhysicsWorld>().Tree().Along(unitRay, maxDistance, layers, [&](Collider& collider) {
        if (!Passes(collider, layers, triggers) || (ignored && collider.Owner().IsChildOf(*ignored))) return;
        const ColliderProxy& proxy = PhysicsWorld::ProxyOf(collider);
        // The pose has no scale, so a distance along the local ray is the same in the world, and
        // only the normal has to be turned back.
        const Ray localRay{proxy.pose.ToLocal(unitRay.origin), proxy.pose.DirectionToLocal(unitRay.direction)};
        if (const auto hit = proxy.shape->Raycast(localRay, maxDistance)) {
            // Later shapes are asked only up to the nearest hit so far: after a hit at 8, the next
            // shape is tested as far as 8, and a hit at 5 replaces the first.
            maxDistance = hit->distance;
            nearest = {&collider, unitRay.PointAt(hit->distance), proxy.pose.rotation * hit->normal, hit->distance};
        }
    });
    return nearest;
}

std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    return Raycast(from, to - from, Distance(from, to), layers, triggers);
}

int OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, std::span<Collider*> results, LayerMask layers,
               Triggers triggers) {
    return Overlap(btBoxShape(ToBullet(halfExtents)), {center, rotation}, results, layers, triggers);
}

int OverlapSphere(Vec3 center, float radius, std::span<Collider*> results, LayerMask layers, Triggers triggers) {
    return Overlap(btSphereShape(radius), {center}, results, layers, triggers);
}

std::optional<Contact> DeepestContact(Vec3 center, float radius, float height, LayerMask layers) {
    // Bullet wants the distance between the centres of the two caps: height 1.8 and radius 0.3
    // give 1.2. A height below twice the radius gives 0, which is a sphere.
    const btCapsuleShape capsule(radius, std::max(height - 2 * radius, 0.0f));
    const RigidPose pose{center};
    std::optional<Contact> deepest;
    Engine::Get<PhysicsWorld>().Tree().Near(BoundsOf(capsule, pose), layers, [&](Collider& collider) {
        if (!Passes(collider, layers, Triggers::Ignore)) return;
        const ColliderProxy& proxy = PhysicsWorld::ProxyOf(collider);
        // At most 32 contacts of one collider are compared.
        std::array<Contact, 32> contacts;
        const int count = proxy.shape->Overlaps(proxy.pose, capsule, pose, contacts);
        for (const Contact& contact : std::span(contacts).first(count)) {
            if (!deepest || contact.depth > deepest->depth) deepest = contact;
        }
    });
    return deepest;
}

std::vector<Collider*> CollidersIn(const Bounds& region, LayerMask layers) {
    std::vector<Collider*> found;
    Engine::Get<PhysicsWorld>().Tree().Near(region, layers, [&](Collider& collider) {
        const ColliderProxy& proxy = PhysicsWorld::ProxyOf(collider);
        // Only bounds are compared here, so a collider can be listed although its surface stays
        // outside the region.
        if (Passes(collider, layers, Triggers::Ignore) && !proxy.carried && proxy.bounds.Overlaps(region)) {
            found.push_back(&collider);
        }
    });
    return found;
}

Event<Collider&, const Bounds&>& OnSolidChanged() { return Engine::Get<PhysicsWorld>().OnSolidChanged; }

// Fetching the tree does the work; the result is not needed.
void Settle() { Engine::Get<PhysicsWorld>().Tree(); }

}  // namespace Veldra::Physics
