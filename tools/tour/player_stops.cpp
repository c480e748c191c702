/*
 * Pictures the on-screen controls on land and in the water, and then each kind of held item at
 * rest and in use. The items share one world and are equipped in turn, so each round has to finish
 * its use before the next begins.
 */
#include "platform/character/character_items.h"
#include "platform/input/input.h"
#include "platform/inventory/item_definition.h"
#include "tour/tour.h"

namespace Veldra {

VELDRA_TOUR_STOP(Controls) {
    tour.BootWorld();
    tour.RunFor(1);
    tour.TakePicture("controls");
    tour.TakePicture("controls_4_3", Tour::Tablet);
    tour.TakePicture("controls_21_9", Tour::UltraWide);
    tour.player.PlaceAt({464, 10, 25});
    tour.RunFor(1);
    tour.TakePicture("controls-swimming");
}

VELDRA_TOUR_STOP(HeldItems) {
    // One row for each item; the seconds say how far into its use the second picture is taken,
    // since the motions differ in length.
    struct Pose {
        const char* item;
        const char* picture;
        double secondsToUse;
    };
    const Pose poses[] = {{"Fist", "fist", 0.2},         {"Axe Stone", "axe", 0.35}, {"PickaxeIron", "pickaxe", 0.2},
                          {"Sword Iron", "sword", 0.28}, {"Bow Wood", "bow", 0.7},   {"Rune Fire", "rune", 0.55},
                          {"Spear", "spear", 0.35},      {"Fishing Rod", "rod", 0.5}};
    tour.BootWorld();
    for (const Pose& pose : poses) {
        // The template's name is made from the item's: "Spear" needs one called "Held Spear".
        const auto held = Template<CharacterItem>::Named(fmt::format("Held {}", pose.item));
        tour.Find<CharacterItems>().Equip(held, ItemDefinition::Find(pose.item));
        tour.RunFor(2);
        tour.TakePicture(fmt::format("held-{}", pose.picture));
        // The key stays down through the picture and must be let go afterwards, or the next item
        // would come up already in use.
        Engine::Get<Input>().FeedKey(Key::F, true);
        tour.RunFor(pose.secondsToUse);
        tour.TakePicture(fmt::format("held-{}-in-use", pose.picture));
        Engine::Get<Input>().FeedKey(Key::F, false);
        tour.RunFor(1);
    }
}

}  // namespace Veldra
