#include "platform/inventory/item_pickup.h"
#include "platform/storage/saver.h"

namespace Veldra {
namespace {

struct WorldObjectPositionData {
    static void Describe(Schema<WorldObjectPositionData>& schema) {
        schema.Field(VELDRA_MEMBER(WorldObjectPositionData, position));
        schema.Field(VELDRA_MEMBER(WorldObjectPositionData, rotation));
    }

    Vec3 position;
    /// Euler angles.
    Vec3 rotation;
};

class WorldObjectPositionSever : public Saved<WorldObjectPositionData> {
    void OnRecording() override {
        data.position = Position();
        // Angles that still give the rotation stay, so that an object saves exactly what it was loaded from.
        if (FromEuler(data.rotation) != Owner().Rotation()) data.rotation = ToEuler(Owner().Rotation());
    }

    void OnApplied() override {
        const bool neverPlaced = SqrLength(data.position) < 1e-10f;
        if (!neverPlaced) Owner().SetPositionAndRotation(data.position, FromEuler(data.rotation));
    }
};

/// Keeps the stack that an item object holds, with the item's own values.
class ItemObjectSever : public Saved<ItemRecord> {
public:
    static void Describe(Schema<ItemObjectSever>& schema) {
        schema.Base<Saved<ItemRecord>>();
        schema.Link(VELDRA_MEMBER(ItemObjectSever, itemObject)).Required();
    }

private:
    void OnRecording() override {
        if (itemObject->GetItem()) data = itemObject->GetItem()->Record(itemObject->Amount());
    }

    void OnApplied() override {
        if (ItemPtr item = Item::Restore(data)) itemObject->SetItem(std::move(item), data.amount);
    }

    Ref<ItemObject> itemObject;
};

}  // namespace

VELDRA_TYPE(WorldObjectPositionSever);
VELDRA_TYPE(ItemObjectSever);

}  // namespace Veldra
