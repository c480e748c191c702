/*
 * Shows the hotbar, moves it between the HUD and the inventory tab, and saves what its slots hold.
 * One controller decides where the strip goes, and another ties its slots to the player's
 * inventory once it is shown. The saver works apart from both, on the quick slots themselves, and
 * stores item definitions, not single items. The view model is separate again: it passes a loot
 * inventory to whoever listens.
 */
#include "items/inventory/hotbar.h"

#include "framework/controllers/controller_base.h"
#include "framework/views/view_controller_base.h"
#include "items/inventory/inventory_window.h"
#include "items/inventory/player_inventory.h"
#include "platform/inventory/quick_slots.h"
#include "platform/inventory/views/item_view_slots_container.h"
#include "platform/storage/saver.h"

namespace Veldra::Views {
namespace {

class HotbarViewController : public ViewControllerBase<HotbarView> {
    void Show() override {
        View().itemViewSlotsContainer->SetInventory(&PlayerInventory());
        View().itemViewSlotsContainer->Draw();
    }
};

}  // namespace

VELDRA_TYPE(HotbarView);
VELDRA_TYPE(HotbarViewController);

void HotbarView::Describe(Schema<HotbarView>& schema) {
    schema.Link(VELDRA_MEMBER(HotbarView, itemViewSlotsContainer)).Required();
}

}  // namespace Veldra::Views

namespace Veldra::Controllers {
namespace {

using Views::ViewConfigID;

class ActivateHotbarViewController : public ControllerBase {
    void OnEnable() override {
        // Both events lead to the same method, which looks up the tab's present state and so need
        // not know which of them was raised.
        Listen(GameViews().OnEndShow()[ViewConfigID::PlayerInventory], this, &ActivateHotbarViewController::Place);
        Listen(GameViews().OnEndHide()[ViewConfigID::PlayerInventory], this, &ActivateHotbarViewController::Place);
        // The first placing waits a frame, which gives other components enabled in this frame time
        // to start.
        StartRoutine(PlaceNextFrame());
    }

    void OnDisable() override { hotbarView.Hide(); }

    Routine PlaceNextFrame() {
        co_await NextFrame();
        Place();
    }

    void Place() {
        const auto tabs = GameViews().ActiveViews(ViewConfigID::PlayerInventory);
        // The holder stays null when no tab is open or when the view is of another type, and the
        // strip then belongs on the HUD.
        const auto* tab = tabs.empty() ? nullptr : dynamic_cast<Views::PlayerInventoryView*>(tabs.front().Get());
        hotbarView.Show(ViewConfigID::Hotbar, tab ? tab->hotbarHolder.Get() : nullptr);
    }

    Views::ShownView hotbarView;
};

}  // namespace

VELDRA_TYPE(ActivateHotbarViewController);

}  // namespace Veldra::Controllers

namespace Veldra::Models {

VELDRA_MODEL(HotbarViewModel, hotbarViewModel);

Inventory* HotbarViewModel::LootInventory() const { return lootInventory; }

// The event carries no argument and its listeners have to ask LootInventory(), so the inventory is
// stored before the event is raised.
void HotbarViewModel::ShowLootView(Inventory& inventory) {
    lootInventory = &inventory;
    OnShowLootView.Raise();
}

}  // namespace Veldra::Models

namespace Veldra {
namespace {

struct HotbarItemsData {
    // Holds the place of an empty slot, so that the entries after it keep their index. No item
    // definition may use this id, or loading would fill the empty slot with it.
    static constexpr int64_t EmptySlot = -1;

    static void Describe(Schema<HotbarItemsData>& schema) {
        schema.Field(VELDRA_MEMBER(HotbarItemsData, itemDefinationIDs));
    }

    std::vector<int64_t> itemDefinationIDs;
};

/// Keeps which sort of item lies in which hotbar slot. It comes after the inventory's saver, whose items it looks up.
class HotbarItemsSaver : public Saved<HotbarItemsData> {
public:
    static void Describe(Schema<HotbarItemsSaver>& schema) {
        schema.Base<Saved>();
        schema.Link(VELDRA_MEMBER(HotbarItemsSaver, itemHotbar)).Required();
    }

private:
    void OnRecording() override {
        // Without this, each recording would add its entries behind those of the last one.
        data.itemDefinationIDs.clear();
        for (const ItemInfo& entry : itemHotbar->Entries()) {
            data.itemDefinationIDs.push_back(entry ? entry.Definition()->ID() : Data::EmptySlot);
        }
    }

    // The position in the list is the slot. From 12, -1, 7, slot 0 gets an item of definition 12,
    // slot 1 stays empty and slot 2 gets one of definition 7. A sort the player no longer owns
    // leaves its slot unassigned.
    void OnApplied() override {
        for (int index = 0; index < std::ssize(data.itemDefinationIDs); ++index) {
            if (const ItemInfo owned = FindUnassigned(data.itemDefinationIDs[index])) itemHotbar->Assign(index, owned);
        }
    }

    /// Two axes on the hotbar come back as two, not as the same one twice.
    ItemInfo FindUnassigned(int64_t definitionID) const {
        // Read anew for each saved slot, so it includes the slots that OnApplied has just filled.
        const std::vector<ItemInfo>& assigned = itemHotbar->Entries();
        for (const auto& collection : PlayerInventory().Collections()) {
            for (const ItemStack& stack : collection->Stacks()) {
                if (stack.Definition()->ID() != definitionID) continue;
                // Compares the items themselves, not their definitions. For a saved 12, 12 and two
                // such items, slot 0 takes the first and slot 1 passes over it to the second; with
                // only one owned, slot 1 gets nothing.
                if (std::ranges::find(assigned, stack.item, &ItemInfo::item) == assigned.end()) return stack;
            }
        }
        return {};
    }

    Ref<QuickSlots> itemHotbar;
};

}  // namespace

VELDRA_TYPE(HotbarItemsSaver);

}  // namespace Veldra
