#pragma once

#include "framework/models/models_holder.h"

namespace Veldra {
class ItemDefinition;
}

namespace Veldra::Models {

/// Where every use of a held item is reported, to wear it.
class EquipmentDamageModel : public Component {
public:
    static void Describe(Schema<EquipmentDamageModel>& schema);

    /// The durability lost by a use, and by armour in a hit.
    float EquipmentDamage() const { return equipmentDamage; }
    void FPItemUsed(const ItemDefinition* item) { OnFPItemUsed.Raise(item); }

    Event<const ItemDefinition*> OnFPItemUsed;

private:
    float equipmentDamage = 0;
};

}  // namespace Veldra::Models
