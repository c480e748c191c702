/*
 * Holds the player's attack bonuses, critical chance and armour, each as a sum of two parts that
 * are set separately. A setter replaces one part and leaves the other alone, and a change raises
 * the event of that number. The events carry no value, so listeners read the total again.
 * PlayerAttackDamageModel stands apart: it keeps no numbers and passes the question to whatever
 * calculator is bound.
 */
#pragma once

#include "framework/models/models_holder.h"

// The player's combat numbers. None is saved: equipment and talents set their parts again after a load.
namespace Veldra::Models {

enum class AttackType { Melee, Ranged, Magic };

struct CalculateDamageResult {
    float damage = 0;
    bool isCritical = false;
};

/// A number made of what equipment gives and what talents give.
class CombatBonus {
public:
    // Added up on each call, so it cannot lag behind the parts.
    float Total() const { return equipment + talents; }
    // Replaces the part and does not add to it: the caller passes the sum over all equipment.
    // Setting 3 and then 5 leaves 5.
    void SetEquipmentPart(float value) { Set(equipment, value); }
    void SetTalentPart(float value) { Set(talents, value); }

    Event<> OnChanged;

private:
    // The part must be one of the two fields below, since OnChanged speaks for their sum.
    void Set(float& part, float value);

    float equipment = 0;
    float talents = 0;
};

class PlayerAttackBonusesModel : public Component {
public:
    float MeleeAttackBonus() const { return melee.Total(); }
    float RangeAttackBonus() const { return ranged.Total(); }
    float MagicAttackBonus() const { return magic.Total(); }
    float BonusFor(AttackType attackType) const;

    void SetEquipmentMeleeAttackBonus(float value) { melee.SetEquipmentPart(value); }
    void SetEquipmentRangeAttackBonus(float value) { ranged.SetEquipmentPart(value); }
    void SetEquipmentMagicAttackBonus(float value) { magic.SetEquipmentPart(value); }
    // The PlayerAttributes setters fill the talent part.
    void SetPlayerAttributesMeleeAttackBonus(float value) { melee.SetTalentPart(value); }
    void SetPlayerAttributesRangeAttackBonus(float value) { ranged.SetTalentPart(value); }
    void SetPlayerAttributesMagicAttackBonus(float value) { magic.SetTalentPart(value); }

    Event<>& OnMeleeAttackBonusChanged() { return melee.OnChanged; }
    Event<>& OnRangeAttackBonusChanged() { return ranged.OnChanged; }
    Event<>& OnMagicAttackBonusChanged() { return magic.OnChanged; }

private:
    CombatBonus melee, ranged, magic;
};

class PlayerAttackCriticalModel : public Component {
public:
    static void Describe(Schema<PlayerAttackCriticalModel>& schema);

    /// In percent.
    float CriticalChance() const { return defualtCriticalChance + chanceBonus.Total(); }
    // Unlike the chance, this takes no bonus and has no change event.
    float CriticalMultiplier() const { return defualtCriticalMultiplier; }
    CalculateDamageResult RollForCriticalDamage(float damage) const;

    void SetEquipmentCriticalChanceBonus(float value) { chanceBonus.SetEquipmentPart(value); }
    void SetPlayerAttributesCriticalChanceBonus(float value) { chanceBonus.SetTalentPart(value); }

    Event<>& OnCriticalChanceChanged() { return chanceBonus.OnChanged; }

private:
    // With 10 from equipment and 3 from talents, the chance is 18 percent. The sum is not capped.
    float defualtCriticalChance = 5;
    float defualtCriticalMultiplier = 2;
    CombatBonus chanceBonus;
};

class PlayerArmorModel : public Component {
public:
    float Armor() const { return armor.Total(); }
    void SetEquipmentArmorBonus(float value) { armor.SetEquipmentPart(value); }
    void SetAttributArmorBonus(float value) { armor.SetTalentPart(value); }

    Event<>& OnArmorChanged() { return armor.OnChanged; }

private:
    CombatBonus armor;
};

class PlayerAttackDamageModel : public Component {
public:
    /// The damage of one hit, with the critical rolled anew. The base damage as it is while no calculator is bound.
    CalculateDamageResult CalculateDamage(float baseDamage, AttackType attackType) const;

    // The bound function decides the whole result, as this class adds no bonus and rolls no
    // critical itself.
    Delegate<CalculateDamageResult(float, AttackType)> OnCalculateDamage;
};

}  // namespace Veldra::Models
