/*
 * Puts creatures on a cleared stage and takes pictures of them standing, attacking, dying,
 * fighting and swimming. The line-up and the moves use creatures whose behaviour and navigation
 * are switched off, so the animator alone drives them; the fights use creatures left as they are
 * placed, which react to blows. Each stop prepares the stage first, because that boots the world
 * that the creatures and the player belong to.
 */
#include "driver/creature_driver.h"
#include "platform/animation/animator.h"
#include "platform/behavior/behavior_tree.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "player/damage/player_damageable.h"
#include "player/damage/target.h"
#include "tour/tour.h"

namespace Veldra {
namespace {

constexpr float FacingSouth = 180;
const Vec3 TowerCourt{820, 42, 746};

// Wildlife is cleared after the boot so that it doesn't wander into the pictures, and immunity
// keeps the player alive through the fights.
void PrepareStage(Tour& tour) {
    tour.BootWorld();
    ClearWildlife();
    PlayerDamageable::OfPlayer().SetImmunity(true);
}

// The creature must have a behaviour tree, an agent and an animator, as none is checked for. With
// the first two off it neither walks away nor changes its animation by its own decisions.
Animator& Pose(TargetID kind, Vec3 place, float heading) {
    GameObject& creature = PlaceCreature(kind, place, heading);
    creature.GetComponent<BehaviorTree>()->SetEnabled(false);
    creature.GetComponent<NavMeshAgent>()->SetEnabled(false);
    return *creature.GetComponent<Animator>();
}

// The blow carries the player's own `Target` as its source, so it counts as dealt by the player.
void Strike(GameObject& creature, float damage) {
    creature.GetComponent<Target>()->Damageable().DoDamage({damage, GameModels().playerGO->GetComponent<Target>()});
}

}  // namespace

VELDRA_TOUR_STOP(CreatureLineUp) {
    constexpr int PerRow = 8;
    PrepareStage(tour);
    for (int index = 0; const TargetID kind : WildKinds()) {
        const int row = index / PerRow;
        // Subtracting 3.5 centres a row of eight: columns run from -10.15 to 10.15 m. Odd rows are
        // shifted by 0.4 of a column, about 1.2 m, so that those behind show between those in
        // front.
        const Vec3 offset{(index % PerRow - 3.5f + row % 2 * 0.4f) * 2.9f, 0, (row - 2) * 3.6f};
        Pose(kind, TowerCourt + offset, FacingSouth - 25);
        ++index;
    }
    tour.LookFrom(TowerCourt + Vec3(0, 6.5f, -17), TowerCourt + Vec3(0, 0, -3));
    tour.RunFor(1.5);
    tour.TakePicture("creatures-line-up");
}

VELDRA_TOUR_STOP(CreatureMoves) {
    using enum TargetID;
    PrepareStage(tour);
    std::vector<Animator*> cast;
    for (const TargetID kind : {Wolf, Bear, Crocodile, CrabGiant, SkeletonArcher, GoblinMage, SkeletonWarrior}) {
        // The size is read before the new animator is added, so it is the index of this creature:
        // the first of seven stands at -6 m, the fourth at 0 and the last at 6.
        cast.push_back(&Pose(kind, TowerCourt + Vec3((std::ssize(cast) - 3) * 2.0f, 0, 2), FacingSouth - 40));
    }
    tour.LookFrom(TowerCourt + Vec3(0, 2.6f, -6), TowerCourt + Vec3(0, 0.8f, 2));
    for (const auto& [state, seconds] : {std::pair{"Attack", 0.62}, {"Death", 2}}) {
        for (Animator* animator : cast) animator->Play(state);
        // The wait picks the moment of the animation that is shown: partway through the attack,
        // and well into the death.
        tour.RunFor(seconds);
        tour.TakePicture(fmt::format("creatures-{}", state));
    }
}

VELDRA_TOUR_STOP(CreatureFight) {
    PrepareStage(tour);
    tour.player.PlaceAt(CreatureStage + Vec3(0, 0, -5));
    Strike(PlaceCreature(TargetID::Wolf, CreatureStage + Vec3(-2, 0, 1)), 25);
    Strike(PlaceCreature(TargetID::Boar, CreatureStage + Vec3(4, 0, 5)), 45);
    tour.RunFor(1.8);
    tour.player.LookAt(CreatureStage + Vec3(0, 0.5f, -1));
    tour.TakePicture("creatures-fight");

    const Vec3 lake{625, 24, 560};
    tour.player.PlaceAt(lake);
    for (const auto& [kind, aside] : {std::pair{TargetID::Crocodile, -3}, {TargetID::Wolf, 3}}) {
        PlaceCreature(kind, lake).SetPosition(lake + Vec3(aside, 0, 6));
    }
    tour.RunFor(1.5);
    tour.TakePicture("creatures-swimming");
}

/// A boar struck down in the middle of its lunge, a moment after the blow.
VELDRA_TOUR_STOP(CreatureFallsMidLunge) {
    PrepareStage(tour);
    tour.player.PlaceAt(CreatureStage);
    GameObject& boar = PlaceCreature(TargetID::Boar, CreatureStage + Vec3(3, 0, 6), -120);
    Strike(boar, 1);
    Animator& animator = *boar.GetComponent<Animator>();
    // The light blow above gives the boar cause to attack. The second one must fall during the
    // lunge, so the stop gives up if none starts within ten seconds.
    if (!tour.RunUntil([&] { return animator.CurrentState() == "Attack"; }, 10)) throw std::runtime_error("no lunge");
    tour.RunFor(0.6);
    Strike(boar, 1000);
    tour.RunFor(0.2);
    tour.LookFrom(boar.Position() + Vec3(-3.5f, 1.4f, -1), boar.Position() + Vec3(0, 0.4f, 0));
    tour.Step();
    tour.TakePicture("creature-falls-mid-lunge");
}

}  // namespace Veldra
