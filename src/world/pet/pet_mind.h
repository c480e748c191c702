#pragma once

#include "world/creatures/enemy_activator.h"

namespace Veldra {
class CreatureDamageableBase;
class Target;
}  // namespace Veldra

namespace Veldra::AI {

/// Sends the pet's tree "Death" and "TakeDamage", and keeps its "AggressiveOn" and "KnockedOut" true to the models.
class PetBehaviorTreeEvents : public Component {
public:
    static void Describe(Schema<PetBehaviorTreeEvents>& schema);

protected:
    void OnEnable() override;

private:
    void SendDeath();
    void SendTakeDamage(float damage, Target* attacker);
    void WriteVariables();
    Routine WriteVariablesNextFrame();

    Ref<CreatureDamageableBase> petDamageable;
    Ref<BehaviorTree> behaviourTree;
};

}  // namespace Veldra::AI

namespace Veldra {

/// Starts the pet's mind afresh, and stops it.
class PetActivator : public CreatureActivatorBase {
public:
    static void Describe(Schema<PetActivator>& schema);

    void Activate() override;
    void Deactivate() override;

private:
    Ref<AI::PetBehaviorTreeEvents> petBehaviorTreeEvents;
};

}  // namespace Veldra
