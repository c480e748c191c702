#include "driver/creature_driver.h"

#include "platform/scene/scenes.h"
#include "platform/terrain/terrain.h"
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

}  // namespace Veldra
