#pragma once

#include <string>
#include <vector>

#include "platform/content/codecs.h"

namespace Veldra {

enum class EquipmentAttributeType {
    Health,
    Mana,
    Water,
    Food,
    Armor,
    MeleeAttack,
    RangeAttack,
    MagicAttack,
    CritChance,
    Stamina
};

/// One bonus that an item gives while it is equipped.
struct EquipmentAttribute {
    static void Describe(Schema<EquipmentAttribute>& schema);

    /// The key of its label in "Other Table": `name`, or the usual one for its type.
    std::string NameKey() const;

    EquipmentAttributeType attributeType = EquipmentAttributeType::Health;
    std::string name;
    float value = 0;
};

/// The value of the item attribute "EquipmentAttributes".
using EquipmentAttributes = std::vector<EquipmentAttribute>;

}  // namespace Veldra
