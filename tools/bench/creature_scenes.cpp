/*
 * Sets up a lasting fight: it places the creatures in a grid, evens out their health, and tops it
 * up from the hook that runs before measured frames.
 */
#include "bench/bench.h"
#include "driver/creature_driver.h"
#include "player/damage/player_damageable.h"
#include "player/damage/target.h"

namespace Veldra {

/// Thirty creatures of ten kinds fight one another and the player, and none of them ever dies.
VELDRA_BENCH_SCENE(crowd) {
    using enum TargetID;
    constexpr int Columns = 6, Rows = 5;
    constexpr TargetID Kinds[] = {Wolf,    GoblinFighter, SkeletonWarrior, GoblinArcher, Bear,
                                  Crawler, SkeletonMage,  SkeletonArcher,  WolfGiant,    Orc};
    ClearWildlife();
    PlayerDamageable::OfPlayer().SetImmunity(true);
    bench.player.PlaceAt(CreatureStage + Vec3(0, 0, -11));

    std::vector<Ref<Target>> fighters;
    for (int i = 0; i < Columns * Rows; ++i) {
        const int row = i / Columns;
        // The columns are centred on the stage, from -6.25 to 6.25, and the rows run from -2.5 to
        // 7.5.
        const Vec3 offset{(i % Columns - 2.5f) * 2.5f, 0, (row - 1) * 2.5f};
        fighters.emplace_back(
            PlaceCreature(Kinds[i % std::size(Kinds)], CreatureStage + offset).GetComponent<Target>());
    }
    // The list is captured by value because the hook outlives this function.
    bench.beforeEachFrame = [fighters] {
        for (const Ref<Target>& fighter : fighters) {
            IHealth& health = fighter->Health();
            // Below 500 of 1000, health goes back up to 999.
            if (health.Health() < health.FullHealth() / 2) health.SetHealth(health.FullHealth() - 1);
        }
    };
    for (const Ref<Target>& fighter : fighters) {
        // The new maximum comes first, so that the reset fills up to it.
        fighter->Health().SetFullHealth(1000);
        fighter->Health().ResetHealth();
    }
    bench.RunFor(2);
}

}  // namespace Veldra
