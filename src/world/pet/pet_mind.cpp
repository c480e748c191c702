/*
 * Carries what happens to the pet and the player into the pet's behavior tree. Momentary things,
 * such as a death, a hit or a call for help, go as events, while lasting states are written as
 * variables. The activator turns the feeding of the tree on and off together with the creature.
 */
#include "world/pet/pet_mind.h"

#include "platform/behavior/behavior_tree.h"
#include "player/damage/target.h"
#include "world/creatures/enemy_damageable.h"
#include "world/creatures/tree_vocabulary.h"
#include "world/pet/pet_models.h"

namespace Veldra::AI {

VELDRA_TYPE(PetBehaviorTreeEvents);

void PetBehaviorTreeEvents::Describe(Schema<PetBehaviorTreeEvents>& schema) {
    schema.Link(VELDRA_MEMBER(PetBehaviorTreeEvents, petDamageable)).Required();
    schema.Link(VELDRA_MEMBER(PetBehaviorTreeEvents, behaviourTree)).Required();
}

void PetBehaviorTreeEvents::OnEnable() {
    Listen(GameModels().petHealthModel->OnDeath, this, &PetBehaviorTreeEvents::SendDeath);
    // Health changes both ways matter here: KnockedOut has to turn true at zero and false again
    // after healing.
    Listen(GameModels().petHealthModel->OnChanged, this, &PetBehaviorTreeEvents::WriteVariables);
    Listen(petDamageable->OnTakeDamage, this, &PetBehaviorTreeEvents::SendTakeDamage);
    Listen(GameModels().petStateModel->OnAggressiveModeOnChanged, this, &PetBehaviorTreeEvents::WriteVariables);
    // The listeners hear only later changes, so the present values are written once, a frame after
    // enabling.
    StartRoutine(WriteVariablesNextFrame());
}

void PetBehaviorTreeEvents::SendDeath() { behaviourTree->SendEvent(TreeEvents::Death); }

void PetBehaviorTreeEvents::SendTakeDamage(float, Target* attacker) {
    // The tree gets the attacker and not the amount; damage without an attacker sends nothing.
    if (attacker) behaviourTree->SendEvent(TreeEvents::TakeDamage, &attacker->Owner(), attacker);
}

void PetBehaviorTreeEvents::WriteVariables() {
    const Models::ModelsHolder& models = GameModels();
    // Both variables are written whichever of the two changed, so one handler serves both events.
    behaviourTree->GetVariable<bool>(TreeVariables::AggressiveOn).SetValue(models.petStateModel->AggressiveModeOn());
    behaviourTree->GetVariable<bool>(TreeVariables::KnockedOut).SetValue(models.petHealthModel->IsEmpty());
}

Routine PetBehaviorTreeEvents::WriteVariablesNextFrame() {
    co_await NextFrame();
    WriteVariables();
}

/// Passes the player's call for help on to the pet's tree.
class PlayerCallForHelp : public Component {
public:
    static void Describe(Schema<PlayerCallForHelp>& schema) {
        schema.Link(VELDRA_MEMBER(PlayerCallForHelp, behaviourTree)).Required();
        schema.Link(VELDRA_MEMBER(PlayerCallForHelp, target)).Required();
    }

protected:
    void OnEnable() override {
        Listen(GameModels().playerCallForHelpModel->OnPlayerCallForHelp, this, &PlayerCallForHelp::SendHelp);
    }

private:
    void SendHelp(Target& attacker) {
        // A call against the linked target itself is dropped, so that the tree is not set on it.
        if (target != &attacker) behaviourTree->SendEvent(TreeEvents::Help, &attacker.Owner(), &attacker);
    }

    Ref<BehaviorTree> behaviourTree;
    Ref<Target> target;
};

VELDRA_TYPE(PlayerCallForHelp);

}  // namespace Veldra::AI

namespace Veldra {

VELDRA_TYPE(PetActivator);

void PetActivator::Describe(Schema<PetActivator>& schema) {
    schema.Base<CreatureActivatorBase>();
    schema.Link(VELDRA_MEMBER(PetActivator, petBehaviorTreeEvents));
}

void PetActivator::Activate() {
    CreatureActivatorBase::Activate();
    // The link is not a required one, so an activator without it still starts the creature.
    if (petBehaviorTreeEvents) petBehaviorTreeEvents->SetEnabled(true);
    // A tree forgets its variables whenever it is stopped, so every start has to name the player again.
    if (BehaviorTree* tree = GetBehaviorTree()) {
        tree->GetVariable<Ref<GameObject>>(TreeVariables::PlayerObject).SetValue(GameModels().playerGO);
    }
}

void PetActivator::Deactivate() {
    // The reverse of the order in Activate: the feeding stops before the base stops the creature.
    if (petBehaviorTreeEvents) petBehaviorTreeEvents->SetEnabled(false);
    CreatureActivatorBase::Deactivate();
}

}  // namespace Veldra
