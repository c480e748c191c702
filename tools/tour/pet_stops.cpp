/*
 * Pictures the pet badger beside the player, its window, and a fight with a boar. The pet's quest
 * is completed before it is spawned, and the wildlife is cleared first so that no other creature
 * takes part.
 */
#include "driver/creature_driver.h"
#include "player/damage/player_damageable.h"
#include "player/damage/target.h"
#include "quests/storyline/main_quests_model.h"
#include "tour/tour.h"
#include "world/pet/pet_models.h"

namespace Veldra {

VELDRA_TOUR_STOP(Badger) {
    tour.BootWorld();
    ClearWildlife();
    Models::PetStateModel& pet = *GameModels().petStateModel;
    GameModels().mainQuestsModel->SetQuestIsComplete(pet.PetQuestId(), true);
    tour.player.PlaceAt(CreatureStage);
    pet.SpawnAtPosition(CreatureStage + Vec3(0.4f, 0, 1.9f));
    tour.RunFor(1.5);
    const GameObject& badger = tour.FindObject("Badger");
    tour.player.LookAt(badger.Position() + Axis::Up * 0.3f);
    tour.RunFor(0.3);
    tour.TakePicture("pet");

    tour.ui.Tap("Interact Cursor");
    tour.TakePicture("pet-window");
    tour.ui.Tap("Hub/Close");

    GameObject& boar = PlaceCreature(TargetID::Boar, CreatureStage + Vec3(3, 0, 4));
    // One point of damage that names the boar as its source: this makes it the player's attacker
    // before the fight is pictured.
    PlayerDamageable::OfPlayer().DoDamage({1, boar.GetComponent<Target>()});
    tour.RunFor(3.5);
    // Aims halfway between the two, to have both in view.
    tour.player.LookAt((boar.Position() + badger.Position()) / 2.0f + Axis::Up * 0.5f);
    tour.TakePicture("pet-fight");
}

}  // namespace Veldra
