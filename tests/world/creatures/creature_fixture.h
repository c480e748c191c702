/*
 * Boots the real world for a test, clears it, stands the player on CreatureStage and gives helpers
 * to place creatures, strike them and wait for their blows. The damage handler set in SetUp counts
 * blows in hitsOnPlayer and refills health, and PlayerIsHitWithin waits on that count. A derived
 * SetUp has to run this one first.
 */
#pragma once

#include "driver/creature_driver.h"
#include "platform/behavior/behavior_tree.h"
#include "player/damage/player_damageable.h"
#include "player/damage/target.h"
#include "support/engine_test.h"

namespace Veldra {

/// The shipped game without its own creatures, and the player alone on open ground, never dying.
class CreatureFixture : public EngineTest {
protected:
    void SetUp() override {
        BootWorld();
        ClearWildlife();
        player.PlaceAt(CreatureStage);
        PlayerDamageable::OfPlayer().OnTakeDamage.Add(&PlayerTarget(), [this] {
            ++hitsOnPlayer;
            PlayerTarget().Health().ResetHealth();
        });
    }

    static Target& PlayerTarget() { return *GameModels().playerGO->GetComponent<Target>(); }
    static IHealth& HealthOf(GameObject& creature) { return creature.GetComponent<Target>()->Health(); }
    static GameObject& HitBoxOf(GameObject& creature) { return *creature.Find("HitBox"); }
    static GameObject& PlaceAhead(TargetID kind, float metres) {
        // Turned by 180 degrees to face back along Forward; negative metres put the creature
        // behind the stage.
        return PlaceCreature(kind, CreatureStage + Axis::Forward * metres, 180);
    }

    static void Strike(GameObject& creature, float damage) {
        creature.GetComponent<Target>()->Damageable().DoDamage({damage, &PlayerTarget()});
    }

    template <class T>
    static T Variable(GameObject& creature, std::string_view name) {
        return creature.GetComponent<BehaviorTree>()->GetVariable<T>(name).Value();
    }

    [[nodiscard]] bool PlayerIsHitWithin(double seconds) {
        // The count is captured once, at the call, so earlier hits don't satisfy the wait.
        return RunUntil([this, before = hitsOnPlayer] { return hitsOnPlayer > before; }, seconds);
    }

    int hitsOnPlayer = 0;
};

}  // namespace Veldra
