#pragma once

#include "platform/scene/call_list.h"
#include "player/damage/damage.h"
#include "world/gathering/depletable.h"

namespace Veldra {

class EnemyHealth;

/// A barrel or a vase: breaks under hits and comes back whole. Its health is not saved, so content starts it at 0:
/// one that was broken then stays broken after a reload until it is due.
class DestroyableItemsDroper : public Depletable, public IDamageable {
public:
    static void Describe(Schema<DestroyableItemsDroper>& schema);

    void DoDamage(const DamageInfo& damageInfo) override;
    /// Makes it whole now, whatever wait is running.
    void ForceSpawn();

protected:
    void Init() override;
    void Spawn() override;

private:
    void SetupLook();

    Ref<EnemyHealth> enemyHealth;
    Objects activeObjects;
    Objects notActiveObjects;
    CallList OnTakeDamage;
    CallList OnDestroyed;
};

}  // namespace Veldra
