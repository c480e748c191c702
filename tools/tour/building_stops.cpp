/*
 * Builds pieces through `BuildingDriver` in a freshly booted world and takes pictures of the build
 * window, a floor on grass and a furnished hut. Each stop boots its own world, so none relies on
 * what another has built. Within a stop the order counts: pieces are placed relative to where the
 * player stands, and the player and camera are moved afterwards to frame the picture.
 */
#include "driver/building_driver.h"
#include "framework/models/models_holder.h"
#include "items/building/building_parts.h"
#include "items/inventory/player_inventory.h"
#include "platform/building/piece.h"
#include "platform/inventory/inventory.h"
#include "platform/terrain/terrain.h"
#include "tour/tour.h"
#include "world/day_night/day_night_cycle_model.h"

namespace Veldra {
namespace {

Vec3 Feet() { return GameModels().playerGO->Position(); }

VELDRA_TOUR_STOP(BuildWindow) {
    tour.BootWorld();
    BuildingDriver builder(tour);
    PlayerInventory().MainItemCollection().AddItem(*ItemDefinition::Find("Wood"), 20);
    const PieceBehaviour& foundation = builder.Build("Foundation", Feet() + Vec3(0, 0, 4));
    builder.Choose("Wall");
    tour.player.LookAt(foundation.Position() + Vec3(0, 1.3f, 1.5f));
    tour.RunFor(4);
    tour.TakePicture("build_placing");
    // Turning to the other side, away from the foundation, gives the wall that is still chosen a
    // spot for the second picture.
    tour.player.LookAt(Feet() + Vec3(-4, 0, -1));
    tour.TakePicture("build_refused");

    tour.ui.Tap("Chosen/Back");
    // The foundation is damaged before the player walks up and looks at it, so that the last
    // picture has something to repair.
    foundation.GetComponent<BuildingHealth>()->SetHealth(60);
    tour.player.PlaceAt(foundation.Position() + Vec3(0, 0, -1.2f));
    tour.player.LookAt(foundation.Position());
    tour.RunFor(0.3);
    tour.TakePicture("build_list_and_repair", Tour::Tablet);
}

/// A floor laid low on a meadow, where the grass must stay beneath the boards.
VELDRA_TOUR_STOP(FloorOnAMeadow) {
    tour.BootWorld();
    BuildingDriver builder(tour);
    const Vec3 meadow = Terrain::Active()->GroundAt({472, 0, 133});
    tour.player.PlaceAt(meadow);
    const Vec3 floor = builder.Build("Foundation", meadow + Vec3(0, 0, 4)).Position();
    builder.CloseWindow();
    // The player is moved well behind the camera, which stands 2.6 m from the floor, so as not to
    // block the view.
    tour.player.PlaceAt(meadow - Vec3(0, 0, 6));
    tour.LookFrom(floor + Vec3(0, 2.2f, -2.6f), floor);
    tour.RunFor(0.5);
    tour.TakePicture("build_floor_on_grass");
}

VELDRA_TOUR_STOP(Home) {
    tour.BootWorld();
    BuildingDriver builder(tour);
    const Vec3 hut = builder.BuildHut().Position();
    for (const auto& [item, across] : {std::pair("Torch", -1.6f), {"Torch", 1.6f}, {"Fire", 3.5f}, {"Barrel", -3}}) {
        // Each piece is built 2.8 m ahead of the player, who stands 7 m in front of the hut. The
        // first torch is thus asked for at 1.6 m to the left and 4.2 m in front of it.
        tour.player.PlaceAt(hut + Vec3(across, 0, -7));
        tour.RunFor(0.5);
        builder.Build(item, Feet() + Vec3(0, 0, 2.8f));
    }
    builder.CloseWindow();
    // Away from the last piece, whose cursor would otherwise be in the pictures.
    tour.player.LookAt(Feet() + Vec3(0, 2, -5));
    tour.RunFor(4);
    tour.LookFrom(hut + Vec3(5, 2, -11), hut + Vec3(1, 2.4f, 0));
    tour.TakePicture("home_day");
    // The camera isn't moved between the two pictures, so they differ in the time of day alone.
    // The half second lets frames run at the new time.
    GameModels().dayNightCycleModel->SetTime(0.95f);
    tour.RunFor(0.5);
    tour.TakePicture("home_night");
}

}  // namespace
}  // namespace Veldra
