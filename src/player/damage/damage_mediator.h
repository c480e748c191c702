#pragma once

#include "framework/interaction/outline_target.h"
#include "player/damage/damage.h"

namespace Veldra {

class Collider;

/// One hit box of a creature or the pet. It hands hits to its owner, and stands for the owner when outlined.
class DamageMediator : public Component, public IDamageable, public IOutlineTarget {
public:
    static void Describe(Schema<DamageMediator>& schema);

    void DoDamage(const DamageInfo& info) override { OnTakeDamage.Raise(info); }
    int GetColor() const override;
    std::span<const Ref<MeshRenderer>> GetRenderers() const override;

    void SetOutlineTarget(IOutlineTarget* owner) { outlineTarget = owner; }
    void SetColliderEnabled(bool isEnabled);

    Event<const DamageInfo&> OnTakeDamage;

protected:
    void OnDisable() override { OnDeactivate.Raise(*this); }

private:
    Ref<Collider> hitBoxCollider;
    Ref<IOutlineTarget> outlineTarget;
};

}  // namespace Veldra
