/*
 * Travels into each dungeon and photographs its rooms, doors and inhabitants. A stop first brings
 * the story to the chapter its scene needs, then travels, then stands the player before named
 * objects and takes a picture of each. Where the world has to start with a chapter already set,
 * the models are changed first and the world is restarted before travelling.
 */
#include "driver/dungeon_driver.h"
#include "framework/tutorial_model.h"
#include "player/damage/player_damageable.h"
#include "quests/storyline/main_quests_model.h"
#include "tour/tour.h"
#include "world/creatures/enemies_spawner.h"
#include "world/creatures/enemy_health.h"
#include "world/puzzles/puzzle_switches.h"

namespace Veldra {
namespace {

// Immunity is granted after the boot, as it belongs to the player of the booted world, and before
// the journey, so nothing in the dungeon can end the tour.
void Enter(Tour& tour, WorldScene scene) {
    tour.BootWorld();
    PlayerDamageable::OfPlayer().SetImmunity(true);
    TravelTo(tour, scene);
}

// The short run lets the game catch up with the new position before the picture is taken.
void Show(Tour& tour, std::string_view picture, std::string_view path, float distance, float height = 2) {
    StandBefore(tour, path, distance, height);
    tour.RunFor(0.3);
    tour.TakePicture(picture);
}

}  // namespace

VELDRA_TOUR_STOP(DungeonDoors) {
    Enter(tour, MineScene);
    TravelTo(tour, IslandScene, "Mine");
    Show(tour, "dungeon-countdown", "Mine Door", 2.6f);
    Show(tour, "dungeon-sealed", "Sealed Door", 2.8f);
    // The charge and the crystal have their places only while the story is at those steps.
    GameModels().TutorialModel->SetIsTutorialComplete(true);
    GameModels().mainQuestsModel->SetActiveChapterID(5);
    GameModels().mainQuestsModel->SetQuestActiveStepIndex(501, 1);
    Show(tour, "dungeon-rockfall", "Rockfall", 4, 1.6f);
    // The story moves on only once the rockfall has been photographed, since the rockfall and the
    // magic wall are shown at different steps of the same quest.
    GameModels().mainQuestsModel->SetQuestActiveStepIndex(501, 2);
    Show(tour, "dungeon-magic-wall", "Magic Wall", 9, 3);
}

VELDRA_TOUR_STOP(DungeonMine) {
    Enter(tour, MineScene);
    tour.TakePicture("mine-adit");
    Show(tour, "mine-ore-cave", "Mill Lever", 10);
    Show(tour, "mine-mill", "Powder Mill", 3.8f, 1.3f);
}

VELDRA_TOUR_STOP(DungeonTemple) {
    Enter(tour, TempleScene);
    Tour::Find<PuzzleSwitch>("Rune 1").Switch();
    Show(tour, "temple-suns", "Room Of Suns", 4);
    Show(tour, "temple-signs", "Room Of Signs", 4);
    Show(tour, "temple-target", "Archers' Hall", 6);
    Show(tour, "temple-sanctum", "Sanctum", 4);
}

VELDRA_TOUR_STOP(DungeonHall) {
    // The chief wakes only in the chapter that sends the player to him.
    tour.BootWorld();
    GameModels().TutorialModel->SetIsTutorialComplete(true);
    GameModels().mainQuestsModel->SetActiveChapterID(4);
    // The restart comes after the chapter is set, so that the world starts up with the story
    // already there.
    tour.RestartWorld();
    Enter(tour, HallScene);
    StandBefore(tour, "Tomb Hall", 11.5f);
    // The waits in this stop follow one scene as it unfolds. Counting the run inside `Show`, its
    // pictures come roughly 1.5, 3.8 and 5.1 seconds after the player first stands there, so
    // changing one wait shifts all the later ones.
    tour.RunFor(1.5);
    tour.TakePicture("hall-tomb");
    tour.RunFor(2);
    Show(tour, "hall-burst", "Tomb Hall", 6);
    tour.RunFor(1.3);
    tour.TakePicture("hall-orc");
    Show(tour, "hall-vault", "Vault", 3, 1.6f);
}

VELDRA_TOUR_STOP(DungeonTower) {
    Enter(tour, TowerScene);
    tour.TakePicture("tower-ground-floor");
    Show(tour, "tower-study", "Guard Room", 4);
    Show(tour, "tower-library", "Library", 2);
    Show(tour, "tower-lift", "Lift", 1.2f, 1);
    Show(tour, "tower-warden", "Warden", -8);
    auto& health = *Ref(Tour::Find<EnemiesSpawner>("Warden").SpawnedEnemy()->GetComponent<EnemyHealth>());
    // Taken as a share of full health, so it holds whatever the total is: 1000 would become 700.
    // The two seconds that follow give the warden time to respond.
    health.SetHealth(health.FullHealth() * 0.7f);
    tour.RunFor(2);
    tour.TakePicture("tower-bubble");
}

VELDRA_TOUR_STOP(DungeonTowerAfterTheStorm) {
    // `Enter` isn't used here, because the chapter and the restart have to come between the boot
    // and the journey. Immunity is granted after the restart for the same reason.
    tour.BootWorld();
    GameModels().TutorialModel->SetIsTutorialComplete(true);
    GameModels().mainQuestsModel->SetActiveChapterID(5);
    tour.RestartWorld();
    PlayerDamageable::OfPlayer().SetImmunity(true);
    TravelTo(tour, TowerScene);
    // The warden is brought down and the quest marked complete before the player is moved to the
    // way down, so the picture shows the tower after both.
    Ref(Tour::Find<EnemiesSpawner>("Warden").SpawnedEnemy()->GetComponent<EnemyHealth>())->SetHealth(0);
    GameModels().mainQuestsModel->SetQuestIsComplete(504, true);
    const GameObject& wayDown = tour.FindObject("Way Down");
    tour.player.PlaceAt(wayDown.Position() + Vec3(2.5f, 0, -3.5f));
    tour.player.LookAt(wayDown.Position());
    tour.RunFor(0.5);
    tour.TakePicture("tower-way-down");
}

}  // namespace Veldra
