#include "driver/creature_driver.h"

#include "driver/game_driver.h"
#include "platform/inventory/inventory.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "platform/terrain/terrain.h"
#include "player/damage/target.h"
#include "world/creatures/enemies_spawner.h"

namespace Veldra {

std::vector<TargetID> WildKinds() {
    std::vector<TargetID> kinds = EnumValues<TargetID>();
    for (const TargetID tame : {TargetID::None, TargetID::Player, TargetID::Badger}) std::erase(kinds, tame);
    return kinds;
}

void ClearWildlife() {
    for (EnemiesSpawner* spawner : Engine::Get<Scenes>().FindComponents<EnemiesSpawner>()) spawner->SetEnabled(false);
}

GameObject& PlaceCreature(TargetID kind, Vec3 place, float heading) {
    const Placement placement(Terrain::Active()->GroundAt(place), AngleAxis(heading, Axis::Up));
    return Instantiate(Template<>::Named(NameOf(kind)), placement);
}

namespace {

/// Within arm's length of any weapon; a bow or a rune hits from there too.
constexpr float ArmsLength = 1.5f;

Vec3 MiddleOf(const GameObject& part) {
    Collider* collider = part.GetComponent<Collider>();
    return collider ? collider->WorldBounds().Center() : part.Position() + Axis::Up * 0.5f;
}

}  // namespace

bool IsDead(const GameObject& creature) {
    const Target* target = creature.GetComponent<Target>();
    return !creature.ActiveInHierarchy() || !target || target->Health().IsEmpty();
}

bool Hunt(GameDriver& game, GameObject& creature, int mostSwings) {
    const Ref<GameObject> alive = &creature;
    const auto isDone = [&] { return !alive || IsDead(*alive); };
    const GameObject* hitBox = creature.Find("HitBox");
    const auto aim = [&] { return MiddleOf(hitBox ? *hitBox : creature); };
    for (int swing = 0; swing < mostSwings && !isDone(); ++swing) {
        game.player.HoldAttack(true);
        game.player.Track(aim, ArmsLength, 1, isDone);
        game.player.HoldAttack(false);
        game.player.Track(aim, ArmsLength, 0.5, isDone);
    }
    return isDone();
}

void LootRemains(GameDriver& game, GameObject& remains) {
    const Inventory* loot = remains.GetComponentInChildren<Inventory>();
    if (!loot) throw std::runtime_error(remains.Path() + " leaves nothing to loot");
    game.RunFor(1);
    game.player.WalkTo(remains.Position(), 1.8f);
    game.player.LookAt(MiddleOf(loot->Owner()));
    game.RunFor(0.3);
    game.ui.Tap("Interact Cursor");
    game.ui.Tap("Take All");
    game.ui.Tap("Hub/Close");
    game.RunFor(0.3);
}

}  // namespace Veldra
