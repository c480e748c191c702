/*
 * Pictures the player at work with things and tools: picking up, chopping, fishing and digging out
 * a treasure. Small helpers put an item in the player's hands or an object before their eyes, and
 * the stops then play the action itself. Fishing follows the state of the mini-game and throws if
 * a bite or a result does not come, which fails that stop and leaves the others to run.
 */
#include "items/inventory/player_inventory.h"
#include "platform/inventory/character_inventory_bridge.h"
#include "platform/inventory/inventory.h"
#include "tour/tour.h"
#include "world/fishing/fishing_mini_game_model.h"
#include "world/treasure/treasure_chest.h"
#include "world/treasure/treasure_hunt_model.h"

namespace Veldra {
namespace {

// Equips the very item that AddItem returned, so it does not matter whether the player already
// owns another of the kind. The name must be a known definition, as the result of Find is used
// unchecked.
void Wield(Tour& tour, std::string_view item) {
    const ItemInfo given = PlayerInventory().MainItemCollection().AddItem(*ItemDefinition::Find(item));
    CharacterInventoryBridge::Of(given)->MoveEquip(given, true);
    tour.RunFor(1.2);
}

/// Puts a clone of the template a little way in front of the player, who looks at it.
GameObject& Confront(Tour& tour, std::string_view templateName, float height) {
    // Two units along the world's forward axis, whichever way the player is facing; it is the
    // LookAt below that brings the thing in front of them.
    const Vec3 place = GameModels().playerGO->Position() + Axis::Forward * 2.0f;
    GameObject& thing = Instantiate(Template<>::Named(templateName), place);
    tour.Step(3);
    tour.player.LookAt(place + Axis::Up * height);
    tour.RunFor(0.5);
    return thing;
}

}  // namespace

VELDRA_TOUR_STOP(Cursors) {
    tour.BootWorld();
    GameObject& bush = Confront(tour, "Berry Bush", 0.5f);
    tour.TakePicture("cursor-pickup");
    // The palm goes to the same spot, since the player has not moved, and would otherwise stand
    // inside the bush.
    Destroy(&bush);
    Confront(tour, "Palm", 1.3f);
    tour.TakePicture("tool-hint");
    Wield(tour, "Axe Stone");
    // No button is pressed: the player still faces the palm, and this time on top of Wield's 1.2
    // seconds picks the moment of the picture.
    tour.RunFor(0.45);
    tour.TakePicture("chopping");
}

VELDRA_TOUR_STOP(Fishing) {
    tour.BootWorld();
    tour.player.PlaceAt({512, 14.6f, 137});
    tour.player.LookAt({512, 13.6f, 145});
    Wield(tour, "Fishing Rod");
    tour.TakePicture("fishing-rod");
    Models::FishingMiniGameModel& game = *GameModels().fishingMiniGameModel;
    tour.ui.Hold("Attack", 0.2);
    if (!tour.RunUntil([&] { return game.State() == Models::FishingState::Biting; }))
        throw std::runtime_error("no bite");
    // Pulling makes sense only once the state is Biting, hence the wait before it.
    tour.ui.Hold("Fishing Window/Pull", 0.7);
    tour.TakePicture("fishing-game");
    if (!tour.RunUntil([] { return UiDriver::IsShown("Fishing Result"); }, 60)) throw std::runtime_error("no result");
    tour.RunFor(0.5);
    tour.TakePicture("fishing-result");
}

VELDRA_TOUR_STOP(Treasure) {
    tour.BootWorld();
    Models::TreasureHuntModel& hunt = *GameModels().treasureHuntModel;
    hunt.ActivateNewTreasureHuntSpawner();
    // A copy, so the place stays known while the digging below changes the treasure.
    const Vec3 site = hunt.TreasureObject().Position();
    // The player stands on the positive z side of the mound, so a turn of 180 makes them face back
    // towards it.
    tour.player.PlaceAt(site + Vec3(0, 0.5f, 2.6f), 180);
    tour.player.LookAt(site + Axis::Up * 0.4f);
    tour.RunFor(0.5);
    tour.TakePicture("treasure-mound");
    while (hunt.IsTreasureActive()) hunt.TreasureObject().ToolUse(site);
    tour.RunFor(2.6);
    tour.TakePicture("treasure-chest");
}

}  // namespace Veldra
