#include "platform/inventory/item_pickup.h"
#include "player/interaction/interaction_object.h"

// What the game adds to an item that lies in the world. Only content names these.
namespace Veldra {
namespace {

/// Clears away an item that nobody picks up. It counts real time, so a pause does not keep it.
class ItemObjectDestroyer : public Component {
public:
    static void Describe(Schema<ItemObjectDestroyer>& schema) {
        schema.Field("lifeTimeSec", &ItemObjectDestroyer::lifeTimeSec);
    }

private:
    void Start() override { StartRoutine(Expire()); }

    Routine Expire() {
        co_await RealSeconds(lifeTimeSec);
        Destroy(&Owner());
    }

    float lifeTimeSec = 300;
};

/// Gives the interaction cursor the icon and name of the item.
class ItemObjectItemInfoSetter : public Component {
public:
    static void Describe(Schema<ItemObjectItemInfoSetter>& schema) {
        schema.Link("itemObject", &ItemObjectItemInfoSetter::itemObject).Required();
        schema.Link("interactionObject", &ItemObjectItemInfoSetter::interactionObject).Required();
    }

private:
    void Awake() override {
        itemObject->Owner().NamedEvent(OnItemObjectChanged).Add(this, &ItemObjectItemInfoSetter::ShowItem);
    }

    void ShowItem() {
        const ItemDefinition* definition = itemObject->Info().Definition();
        const auto* nameKey = definition ? definition->Attribute<std::string>("LocName") : nullptr;
        if (!nameKey || !definition->Icon()) return;
        interactionObject->SetIcon(definition->Icon());
        interactionObject->SetNameKey(*nameKey);
    }

    Ref<ItemObject> itemObject;
    Ref<InteractionObject> interactionObject;
};

}  // namespace

VELDRA_TYPE(ItemObjectDestroyer);
VELDRA_TYPE(ItemObjectItemInfoSetter);

}  // namespace Veldra
