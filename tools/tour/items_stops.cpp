/*
 * Pictures the bag, the quick slots, a loot box and the crafting tab for a player who already owns
 * a good deal. The three stops start from the same seasoned player, whose items are found again by
 * name, so the names handed out at the start and those looked for later have to agree. Part of the
 * pictures are taken in Russian, after a change of language in the running game. Besides taking
 * pictures, the inventory stop measures the layout and logs an error where an item's card hides
 * the weight carried.
 */
#include "framework/hub/main_menu_view_model.h"
#include "items/inventory/player_inventory.h"
#include "items/loot/loot_models.h"
#include "platform/inventory/character_inventory_bridge.h"
#include "platform/inventory/crafting.h"
#include "platform/inventory/quick_slots.h"
#include "platform/inventory/views/item_view_slots_container.h"
#include "platform/localization/localization.h"
#include "platform/ui/rect_transform.h"
#include "player/leveling/leveling.h"
#include "tour/tour.h"

namespace Veldra {
namespace {

using ItemList = std::initializer_list<std::pair<const char*, int>>;

// Adds to what the collection already holds. Each name must be a known definition, since the
// result of Find is used unchecked.
void Fill(ItemCollection& collection, ItemList items) {
    for (const auto& [name, amount] : items) collection.AddItem(*ItemDefinition::Find(name), amount);
}

// Looks the item up afresh at each call, so the answer reflects where the item is now, for example
// after it was equipped.
ItemInfo Owned(std::string_view name) { return PlayerInventory().GetItemInfo(*ItemDefinition::Find(name)); }

// The container has to be on the screen and hold a slot with the item; neither is checked here.
ItemViewSlot& SlotOf(std::string_view container, std::string_view item) {
    return *UiDriver::Target(container).object.GetComponent<ItemViewSlotsContainer>()->FindSlot(
        *ItemDefinition::Find(item));
}

/// A player some hours into the game.
void BootSeasoned(Tour& tour) {
    tour.BootWorld();
    GameModels().levelingModel->SetPlayerLevel(6);
    // KeepsTheWeightInSight taps six of these in the bag, so they must stay in this list and out
    // of the equipped ones below.
    Fill(PlayerInventory().MainItemCollection(), {{"Wood", 34},
                                                  {"Stone", 21},
                                                  {"Legs Iron", 1},
                                                  {"Axe Copper", 1},
                                                  {"PickaxeStone", 1},
                                                  {"Bow Wood", 1},
                                                  {"Fiber", 120},
                                                  {"Rope", 6},
                                                  {"Hide", 4},
                                                  {"Copper Ingot", 5},
                                                  {"Crystal", 2},
                                                  {"Berries", 14},
                                                  {"Meat Baked", 3},
                                                  {"Potion Health", 2},
                                                  {"Rune Fire", 1},
                                                  {"Helmet Copper", 1},
                                                  {"Chest Hide", 1},
                                                  {"Loot Box", 1},
                                                  {"Map Piece", 7}});
    // Only the pickaxe is given a durability of its own, so its slot shows a tool with some wear.
    Owned("PickaxeStone").item->SetAttribute("Durability", 28.0f);
    for (const char* name : {"Axe Copper", "Helmet Copper", "Chest Hide"}) {
        CharacterInventoryBridge::Of(Owned(name))->MoveEquip(Owned(name), true);
    }
    int slot = 0;
    // Slots fill from 0 in the order of the names: Axe Copper gets 0 and Potion Health 4. The axe
    // is already equipped by now, so Owned has to find worn items as well as those in the bag.
    for (const char* name : {"Axe Copper", "PickaxeStone", "Bow Wood", "Berries", "Potion Health"}) {
        PlayerInventory().GetComponent<QuickSlots>()->Assign(slot++, Owned(name));
    }
    tour.RunFor(1);
}

/// The card of each item in the bag, at each shape of screen, leaves the weight carried in sight: it is what the player
/// weighs when choosing to drop something.
void KeepsTheWeightInSight(Tour& tour) {
    for (const Int2 size : {Tour::Wide, Tour::Tablet, Tour::UltraWide}) {
        // The size is changed for good and not just for one picture, because the taps and the
        // rectangles below have to be measured in that layout.
        tour.Resize(size);
        for (const char* item : {"Legs Iron", "Potion Health", "Map Piece", "Meat Baked", "Rune Fire", "Crystal"}) {
            // A touch beside the card puts it away.
            tour.ui.TapAt({2, 2});
            tour.RunFor(0.1);
            // The slot is looked up for every tap, so nothing is kept from the layout of the size
            // before.
            tour.ui.Tap(SlotOf("Bag", item));
            // The card needs this moment to open and take its place before its rectangle is read.
            tour.RunFor(0.1);
            const Rect card =
                RectTransform::Of(UiDriver::Target("Inventory Tab View/Item Actions").object).ScreenRect();
            const Rect weight =
                RectTransform::Of(UiDriver::Target("Inventory Tab View/Hero/Carried").object).ScreenRect();
            // Any overlap counts. The loop goes on after an error, so one run tells of all the
            // items and sizes that fail, out of 3 sizes times 6 items, or 18 cards.
            if (card.Overlaps(weight))
                Log::Error("items: the card of {} covers the weight carried at {}x{}", item, size.x, size.y);
        }
    }
}

}  // namespace

VELDRA_TOUR_STOP(Inventory) {
    BootSeasoned(tour);
    // The notices of all that was just handed over have gone.
    tour.RunFor(4);
    // Kept for the release, so that the touch ends on the point where it began.
    const Vec2 potion = UiDriver::PointOn(SlotOf("Quick Slots", "Potion Health"));
    tour.ui.Press(potion);
    // The picture is taken while the finger is still down, to show what a long press brings up.
    tour.RunFor(1);
    tour.TakePicture("items_hotbar");
    tour.ui.Release(potion);
    tour.RunFor(3);

    tour.ui.Tap("Inventory Button");
    tour.TakePicture("items_inventory");
    // What is picked up or handed over while the bag is open is announced over it.
    PlayerInventory().MainItemCollection().AddItem(*ItemDefinition::Find("Berries"), 2);
    PlayerInventory().MainItemCollection().AddItem(*ItemDefinition::Find("Fiber"), 3);
    // Long enough for the notices to appear and short enough for them to last: the next three
    // pictures, the crafting tab included, rely on their still being there.
    tour.RunFor(0.5);
    tour.TakePicture("items_inventory_notices");
    tour.TakePicture("items_inventory_notices_tablet", Tour::Tablet);
    tour.ui.Tap("Craft Tab");
    tour.TakePicture("items_craft_notices", Tour::Tablet);
    tour.ui.Tap("Inventory Tab");
    // Changed while the bag is open, so the window has to take up the new language without being
    // opened again. The taps that follow go by object and item names, which the language does not
    // alter.
    Engine::Get<Localization>().SetSelectedLocale(*Localization::FindLocale("ru"));
    tour.TakePicture("items_inventory_tablet", Tour::Tablet);
    tour.ui.Tap(SlotOf("Bag", "Legs Iron"));
    tour.TakePicture("items_actions", Tour::Tablet);
    // Comes last, because it leaves the screen at the ultra-wide size.
    KeepsTheWeightInSight(tour);
}

VELDRA_TOUR_STOP(LootWindow) {
    BootSeasoned(tour);
    tour.RunFor(3);
    // Takes a loot object that the world already has; it must have an Inventory on the same
    // object.
    auto& settings = Tour::Find<LootObjectSettings>();
    Inventory& box = *settings.GetComponent<Inventory>();
    Fill(box.MainItemCollection(),
         {{"Leather", 3}, {"Nails", 12}, {"Sword Copper", 1}, {"Water", 2}, {"Seeds Carrot", 4}});
    GameModels().lootViewModel->ShowLootView(box, &settings);
    tour.TakePicture("items_loot");
    tour.TakePicture("items_loot_tablet", Tour::Tablet);
}

VELDRA_TOUR_STOP(Craft) {
    BootSeasoned(tour);
    tour.RunFor(3);
    // The recipe's ID opens the tab with that recipe chosen, so no tap in the list is needed.
    GameModels().mainMenuViewModel->Show(MainMenuTabs::Craft, CraftingRecipe::Find("Chest Hide")->ID());
    tour.TakePicture("items_craft");
    // The hub is closed before the language changes, so the second picture shows a tab opened in
    // Russian, at another recipe.
    GameModels().mainMenuViewModel->Hide();
    Engine::Get<Localization>().SetSelectedLocale(*Localization::FindLocale("ru"));
    GameModels().mainMenuViewModel->Show(MainMenuTabs::Craft, CraftingRecipe::Find("Bow Wood")->ID());
    tour.TakePicture("items_craft_tablet", Tour::Tablet);
}

}  // namespace Veldra
