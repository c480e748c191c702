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

/// Fights with the weapon's own swings and shots, by the attack button. The player cannot be hurt, so only the
/// creature's side is at stake.
class HuntingTest : public ItemsFixture, public testing::WithParamInterface<const char*> {
protected:
    static IHealth& HealthOf(const GameObject& creature) { return creature.GetComponent<Target>()->Health(); }

    void Loot(GameObject& remains) {
        const Inventory& loot = *remains.GetComponentInChildren<Inventory>();
        ASSERT_FALSE(loot.MainItemCollection().IsEmpty());
        const ItemStack& first = loot.MainItemCollection().Stacks().front();
        const std::string name = first.item->Name();
        const int expected = InBag(name) + first.amount;
        LootRemains(*this, remains);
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
        ASSERT_TRUE(Hunt(*this, creature));
        ASSERT_TRUE(HealthOf(creature).IsEmpty());
        Loot(creature);
    }
}

INSTANTIATE_TEST_SUITE_P(Weapons, HuntingTest,
                         testing::Values("Sword Iron", "Bow Iron", "Rune Fire", "Rune Frost", "Rune Storm"));

}  // namespace
}  // namespace Veldra
