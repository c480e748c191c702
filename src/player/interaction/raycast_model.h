#pragma once

#include "platform/physics/collider.h"

namespace Veldra::Models {

/// What the crosshair targets.
class RaycastModel : public Component {
public:
    static constexpr std::string_view PlayerTag = "Player", EnemyTag = "Enemy", BuildingTag = "Building";
    static constexpr std::string_view FishTag = "Fish", DestroyableTag = "Destroyable", PetTag = "Pet";

    static void Describe(Schema<RaycastModel>& schema);

    /// The reach of a player who holds nothing with a range.
    float DefaultWeaponRange() const { return defaultWeaponRange; }

    /// A destroyed collider counts as none.
    Collider* HitCollider() const { return hitCollider; }
    bool HasHitObject() const { return static_cast<bool>(hitCollider); }
    void SetHitCollider(Collider* collider);

    /// These two follow `OnHitChanged`: a listener still reads the old target's.
    Vec3 HitPoint() const { return hitPoint; }
    float HitDistance() const { return hitDistance; }
    void SetHitPoint(Vec3 point) { hitPoint = point; }
    void SetHitDistance(float distance) { hitDistance = distance; }

    /// Whether the target is within reach.
    bool IsInDistance() const { return isInDistance; }
    void SetIsInDistance(bool value);
    /// Whether the target lies under the crosshair, and not merely near it.
    bool IsDirectRaycastHit() const { return isDirectRaycastHit; }
    void SetIsDirectRaycastHit(bool value);

    Vec3 RaycastStartPoint() const { return origin->Position(); }
    void SetRaycastManagerTransform(GameObject* object) { origin = object; }

    Event<Collider*> OnHitChanged;
    Event<> OnIsInDistanceChanged;
    Event<> OnIsDirectRaycastHitChanged;

private:
    float defaultWeaponRange = 2;

    Ref<Collider> hitCollider;
    Vec3 hitPoint;
    float hitDistance = 0;
    bool isInDistance = false;
    bool isDirectRaycastHit = false;
    Ref<GameObject> origin;
};

}  // namespace Veldra::Models
