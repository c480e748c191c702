#pragma once

#include "framework/models/models_holder.h"
#include "player/damage/damage.h"

namespace Veldra::Models {

/// The one armour rule: armour comes off the damage, but every hit still hurts a little.
class ArmorModel : public Component {
public:
    static void Describe(Schema<ArmorModel>& schema) { schema.Field(VELDRA_MEMBER(ArmorModel, minDamage)); }

    float CalculateDamage(float damage, float armor) const { return std::max(minDamage, damage - armor); }
    /// What a hit costs a receiver with that armour.
    float DamageTaken(const DamageInfo& info, float armor) const {
        return info.ignorArmor ? info.damage : CalculateDamage(info.damage, armor);
    }

private:
    float minDamage = 5;
};

}  // namespace Veldra::Models
