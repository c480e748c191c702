#include <gtest/gtest.h>

#include "driver/creature_driver.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "player/controls/controls_models.h"
#include "player/damage/player_damageable.h"
#include "player/damage/target.h"
#include "support/items_fixture.h"

namespace Veldra {
namespace {

using enum TargetID;

/// Fights with the weapon's own swings and shots. The player cannot be hurt, so only the creature's side is at stake.
class HuntingTest : public ItemsFixture, public testing::WithParamInterface<const char*> {
protected:
    static constexpr int MostAttacks = 40;
    static constexpr float ArmsLength = 1.5f;

    static IHealth& HealthOf(const GameObject& creature) { return creature.GetComponent<Target>()->Health(); }
    static Vec3 MiddleOf(const GameObject& part) { return part.GetComponent<Collider>()->WorldBounds().Center(); }

    /// Keeps the crosshair on the creature for a while, and follows it when it makes off.
    void Track(GameObject& creature, double seconds) {
        const double end = Time::Now() + seconds;
        while (Time::Now() < end && !HealthOf(creature).IsEmpty()) {
            const float gap = Distance(creature.Position(), GameModels().playerGO->Position());
            Engine::Get<Input>().FeedKey(Key::W, gap > ArmsLength);
            player.LookAt(MiddleOf(*creature.Find("HitBox")));
        }
        Engine::Get<Input>().FeedKey(Key::W, false);
    }

    void Attack(GameObject& creature) {
        Engine::Get<Input>().FeedKey(Key::F, true);
        Track(creature, 1);
        Engine::Get<Input>().FeedKey(Key::F, false);
        Track(creature, 0.5);
    }

    void Loot(GameObject& remains) {
        const Inventory& loot = *remains.GetComponentInChildren<Inventory>();
        RunFor(1);
        player.WalkTo(remains.Position(), 1.8f);
        player.LookAt(MiddleOf(loot.Owner()));
        RunFor(0.3);
        ASSERT_FALSE(loot.MainItemCollection().IsEmpty());
        const ItemStack& first = loot.MainItemCollection().Stacks().front();
        const std::string name = first.item->Name();
        const int expected = InBag(name) + first.amount;
        ui.Tap("Interact Cursor");
        ui.Tap("Take All");
        ui.Tap("Hub/Close");
        RunFor(0.3);
        EXPECT_GE(InBag(name), expected);
        EXPECT_FALSE(ui.IsShown("Interact Cursor"));
    }
};

TEST_P(HuntingTest, TheWeaponKillsEachTemperamentAndTheCursorLootsIt) {
    ClearWildlife();
    PlayerDamageable::OfPlayer().SetImmunity(true);
    GameModels().autoAttackModel->SetUseAutoAttack(false);
    Wield(GetParam());
    for (const TargetID kind : {Rabbit, Boar, Wolf, GoblinArcher, Crocodile}) {
        SCOPED_TRACE(NameOf(kind));
        player.PlaceAt(CreatureStage);
        GameObject& creature = PlaceCreature(kind, CreatureStage + Axis::Forward * 2.0f, 180);
        for (int attack = 0; attack < MostAttacks && !HealthOf(creature).IsEmpty(); ++attack) Attack(creature);
        ASSERT_TRUE(HealthOf(creature).IsEmpty());
        Loot(creature);
    }
}

INSTANTIATE_TEST_SUITE_P(Weapons, HuntingTest,
                         testing::Values("Sword Iron", "Bow Iron", "Rune Fire", "Rune Frost", "Rune Storm"));

}  // namespace
}  // namespace Veldra
