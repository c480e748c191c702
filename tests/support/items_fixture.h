#pragma once

#include "framework/models/models_holder.h"
#include "framework/popups/quantity_picker.h"
#include "items/inventory/player_inventory.h"
#include "items/loot/loot_models.h"
#include "platform/inventory/item_pickup.h"
#include "platform/inventory/views/inventory_grid.h"
#include "support/engine_test.h"

namespace Veldra {

/// The shipped game, with the consume cooldown of the first second behind it.
class ItemsFixture : public EngineTest {
protected:
    void SetUp() override {
        BootWorld();
        RunFor(1.1);
    }

    static const ItemDefinition& Def(std::string_view name) { return *ItemDefinition::Find(name); }
    static ItemCollection& Bag() { return PlayerInventory().MainItemCollection(); }
    static int InBag(std::string_view name) { return Bag().GetItemAmount(Def(name)); }
    static ItemPtr Give(std::string_view name, int amount = 1) { return Bag().AddItem(Def(name), amount).item; }
    static std::string HeldName() { return PlayerWeapon()->Name(); }
    static std::vector<ItemPickup*> Pickups() { return Engine::Get<Scenes>().FindComponents<ItemPickup>(); }

    static ItemViewSlotsContainer& Container(std::string_view path) {
        return *UiDriver::Target(path).object.GetComponent<ItemViewSlotsContainer>();
    }
    static ItemViewSlot& SlotOf(std::string_view path, std::string_view item) {
        return *Ref<ItemViewSlot>(Container(path).FindSlot(Def(item)));
    }
    static ItemViewSlot& QuickSlot(int index) { return *Container("Quick Slots").Slots().at(index); }

    /// Taps the item, then the button with that caption on the panel that opens.
    void Choose(ItemViewSlot& slot, std::string_view caption) {
        ui.Tap(slot);
        for (GameObject* button : UiDriver::Target("Actions").object.Children()) {
            if (button->ActiveSelf() && ui.TextOf(*button) == caption) return ui.Tap(*button);
        }
        FAIL() << "no action " << caption;
    }

    /// Answers the open amount picker.
    void PickAmount(int amount) {
        Find<Views::QuantityPickerPopupView>().Slider().SetValue(static_cast<float>(amount));
        Find<Views::QuantityPickerPopupView>().OkButton();
        Step();
    }

    /// Opens the bag, chooses an action for the item, and closes the bag.
    void ChooseInBag(std::string_view item, std::string_view caption) {
        ui.Tap("Inventory Button");
        Choose(SlotOf("Bag", item), caption);
        if (!ui.IsShown("Hub")) return;
        ui.Tap("Hub/Close");
    }

    /// Gives the item, and takes it in hand through the bag.
    ItemPtr Wield(std::string_view item) {
        ItemPtr given = Give(item);
        ChooseInBag(item, "Equip");
        RunFor(1.2);
        return given;
    }

    /// The nearest active object of that name.
    static GameObject& Nearest(std::string_view name) {
        GameObject* nearest = nullptr;
        const auto distance = [](const GameObject* object) {
            return Distance(object->Position(), GameModels().playerGO->Position());
        };
        for (const Component* component : Engine::Get<Scenes>().FindComponents<Component>()) {
            GameObject* object = &component->Owner();
            if (object->Name() == name && (!nearest || distance(object) < distance(nearest))) nearest = object;
        }
        return *Ref(nearest);
    }

    /// Walks up to a thing and looks at it, `height` above its foot.
    void Approach(const GameObject& thing, float height, float within = 1.7f) {
        player.WalkTo(thing.Position(), within);
        player.LookAt(thing.Position() + Axis::Up * height);
        RunFor(0.3);
    }
};

}  // namespace Veldra
