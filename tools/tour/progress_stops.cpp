/*
 * Pictures a player being hit, the talents window and the player's death, in one world. The fatal
 * blow comes last, as the steps before it need a living player.
 */
#include "player/damage/player_damageable.h"
#include "player/damage/target.h"
#include "player/leveling/leveling.h"
#include "player/vitals/vitals.h"
#include "tour/tour.h"

namespace Veldra {

VELDRA_TOUR_STOP(TalentsAndDeath) {
    tour.BootWorld();
    GameModels().levelingModel->AddExperience(5400);
    GameModels().playerFoodModel->SetFood(12);
    GameModels().playerWaterModel->SetWater(64);

    GameObject& attacker = GameObject::Create("Attacker");
    // In the player's own space, so the blow comes from the same side whichever way they face.
    attacker.SetPosition(GameModels().playerGO->TransformPoint({4, 0, 2}));
    tour.RunFor(0.4);
    // Names a source, unlike the fatal blow below.
    PlayerDamageable::OfPlayer().DoDamage({.damage = 35, .fromTarget = &attacker.AddComponent<TargetPlayer>()});
    tour.RunFor(0.1);
    tour.TakePicture("player-hit");

    tour.RunFor(1);
    tour.ui.Tap("Talents Button");
    tour.ui.Tap("Talents Window/Learn");
    tour.TakePicture("talents", Tour::Tablet);
    tour.ui.Tap("Hub/Close");

    PlayerDamageable::OfPlayer().DoDamage({.damage = 500});
    tour.RunFor(1);
    tour.TakePicture("death");
}

}  // namespace Veldra
