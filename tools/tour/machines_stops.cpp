/*
 * Sets out furniture and crafting machines around the player and pictures them by day and night,
 * then the window of one machine and the one for sleeping. The machines are given ingredients as
 * they are placed, so that they have something to work on. Positions are taken from where the
 * player stands, so the pieces must be placed before the player is moved.
 */
#include "framework/hub/main_menu_view_model.h"
#include "framework/models/models_holder.h"
#include "items/inventory/player_inventory.h"
#include "items/machines/craft_machine.h"
#include "items/machines/craft_machine_models.h"
#include "platform/terrain/terrain.h"
#include "tour/tour.h"
#include "world/day_night/day_night_cycle_model.h"

namespace Veldra {
namespace {

/// Stands a piece that far from the player, and puts some of each ingredient of its first recipe into a machine.
GameObject& StandAtWork(std::string_view name, Vec2 offset) {
    // The offset lies flat on the ground: its y goes into the world's z, so {2.2f, 6} is 2.2 along
    // x and 6 along z.
    Vec3 place = GameModels().playerGO->Position() + Vec3(offset.x, 0, offset.y);
    // The height comes from the terrain and not from the player, or pieces on a slope would float
    // or sink.
    place.y = Terrain::Active()->Field().HeightAt(place.x, place.z);
    GameObject& piece = Instantiate(Template<>::Named(name), place);
    // A piece that is not a machine is simply placed. A machine must have at least one recipe, as
    // the first is taken unchecked.
    if (auto* machine = piece.GetComponent<CraftMachine>()) {
        // Six times the recipe's need: an ingredient that takes 2 is put in as 12, enough for six
        // rounds.
        for (const ItemDefinitionAmount& ingredient : machine->Recipes().front()->Recipe().Ingredients())
            machine->IngredientsItemsCollection().AddItem(*ingredient.definition, ingredient.amount * 6);
    }
    return piece;
}

VELDRA_TOUR_STOP(Workshop) {
    tour.BootWorld();
    // Kept from before the player is moved, because the yard was laid out around this point and
    // the view is aimed by it.
    const Vec3 here = GameModels().playerGO->Position();
    // The names are looked up as templates and have to match them letter for letter.
    const std::pair<const char*, Vec2> yard[] = {{"Fire", {0, 1.5f}},
                                                 {"Campfire", {2, 3}},
                                                 {"Furnace", {0, 6}},
                                                 {"Workbanch", {-2.2f, 5}},
                                                 {"AlchemyTable", {2.2f, 6}},
                                                 {"Loom", {4.2f, 5.5f}},
                                                 {"TanningRack", {-4.4f, 5}},
                                                 {"DryingRack", {-4.2f, 2.8f}},
                                                 {"WaterCollector", {4.2f, 3}},
                                                 {"SleepingBag", {-1.3f, 2}},
                                                 {"Bad", {3, 0.8f}},
                                                 {"GardenBed", {-2.6f, 0}}};
    for (const auto& [name, offset] : yard) StandAtWork(name, offset);
    tour.RunFor(0.5);
    // The bed gets a long stretch of craft time at once, while the other machines have only the
    // few seconds run here.
    Tour::FindObject("GardenBed").GetComponent<CraftMachine>()->SkipCraftTime(450);
    tour.RunFor(3);
    // Puts the player at z -5, behind the viewpoint at -3.5 and so out of the picture.
    tour.player.PlaceAt(here + Vec3(0, 0, -5));
    tour.LookFrom(here + Vec3(0, 3, -3.5f), here + Vec3(0, 0.5f, 3));
    tour.TakePicture("workshop_day");
    // The view is left as it was, so the two pictures differ by the time of day.
    GameModels().dayNightCycleModel->SetTime(0.95f);
    tour.RunFor(0.5);
    tour.TakePicture("workshop_night");
}

VELDRA_TOUR_STOP(MachineWindow) {
    tour.BootWorld();
    // Kept as a reference, because the same campfire is opened again later with more of its work
    // done.
    CraftMachine& campfire = *StandAtWork("Campfire", {0, 2}).GetComponent<CraftMachine>();
    for (const char* name : {"Wood", "Meat", "Fish Carp", "Pumpkin"})
        PlayerInventory().MainItemCollection().AddItem(*ItemDefinition::Find(name), 7);
    tour.RunFor(8);
    GameModels().craftMachineViewModel->ShowCraftMachineView(campfire);
    tour.TakePicture("machine_window");
    tour.ui.Tap("Heading/Recipes");
    tour.TakePicture("machine_recipes");
    // The machine's window is closed through the main menu's model. It is opened anew below, after
    // the change of language and the skipped time.
    GameModels().mainMenuViewModel->Hide();

    Engine::Get<Localization>().SetSelectedLocale(*Localization::FindLocale("ru"));
    campfire.SkipCraftTime(220);
    GameModels().craftMachineViewModel->ShowCraftMachineView(campfire);
    tour.RunFor(0.2);
    tour.TakePicture("machine_window_tablet", Tour::Tablet);
}

VELDRA_TOUR_STOP(Sleep) {
    tour.BootWorld();
    // The cursor tapped below belongs to what the player looks at, so the bed has to be in view
    // for a moment first.
    tour.player.LookAt(StandAtWork("Bad", {0, 2.5f}).Position() + Axis::Up * 0.4f);
    tour.RunFor(0.5);
    tour.ui.Tap("Interact Cursor");
    tour.TakePicture("sleep_window");
}

}  // namespace
}  // namespace Veldra
