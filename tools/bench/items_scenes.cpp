/*
 * Fills the bag, opens the inventory tab and wheels its list before each frame, so that the
 * measured frames have the list moving.
 */
#include "bench/bench.h"
#include "framework/hub/main_menu_view_model.h"
#include "items/inventory/inventory_window.h"
#include "items/inventory/player_inventory.h"
#include "platform/ui/controls/scroll_view.h"

namespace Veldra {

/// A bag of 200 stacks that scrolls up and down without rest.
VELDRA_BENCH_SCENE(inventory) {
    constexpr int Stacks = 200, FramesEachWay = 120;
    constexpr float NotchesPerFrame = 0.25f;
    PlayerInventory().MainItemCollection().AddItem(*ItemDefinition::Find("Knife Stone"), Stacks);
    GameModels().mainMenuViewModel->Show(MainMenuTabs::Inventory);
    bench.beforeEachFrame = [list = Bench::Find<Views::PlayerInventoryView>().inventoryScrollbar] {
        // Frames 0 to 119 scroll by -0.25 and 120 to 239 by +0.25: 30 notches each way.
        list->ScrollByWheel(Time::Frame() / FramesEachWay % 2 == 0 ? -NotchesPerFrame : NotchesPerFrame);
    };
}

}  // namespace Veldra
