#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/physics/collider.h"

namespace Veldra {

/// Whether a query sees trigger colliders.
enum class Triggers { Hit, Ignore };

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Questions about the enabled colliders on some layers, as they stand at this moment. None but `CollidersIn`
/// allocates.
namespace Physics {

/// The nearest hit. A ray never hits a box, sphere or capsule that it starts inside.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers,
                                  Triggers triggers = Triggers::Hit);
/// The same, passing through the colliders on `ignored` and below it.
std::optional<RaycastHit> RaycastPast(const GameObject* ignored, const Ray& ray, float maxDistance, LayerMask layers,
                                      Triggers triggers = Triggers::Hit);
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers = Triggers::Hit);

/// These store as many overlapping colliders as fit into `results`, and answer how many they stored.
int OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, std::span<Collider*> results, LayerMask layers,
               Triggers triggers = Triggers::Hit);
int OverlapSphere(Vec3 center, float radius, std::span<Collider*> results, LayerMask layers,
                  Triggers triggers = Triggers::Hit);

/// The worst overlap of an upright capsule with anything solid.
std::optional<Contact> DeepestContact(Vec3 center, float radius, float height, LayerMask layers);

/// The solid colliders whose bounds overlap `region`, but for those that a falling rigid body carries.
std::vector<Collider*> CollidersIn(const Bounds& region, LayerMask layers);
/// Raised with the space that such a collider has left or entered. A listener only takes note, and asks nothing.
Event<Collider&, const Bounds&>& OnSolidChanged();
/// Raises that event now for changes that no query or step has met yet.
void Settle();

}  // namespace Physics

}  // namespace Veldra
