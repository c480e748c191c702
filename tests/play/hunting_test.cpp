/*
 * Stages creatures on ground cleared of wildlife and checks three sides of a hunt: killing and
 * looting with a given weapon, how a rabbit reacts to being approached, and which kinds carry the
 * hunting mark. The weapon suite runs the same round of five creatures once per weapon name. Auto
 * attack is off in the kill and approach scenes, so the player strikes nothing unasked.
 */
#include <gtest/gtest.h>

#include "driver/creature_driver.h"
#include "platform/behavior/behavior_tree.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "player/controls/controls_models.h"
#include "player/damage/player_damageable.h"
#include "player/damage/target.h"
#include "quests/pointers/world_targets.h"
#include "support/items_fixture.h"
#include "world/creatures/enemy_activator.h"
#include "world/creatures/enemy_attacks.h"
#include "world/creatures/tree_vocabulary.h"

namespace Veldra {
namespace {

using enum TargetID;

/// Fights with the weapon's own swings and shots, by the attack button. The player cannot be hurt, so only the
/// creature's side is at stake.
class HuntingTest : public ItemsFixture, public testing::WithParamInterface<const char*> {
protected:
    static IHealth& HealthOf(const GameObject& creature) { return creature.GetComponent<Target>()->Health(); }

    // Expects a dead creature. The name and the target count are worked out before looting, since
    // the stack is a reference into the inventory about to be emptied: with 1 in the bag and a
    // stack of 2, at least 3 must follow. A failed ASSERT here leaves this helper, not the calling
    // test.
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
        // Loot needs a corpse, so a failed hunt ends this weapon's round; the trace tells which
        // kind it was.
        ASSERT_TRUE(Hunt(*this, creature));
        ASSERT_TRUE(HealthOf(creature).IsEmpty());
        Loot(creature);
    }
}

INSTANTIATE_TEST_SUITE_P(Weapons, HuntingTest,
                         testing::Values("Sword Iron", "Bow Iron", "Rune Fire", "Rune Frost", "Rune Storm"));

using RabbitTest = ItemsFixture;

// The tutorial's hunt promises it: a newcomer who walks straight up reaches the rabbit before it is off.
TEST_F(RabbitTest, ARabbitThatSeesThePlayerWalkUpFreezesForAMomentAndThenFlees) {
    ClearWildlife();
    GameModels().autoAttackModel->SetUseAutoAttack(false);
    player.PlaceAt(CreatureStage);
    GameObject& rabbit = PlaceCreature(Rabbit, CreatureStage + Axis::Forward * 12.0f, 90);
    // It wanders about before it notices anyone.
    RunFor(3);
    // Noticing is read from the rabbit's behaviour tree, not from its movement, because at first
    // it stands still.
    BehaviorTree& mind = *rabbit.GetComponent<EnemyActivator>()->GetBehaviorTree();
    const auto seesThePlayer = [&] {
        return mind.GetVariable<Ref<GameObject>>(TreeVariables::TargetObject).Value() == GameModels().playerGO;
    };
    const auto position = [&] { return rabbit.Position(); };
    player.Track(position, 1, 20, seesThePlayer);
    ASSERT_TRUE(seesThePlayer());
    const Vec3 seenAt = rabbit.Position();
    // The gap must be over 3 at the moment of noticing, so that ending under 2 below proves the
    // player closed in while the rabbit stayed within 0.05 of its spot.
    EXPECT_GT(Distance(seenAt, GameModels().playerGO->Position()), 3);

    player.Track(position, 1, 1.4);
    EXPECT_LT(Distance(rabbit.Position(), seenAt), 0.05f);
    EXPECT_LT(Distance(rabbit.Position(), GameModels().playerGO->Position()), 2);
    RunFor(3);
    EXPECT_GT(Distance(rabbit.Position(), seenAt), 2);
}

// The tutorial's hunt leads to the nearest marked animal, so a marked one must be quarry that a newcomer can take:
// it cannot fight back, and it leaves meat.
TEST_F(RabbitTest, OnlyAnimalsThatCannotFightBackAndLeaveMeatCarryTheHuntingMark) {
    ClearWildlife();
    std::vector<TargetID> marked;
    for (const TargetID kind : WildKinds()) {
        SCOPED_TRACE(NameOf(kind));
        GameObject& creature = PlaceCreature(kind, CreatureStage + Axis::Forward * 6.0f, 0);
        Step();
        const std::vector<WorldTarget*> marks = creature.GetComponentsInChildren<WorldTarget>();
        // Also true for a creature with no marks at all. It is destroyed before moving on, so the
        // next kind has the spot to itself.
        if (std::ranges::none_of(marks,
                                 [](const WorldTarget* mark) { return mark->Type() == WorldTargetType::EasyAnimal; })) {
            Destroy(&creature);
            continue;
        }
        marked.push_back(kind);
        EXPECT_FALSE(creature.GetComponentInChildren<EnemyAttackBase>());
        creature.GetComponent<Target>()->Health().SetHealth(0);
        Step();
        const Inventory* loot = creature.GetComponentInChildren<Inventory>();
        ASSERT_TRUE(loot);
        EXPECT_GE(loot->MainItemCollection().GetItemAmount(Def("Meat")), 1);
        Destroy(&creature);
    }
    // Without this, the test would pass with no kind marked, as the checks in the loop would never
    // run.
    EXPECT_NE(std::ranges::find(marked, Rabbit), marked.end());
}

}  // namespace
}  // namespace Veldra
