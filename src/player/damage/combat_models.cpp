/*
 * Registers the player's combat models and holds the steps that need more than a sum: picking a
 * bonus by attack type, rolling for a critical and calling the bound damage calculator.
 */
#include "player/damage/combat_models.h"

namespace Veldra::Models {

VELDRA_MODEL(PlayerAttackBonusesModel, playerAttackBonusesModel);
VELDRA_MODEL(PlayerAttackCriticalModel, playerAttackCriticalModel);
VELDRA_MODEL(PlayerArmorModel, playerArmorModel);
VELDRA_MODEL(PlayerAttackDamageModel, playerAttackDamageModel);

// Listeners hear nothing when a part is set to the value it already has.
void CombatBonus::Set(float& part, float value) { SetAndRaiseIfChanged(part, value, OnChanged); }

float PlayerAttackBonusesModel::BonusFor(AttackType attackType) const {
    switch (attackType) {
        case AttackType::Melee: return MeleeAttackBonus();
        case AttackType::Ranged: return RangeAttackBonus();
        case AttackType::Magic: return MagicAttackBonus();
    }
    return 0;
}

void PlayerAttackCriticalModel::Describe(Schema<PlayerAttackCriticalModel>& schema) {
    schema.Field(VELDRA_MEMBER(PlayerAttackCriticalModel, defualtCriticalChance));
    schema.Field(VELDRA_MEMBER(PlayerAttackCriticalModel, defualtCriticalMultiplier));
}

CalculateDamageResult PlayerAttackCriticalModel::RollForCriticalDamage(float damage) const {
    // A chance of 5 succeeds about once in 20 rolls, and 100 or more always does. With multiplier
    // 2, a critical turns 20 damage into 40.
    const bool isCritical = Random().Range(0.0f, 100.0f) <= CriticalChance();
    return {isCritical ? damage * CriticalMultiplier() : damage, isCritical};
}

CalculateDamageResult PlayerAttackDamageModel::CalculateDamage(float baseDamage, AttackType attackType) const {
    return OnCalculateDamage ? OnCalculateDamage(baseDamage, attackType) : CalculateDamageResult{baseDamage};
}

}  // namespace Veldra::Models
