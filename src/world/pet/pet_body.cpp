/*
 * Ties the parts of the pet's body to the pet's models. The target, the damage taker, the swimming
 * and the health bar all reach the same health model, so no part keeps a health of its own. Armor
 * and attack are copies taken from the current level, on enabling and again at each level change.
 */
#include "player/damage/armor_model.h"
#include "player/damage/target.h"
#include "world/creatures/enemy_attacks.h"
#include "world/creatures/enemy_damageable.h"
#include "world/creatures/health_bar.h"
#include "world/creatures/swim_controller.h"
#include "world/pet/pet_models.h"

// A creature's body whose health and strength are those of the pet's models.
namespace Veldra {
namespace {

Models::PetHealthModel& PetHealth() { return *GameModels().petHealthModel; }
Models::PetLevelingModel& PetLeveling() { return *GameModels().petLevelingModel; }

}  // namespace

class TargetPet : public Target {
public:
    TargetPet() {
        targetID = TargetID::Badger;
        // Sharing the player's group keeps the pet out of the spawn controller's search for
        // enemies near it.
        groupID = GroupID::Player;
    }

    IHealth& Health() const override { return PetHealth(); }
};

/// Takes the hits on the pet. The player's own do no harm.
class PetDamageable : public CreatureDamageableBase {
public:
    void DoDamage(const DamageInfo& info) override {
        if (PetHealth().IsEmpty()) return;
        const bool isFromPlayer = info.fromTarget && info.fromTarget->GetTargetID() == TargetID::Player;
        // A hit by the player still goes through Wound with its source, only with damage 0. A hit
        // without a source counts as not the player's and does its damage.
        Wound(PetHealth(), isFromPlayer ? 0 : GameModels().armorModel->DamageTaken(info, Armor()), info.fromTarget);
    }

protected:
    void OnEnable() override {
        CreatureDamageableBase::OnEnable();
        Listen(PetHealth().OnChanged, this, &PetDamageable::UpdateHitBoxes);
        Listen(PetLeveling().OnLevelChanged, this, &PetDamageable::UpdateArmor);
        // The events tell only of later changes, so the present health and level are applied once
        // by hand.
        UpdateHitBoxes();
        UpdateArmor();
    }

private:
    // Runs at every health change, so the hit boxes go off when health runs out and come back once
    // it is refilled.
    void UpdateHitBoxes() { SetMediatorsActive(!PetHealth().IsEmpty()); }
    void UpdateArmor() { SetArmor(PetLeveling().CurrentLevelInfo().armor); }
};

/// A bite as strong as the pet's level.
class PetMeleeAttack : public EnemyMeleeAttack {
protected:
    void OnEnable() override {
        Listen(PetLeveling().OnLevelChanged, this, &PetMeleeAttack::UpdateAttack);
        UpdateAttack();
    }

private:
    void UpdateAttack() { attack = PetLeveling().CurrentLevelInfo().attack; }
};

class PetSwimController : public SwimControllerBase {
    IHealth& WatchedHealth() const override { return PetHealth(); }
};

VELDRA_TYPE(TargetPet);
VELDRA_TYPE(PetDamageable);
VELDRA_TYPE(PetMeleeAttack);
VELDRA_TYPE(PetSwimController);

}  // namespace Veldra

namespace Veldra::Views {

class PetHealthViewController : public HealthViewControllerBase {
    IHealth& WatchedHealth() const override { return PetHealth(); }
};

VELDRA_TYPE(PetHealthViewController);

}  // namespace Veldra::Views
