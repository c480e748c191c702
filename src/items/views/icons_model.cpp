/*
 * Looks up the icon of an equipment bonus in a map that is filled through the schema.
 */
#include "items/views/icons_model.h"

#include "framework/models/models_holder.h"
#include "platform/ui/sprite.h"

namespace Veldra::Models {

VELDRA_MODEL(IconsModel, iconsModel);

void IconsModel::Describe(Schema<IconsModel>& schema) {
    schema.Field(VELDRA_MEMBER(IconsModel, equipmentAttributeIconsDictionary));
}

const Sprite* IconsModel::GetEquipmentAttributeIcon(EquipmentAttributeType attributeType) const {
    // A missing entry and an entry that holds null look the same to the caller.
    const auto* icon = FindIn(equipmentAttributeIconsDictionary, attributeType);
    return icon ? *icon : nullptr;
}

}  // namespace Veldra::Models
