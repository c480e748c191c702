/*
 * Describes how an item's equipment bonuses are read from content and chooses the label key of
 * each.
 */
#include "player/equipment/equipment_attributes.h"

#include "platform/inventory/item_attribute.h"

namespace Veldra {
namespace {

class EquipmentAttributesAttribute : public ItemAttributeOf<EquipmentAttributes> {};

}  // namespace

VELDRA_TYPE(EquipmentAttributesAttribute);

void EquipmentAttribute::Describe(Schema<EquipmentAttribute>& schema) {
    schema.Field(VELDRA_MEMBER(EquipmentAttribute, attributeType)).Required();
    schema.Field(VELDRA_MEMBER(EquipmentAttribute, name));
    schema.Field(VELDRA_MEMBER(EquipmentAttribute, value)).Required();
}

std::string EquipmentAttribute::NameKey() const {
    // An empty name falls back to a key built from the type. A name from content is returned
    // unchanged, without the prefix.
    return name.empty() ? fmt::format("Key_Bonus_{}", attributeType) : name;
}

}  // namespace Veldra
