/*
 * Opens the hub's loot tab when a container is requested and runs the window while it is shown.
 * ActivateLootViewController answers the event of lootViewModel by showing the tab;
 * LootInventoryViewController then reads the request from that model, fills both grids and sets
 * the pair of inventories for the move action. Taking everything goes from the view's event to the
 * controller, which moves the items, and the container's own update event refreshes the button.
 */
#include "framework/controllers/controller_base.h"
#include "framework/general_sounds_model.h"
#include "framework/hub/main_menu_view_model.h"
#include "framework/views/view_controller_base.h"
#include "items/inventory/player_inventory.h"
#include "items/loot/loot_models.h"
#include "items/views/item_containers.h"
#include "platform/ui/label.h"

namespace Veldra::Views {
namespace {

/// The hub's loot tab: the player's bag beside a container.
class LootInventoryView : public ClosableViewBase {
public:
    static void Describe(Schema<LootInventoryView>& schema) {
        schema.Base<ClosableViewBase>();
        schema.Field(VELDRA_MEMBER(LootInventoryView, playerInventorySlotsContainers)).Required();
        schema.Field(VELDRA_MEMBER(LootInventoryView, lootInventorySlotsContainers)).Required();
        schema.Field(VELDRA_MEMBER(LootInventoryView, takeAllButtonGO)).Required();
        schema.Field(VELDRA_MEMBER(LootInventoryView, lootObjectNameText)).Required();
        schema.Method(VELDRA_MEMBER(LootInventoryView, TakeAll));
    }

    // Only passes the press on; the controller does the moving, since it knows the container.
    void TakeAll() { OnTakeAll.Raise(); }

    Ref<ItemViewSlotsContainer> playerInventorySlotsContainers;
    Ref<BlockAddItemsInventoryGrid> lootInventorySlotsContainers;
    Ref<GameObject> takeAllButtonGO;
    Ref<Label> lootObjectNameText;
    Event<> OnTakeAll;
};

class LootInventoryViewController : public ViewControllerBase<LootInventoryView> {
    void Show() override {
        const Models::LootViewModel& request = *GameModels().lootViewModel;
        // Kept here because the model holds only the latest request, while TakeAll and ShowTakeAll
        // need the container this window was opened for.
        container = request.LootInventory();
        View().playerInventorySlotsContainers->SetInventory(&PlayerInventory());
        View().lootInventorySlotsContainers->SetInventory(container);
        // Drawn after both inventories are set, so that neither grid shows what it held the last
        // time.
        View().playerInventorySlotsContainers->Draw();
        View().lootInventorySlotsContainers->Draw();

        const LootObjectSettings* settings = request.LootObjectSettings();
        // Set on each showing, also to false, because the view may have shown a blocked container
        // before.
        View().lootInventorySlotsContainers->SetBlockDropToContainer(settings && settings->blockDropToLootInventory);
        View().lootObjectNameText->SetKey(Tables::Other, settings ? settings->lootObjectName.key : "Loot");
        GameModels().moveToOtherInventoryActionModel->SetInventories(&PlayerInventory(), container);

        Listen(View().OnClose, this, [this] { Close(); });
        Listen(View().OnTakeAll, this, &LootInventoryViewController::TakeAll);
        // Taking single items out can empty the container too, so the button follows the
        // collection and not just TakeAll.
        if (container)
            Listen(container->MainItemCollection().OnUpdate, this, &LootInventoryViewController::ShowTakeAll);
        ShowTakeAll();
    }

    // Clears the pair, so that the move action has no target left once the window is gone.
    void Hide() override { GameModels().moveToOtherInventoryActionModel->SetInventories(nullptr, nullptr); }

    /// Heard only when something reached the bag: a full bag takes nothing, and says so by its silence.
    void TakeAll() {
        if (!container) return;
        ItemCollection& loot = container->MainItemCollection();
        // The amount is compared before and after because a transfer can be partial. If 4 of 10
        // items fit, 6 remain, and 6 < 10 plays the sound; if none fit, 10 < 10 is false and it
        // stays silent.
        const int before = TotalAmount(loot);
        loot.GiveAllItems(PlayerInventory().MainItemCollection());
        if (TotalAmount(loot) < before)
            GameModels().generalSoundsModel->PlaySound(&Models::GeneralSoundsModel::Sounds::pickup);
    }

    // Counts items and not stacks, since a stack that is only partly moved leaves the number of
    // stacks unchanged.
    static int TotalAmount(const ItemCollection& collection) {
        int total = 0;
        for (const ItemStack& stack : collection.Stacks()) total += stack.amount;
        return total;
    }

    // Without a container the button is hidden, just as with an empty one.
    void ShowTakeAll() { View().takeAllButtonGO->SetActive(container && !container->MainItemCollection().IsEmpty()); }

    Ref<Inventory> container;
};

}  // namespace

VELDRA_TYPE(LootInventoryView);
VELDRA_TYPE(LootInventoryViewController);

}  // namespace Veldra::Views

namespace Veldra::Controllers {
namespace {

// The request is already stored when the event arrives, so the tab can read it as soon as it
// shows.
class ActivateLootViewController : public ControllerBase {
    void OnEnable() override {
        Listen(GameModels().lootViewModel->OnShowLootView, this,
               [] { GameModels().mainMenuViewModel->Show(MainMenuTabs::Loot); });
    }
};

}  // namespace

VELDRA_TYPE(ActivateLootViewController);

}  // namespace Veldra::Controllers
