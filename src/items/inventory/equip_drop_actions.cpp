#include "platform/inventory/character_inventory_bridge.h"
#include "platform/inventory/item_collection.h"
#include "platform/inventory/views/item_view_drop.h"

namespace Veldra {
namespace {

/// Equips the dragged item, in the slot where it belongs.
class ItemViewDropEquipAction : public ItemViewDropAction {
public:
    void Drop(const ItemViewDropHandler& drop) const override {
        if (auto* bridge = CharacterInventoryBridge::Of(drop.source.info)) bridge->MoveEquip(drop.source.info, true);
    }
};

/// An equipped item that is dragged onto another gives way to that one.
class ItemViewDropExchangeEquipAction : public ItemViewDropAction {
public:
    void Drop(const ItemViewDropHandler& drop) const override {
        CharacterInventoryBridge* bridge = CharacterInventoryBridge::Of(drop.source.info);
        if (!bridge || drop.destination.info.amount <= 0) return;
        if (bridge->IsEquipmentCollection(drop.source.info.collection)) bridge->MoveEquip(drop.destination.info, true);
    }
};

}  // namespace

VELDRA_TYPE(ItemViewDropEquipAction);
VELDRA_TYPE(ItemViewDropExchangeEquipAction);

}  // namespace Veldra
