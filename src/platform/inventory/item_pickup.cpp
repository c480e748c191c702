#include "platform/inventory/item_pickup.h"

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/inventory/inventory.h"

namespace Veldra {
namespace {

/// A little ahead of the owner, where it can be seen and does not start inside the owner's collider.
const Vec3 FeetOffset{0, 0.4f, 0.9f};

void CheckDefaultTemplate(ContentCheck& check) {
    const std::vector<const ItemDefinition*> items = check.GetContent().All<ItemDefinition>();
    const Template<ItemPickup> pickup(check.GetContent().Find<TemplateAsset>(ItemPickup::DefaultTemplate));
    if (items.empty() || pickup) return;
    check.Error(*items.front(),
                fmt::format("items need a template \"{}\" with an ItemPickup", ItemPickup::DefaultTemplate));
}

}  // namespace

VELDRA_TYPE(ItemObject);
VELDRA_TYPE(ItemPickup);
VELDRA_CONTENT_RULE(CheckDefaultTemplate);

void ItemObject::SetItem(ItemPtr item, int amount) {
    held = {std::move(item), amount};
    Owner().NamedEvent(OnItemObjectChanged).Raise();
}

void ItemPickup::Describe(Schema<ItemPickup>& schema) {
    schema.Link(VELDRA_MEMBER(ItemPickup, itemObject)).Required();
    schema.Link(VELDRA_MEMBER(ItemPickup, interactable)).Required();
    schema.Field(VELDRA_MEMBER(ItemPickup, pickupSound));
}

ItemPickup& ItemPickup::Spawn(const Template<ItemPickup>& original, const ItemInfo& info, Vec3 position) {
    ItemPickup& pickup = Instantiate(original, {position});
    pickup.itemObject->SetItem(info.item->Collection() ? info.item->Copy() : info.item, info.amount);
    return pickup;
}

void ItemPickup::DropAtFeet(const Inventory& owner, const ItemInfo& info) {
    const Vec3 position = owner.Position() + owner.Owner().Rotation() * FeetOffset;
    Spawn(Template<ItemPickup>::Named(DefaultTemplate), info, position);
}

void ItemPickup::OnEnable() { Listen(interactable->Owner().NamedEvent(OnInteract), this, &ItemPickup::HandOver); }

void ItemPickup::HandOver(InventoryInteractor& interactor) {
    const ItemInfo offered = itemObject->Info();
    // Emptied first, so that nothing the addition sets off can take the stack a second time.
    itemObject->SetAmount(0);
    const int taken = interactor.GetInventory().MainItemCollection().AddWhatFits(offered).amount;
    if (taken > 0) Engine::Get<Audio>().PlayAt(&interactor.Owner(), pickupSound);
    if (taken >= offered.amount) {
        Owner().NamedEvent(OnItemPickupTaken).Raise();
        return Destroy(&Owner());
    }

    // The item itself may be in the bag now, and its wear must not reach those left behind.
    itemObject->SetItem(offered.item->Copy(), offered.amount - taken);
}

}  // namespace Veldra
