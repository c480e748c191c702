#pragma once

#include <map>

#include "platform/scene/component.h"
#include "player/equipment/equipment_attributes.h"

namespace Veldra {
class Sprite;
}

namespace Veldra::Models {

/// The icon of each kind of equipment bonus.
class IconsModel : public Component {
public:
    static void Describe(Schema<IconsModel>& schema);

    /// None for a type without an entry.
    const Sprite* GetEquipmentAttributeIcon(EquipmentAttributeType attributeType) const;

private:
    std::map<EquipmentAttributeType, const Sprite*> equipmentAttributeIconsDictionary;
};

}  // namespace Veldra::Models
