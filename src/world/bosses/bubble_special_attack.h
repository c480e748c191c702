#pragma once

#include "platform/scene/component.h"

namespace Veldra {

class Collider;
class EnemySound;
class ParticleSystem;
class Target;

/// A bubble that bursts outwards from a boss, and hurts everything it touches that is not behind cover.
class BubbleSpecialAttack : public Component {
public:
    static void Describe(Schema<BubbleSpecialAttack>& schema);

    /// Shows it, small and harmless.
    void EnableBubble();
    void DisableBubble();
    void ResetBubble();
    void ExplodeBubble() { StartRoutine(Explode()); }

    /// Raised when it has grown to its full size.
    Event<> OnAttackComplete;

private:
    void OnEnable() override;
    Routine Explode();
    void Touch(Collider& other);

    Ref<Target> ownTarget;
    std::vector<Ref<ParticleSystem>> explosionParticles;
    Ref<Collider> bubbleCollider;
    Ref<EnemySound> enemySound;
    Vec3 bubbleStartScale, bubbleEndScale;
    float explosionTime = 1;
    float explosionAnimationDelay = 0.15f;
    float attack = 0;
    Vec3 lineOfSightOffset;
    LayerMask lineOfSightLayerMask;
};

}  // namespace Veldra
