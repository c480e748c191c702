#pragma once

#include "platform/scene/component.h"

namespace Veldra {

class Collider;

/// Decides what the player aims at: what lies straight ahead of this object, or else what is nearest to the middle of
/// the screen within a box ahead, an enemy before anything else.
class RaycastManager : public Component {
public:
    static void Describe(Schema<RaycastManager>& schema);

private:
    void Awake() override;
    void FixedUpdate() override;
    bool TargetStraightAhead();
    void TargetNearby();
    Collider* BestInBox() const;
    bool IsCandidate(const Collider& collider) const;

    LayerMask rayCastMask, targetMask;
    float distance = 10;
    Vec3 overlapBoxCenter, overlapBoxHalfExtents;

    Ref<Collider> playerHitBoxCollider;
    bool isNeedUpdateRaycast = true;
};

}  // namespace Veldra
