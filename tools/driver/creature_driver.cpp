/*
 * Places, finds, fights and loots creatures for a driven player. Attackers and NearestHaunt pick
 * from what the scene holds, Hunt swings at one creature until it is dead or the swings run out,
 * and LootRemains walks up to a body and empties it through the interface. IsDead decides who
 * still counts, and MiddleOf gives the point to aim at. Distances are taken from the player in
 * GameModels, who must exist before these are called.
 */
#include "driver/creature_driver.h"

#include "driver/game_driver.h"
#include "framework/models/models_holder.h"
#include "platform/behavior/behavior_tree.h"
#include "platform/core/date_time.h"
#include "platform/inventory/inventory.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/terrain/terrain.h"
#include "player/damage/target.h"
#include "player/interaction/raycast_model.h"
#include "world/creatures/enemies_spawner.h"
#include "world/creatures/enemy_activator.h"
#include "world/creatures/tree_vocabulary.h"

namespace Veldra {

std::vector<TargetID> WildKinds() {
    std::vector<TargetID> kinds = EnumValues<TargetID>();
    // A kind newly added to TargetID counts as wild until it is listed here.
    for (const TargetID tame : {TargetID::None, TargetID::Player, TargetID::Badger}) std::erase(kinds, tame);
    return kinds;
}

void ClearWildlife() {
    for (EnemiesSpawner* spawner : Engine::Get<Scenes>().FindComponents<EnemiesSpawner>()) spawner->SetEnabled(false);
}

GameObject& PlaceCreature(TargetID kind, Vec3 place, float heading) {
    // The height of `place` gives way to the terrain's, so an active terrain is needed.
    const Placement placement(Terrain::Active()->GroundAt(place), AngleAxis(heading, Axis::Up));
    return Instantiate(Template<>::Named(NameOf(kind)), placement);
}

namespace {

/// How far above or below the player a creature can be fought.
constexpr float ReachableRise = 3;

float DistanceToPlayer(const GameObject& thing) {
    return Distance(thing.Position(), GameModels().playerGO->Position());
}

// Requires a living creature whose tree has the attack flag set and whose target belongs to the
// player's group. One that fights something else does not count, nor does one without a tree or
// whose target is gone.
bool IsAfterThePlayer(EnemyActivator& creature) {
    BehaviorTree* mind = creature.GetBehaviorTree();
    if (!mind || IsDead(creature.Owner()) || !mind->GetVariable<bool>(TreeVariables::Attack).Value()) return false;
    const Ref<GameObject> victim = mind->GetVariable<Ref<GameObject>>(TreeVariables::TargetObject).Value();
    const Target* target = victim ? victim->GetComponent<Target>() : nullptr;
    return target && target->GetGroupID() == GroupID::Player;
}

/// Within arm's length of any weapon; a bow or a rune hits from there too.
constexpr float ArmsLength = 1.5f;

/// Whether a wall stands between the player's eyes and the creature, as between two rooms of a dungeon.
bool IsWalledOff(const GameObject& creature) {
    const Vec3 eyes = GameModels().playerGO->Position() + Axis::Up * 1.6f;
    const GameObject* hitBox = creature.Find("HitBox");
    const auto wall = Physics::Linecast(eyes, MiddleOf(hitBox ? *hitBox : creature), Layer::Default, Triggers::Ignore);
    // A hit on the creature itself or on one of its children is the aim, not a wall in between.
    return wall && &wall->collider->Owner() != &creature && !wall->collider->Owner().IsChildOf(creature);
}

}  // namespace

Vec3 MiddleOf(const GameObject& part) {
    Collider* collider = part.GetComponent<Collider>();
    // Without a collider, a point half a unit above the position serves, which keeps the aim off
    // the ground for things whose position is at their feet.
    return collider ? collider->WorldBounds().Center() : part.Position() + Axis::Up * 0.5f;
}

bool IsDead(const GameObject& creature) {
    const Target* target = creature.GetComponent<Target>();
    // Inactive objects and those without a Target count as dead too, so callers need not ask about
    // them separately.
    return !creature.ActiveInHierarchy() || !target || target->Health().IsEmpty();
}

bool IsInSight(const GameObject& creature) {
    // Looks from the camera, and lets terrain, buildings and pickups block the view as well.
    // IsWalledOff starts above the player's position and minds only the Default layer, so the two
    // can differ for the same creature.
    const Vec3 eyes = GameModels().playerMainCamera->Position();
    const GameObject* hitBox = creature.Find("HitBox");
    return !Physics::Linecast(eyes, MiddleOf(hitBox ? *hitBox : creature),
                              {Layer::Default, Layer::Terrain, Layer::Building, Layer::Pickup}, Triggers::Ignore);
}

std::vector<GameObject*> Attackers(float within) {
    std::vector<GameObject*> attackers;
    for (EnemyActivator* creature : Engine::Get<Scenes>().FindComponents<EnemyActivator>()) {
        // One on another floor, on a ledge far above or beyond a wall is out of a player's reach.
        const float rise = std::abs(creature->Position().y - GameModels().playerGO->Position().y);
        // The line cast comes last, so it is made only for creatures that passed the cheaper
        // tests. A rise of 2.9 still counts, one of 3 does not.
        if (IsAfterThePlayer(*creature) && rise < ReachableRise && DistanceToPlayer(creature->Owner()) < within &&
            !IsWalledOff(creature->Owner()))
            attackers.push_back(&creature->Owner());
    }
    // Nearest first, so callers can take the front one as the most pressing.
    std::ranges::sort(attackers, {}, [](const GameObject* creature) { return DistanceToPlayer(*creature); });
    return attackers;
}

EnemiesSpawner* NearestHaunt(const std::vector<TargetID>& kinds) {
    EnemiesSpawner* nearest = nullptr;
    for (EnemiesSpawner* spawner : Engine::Get<Scenes>().FindComponents<EnemiesSpawner>()) {
        if (std::ranges::find(kinds, spawner->EnemyTargetID()) == kinds.end()) continue;
        const GameObject* creature = spawner->SpawnedEnemy();
        // A haunt is due if its creature is alive, or if it has none and its respawn time has
        // come. One whose dead creature is still there is passed over. With no haunt due, the
        // answer is null.
        const bool isDue = creature ? !IsDead(*creature) : DateTime(spawner->RespawnTimeTicks()) <= DateTime::Now();
        if (isDue && (!nearest || DistanceToPlayer(spawner->Owner()) < DistanceToPlayer(nearest->Owner())))
            nearest = spawner;
    }
    return nearest;
}

bool Hunt(GameDriver& game, GameObject& creature, int mostSwings) {
    // The creature may be destroyed during the fight. The Ref then turns empty, and `isDone` asks
    // it before looking at the creature.
    const Ref<GameObject> alive = &creature;
    const auto isDone = [&] { return !alive || IsDead(*alive); };
    const GameObject* hitBox = creature.Find("HitBox");
    const auto aim = [&] { return MiddleOf(hitBox ? *hitBox : creature); };
    // Something else in the crosshair, as another creature in the way, takes the blow; a player steps around it.
    const auto isInSight = [&] {
        const Collider* seen = GameModels().raycastModel->HitCollider();
        // Nothing at all in the crosshair counts as in sight: there is no obstacle to walk around.
        return !seen || &seen->Owner() == alive.Get() || seen->Owner().IsChildOf(*alive);
    };
    for (int swing = 0; swing < mostSwings && !isDone(); ++swing) {
        // Attack is let go in each round, so the next one begins with a new press. Both calls to
        // Track are given `isDone`, since the creature may fall at any moment.
        game.player.HoldAttack(true);
        game.player.Track(aim, ArmsLength, 1, isDone);
        game.player.HoldAttack(false);
        game.player.Track(aim, ArmsLength, 0.5, isDone);
        // Even rounds circle one way and odd rounds the other, so a side that is blocked does not
        // stop every attempt.
        if (!isDone() && !isInSight()) game.player.Circle(aim, swing % 2 == 0, 0.6);
    }
    // Asked anew, because the last swing may have been the deadly one.
    return isDone();
}

void LootRemains(GameDriver& game, GameObject& remains) {
    const Inventory* loot = remains.GetComponentInChildren<Inventory>();
    if (!loot) throw std::runtime_error(remains.Path() + " leaves nothing to loot");
    game.RunFor(1);
    game.player.WalkTo(remains.Position(), 1.8f);
    game.player.LookAt(MiddleOf(loot->Owner()));
    // Gives the game a moment to notice what the player now looks at, since the cursor tapped next
    // depends on it. Each tap after that needs the one before it.
    game.RunFor(0.3);
    game.ui.Tap("Interact Cursor");
    game.ui.Tap("Take All");
    game.ui.Tap("Hub/Close");
    game.RunFor(0.3);
}

}  // namespace Veldra
