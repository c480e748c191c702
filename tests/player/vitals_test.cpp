/*
 * These tests check the rules for health, food, water, damage and factions in a small scene built
 * from JSON, without the shipped content. Handlers write one letter per event into `events`: h for
 * health, D for death, f for food. `Events` returns the letters gathered since its last call and
 * clears them, so each check sees only what its own step raised.
 */
#include "player/vitals/vitals.h"

#include "framework/models/game_pause_model.h"
#include "player/damage/armor_model.h"
#include "player/damage/combat_models.h"
#include "player/damage/target.h"
#include "support/engine_test.h"

namespace Veldra {
namespace {

class VitalsTest : public EngineTest {
protected:
    void SetUp() override {
        // The critical chance starts at -1, so no hit is critical by luck and damage can be
        // compared exactly.
        BootFixture(R"({"scenes": [{"name": "Main", "buildIndex": 0, "children": [
            {"ModelsHolder": {}, "GamePauseModel": {}, "PlayerHealthModel": {"fullHealth": 100}, "PlayerFoodModel": {},
             "PlayerWaterModel": {}, "HungerThirstDamageModel": {}, "TargetsModel": {}, "ArmorModel": {},
             "PlayerAttackBonusesModel": {}, "PlayerAttackCriticalModel": {"defualtCriticalChance": -1},
             "PlayerAttackDamageModel": {},
             "AITargetGoupsModel": {"allGroupsRelations": [
                {"groupID": "Boars", "groupRelations": [{"groupID": "Player", "relation": "Neutral"}]}]}},
            {"name": "Player", "TargetPlayer": {}, "PlayerHungerController": {}, "PlayerThirstController": {},
             "HungerThirstDamageController": {}, "PlayerAttackDamageController": {}}]}]})");
        // A frame runs before the handlers are added, which keeps anything raised at start-up out
        // of the log.
        Step();
        Health().OnChanged.Add(&listener, [this] { events += 'h'; });
        Health().OnDeath.Add(&listener, [this] { events += 'D'; });
        Food().OnChanged.Add(&listener, [this] { events += 'f'; });
    }

    static Models::PlayerHealthModel& Health() { return *GameModels().playerHealthModel; }
    static Models::PlayerFoodModel& Food() { return *GameModels().playerFoodModel; }
    std::string Events() { return std::exchange(events, {}); }

    Object listener;
    std::string events;
};

TEST_F(VitalsTest, HealthAnnouncesRealChangesAndOneDeath) {
    // Values are limited to 0 to 100 before they are compared. 150 becomes 100, which health
    // already has, so nothing is raised; the second -5 is silent for the same reason. Rising to 20
    // ends the death, so the next 0 announces another.
    const std::pair<float, const char*> steps[] = {{150, ""}, {10, "h"}, {-5, "hD"}, {-5, ""}, {20, "h"}, {0, "hD"}};
    for (const auto& [value, expected] : steps) {
        Health().SetHealth(value);
        EXPECT_EQ(Events(), expected) << value;
        // An empty player is no target, and becomes one again as soon as health returns.
        EXPECT_EQ(GameModels().targetsModel->ActiveTargets().size(), Health().IsEmpty() ? 0u : 1u);
    }
}

TEST_F(VitalsTest, SuppliesAnnounceEveryAssignmentOfAnotherValue) {
    Food().SetFood(100);
    EXPECT_EQ(Events(), "");
    Food().SetFood(150);
    // Food compares the assigned value before limiting it: 150 differs from 100 and is announced,
    // although the food stays full. Health stays silent in the same case.
    EXPECT_EQ(Events(), "f");
    EXPECT_TRUE(Food().IsFull());
}

TEST_F(VitalsTest, ABonusCutsTheValueDownButNeverFillsIt) {
    Health().SetEquipmentBonus(20);
    Health().SetHealth(115);
    Events();
    Health().SetEquipmentBonus(0);
    // The maximum falls from 120 to 100 and health is cut from 115 to 100, which makes two
    // announcements. Raising the maximum afterwards makes one and leaves health at 100.
    EXPECT_EQ(Events(), "hh");
    Health().SetPlayerAttributesBonus(20);
    EXPECT_EQ(Events(), "h");
    EXPECT_EQ(Health().Health(), 100);
}

TEST_F(VitalsTest, ARecordIsTakenAboveTheMaximumButNotBelowZero) {
    Health().ApplyData(R"({"health": 130})");
    EXPECT_EQ(Health().RecordData(), R"({"health":130})");
    Health().ApplyData(R"({"health": "lots"})");
    Health().ApplyData("");
    // Only the 130 is announced. Text in place of a number, or an empty record, leaves health as
    // it was.
    EXPECT_EQ(Events(), "h");
    Health().ApplyData(R"({"health": -4})");
    // A record that empties health raises the change but no death.
    EXPECT_EQ(Events(), "h");
    EXPECT_TRUE(Health().IsEmpty());
}

TEST_F(VitalsTest, AnIdlePlayerRunsDryInTwentyFiveMinutesAndDiesFortySecondsLater) {
    // Longer frames keep the half hour of simulated time down to a manageable number of steps.
    frameSeconds = 0.1;
    GameModels().gamePauseModel->Pause(Models::GamePauseSource::MainMenu);
    RunFor(60);
    EXPECT_TRUE(Food().IsFull());
    GameModels().gamePauseModel->Unpause(Models::GamePauseSource::MainMenu);

    ASSERT_TRUE(RunUntil([] { return Food().IsZero() && GameModels().playerWaterModel->IsZero(); }, 1600));
    const double ranDryAt = Time::Now();
    // The paused minute must not count, neither for hunger nor for the clock; 60 seconds more
    // would break the tolerance of 3.
    EXPECT_NEAR(ranDryAt, 25 * 60, 3);
    ASSERT_TRUE(RunUntil([] { return Health().IsEmpty(); }, 60));
    EXPECT_NEAR(Time::Now() - ranDryAt, 40, 1);
}

TEST_F(VitalsTest, ACriticalHitMultipliesTheBonusAndArmourLeavesALeastDamage) {
    using enum Models::AttackType;
    const Models::ModelsHolder& models = GameModels();
    models.playerAttackBonusesModel->SetEquipmentMeleeAttackBonus(3);
    models.playerAttackBonusesModel->SetPlayerAttributesMeleeAttackBonus(2);
    EXPECT_EQ(models.playerAttackDamageModel->CalculateDamage(10, Melee).damage, 15);
    EXPECT_EQ(models.playerAttackDamageModel->CalculateDamage(10, Ranged).damage, 10);
    // -1 + 101 makes the chance 100, so the hit is certainly critical. It doubles the sum, (10 + 3
    // + 2) * 2 = 30; doubling the base alone would give 25.
    models.playerAttackCriticalModel->SetEquipmentCriticalChanceBonus(101);
    EXPECT_EQ(models.playerAttackDamageModel->CalculateDamage(10, Melee).damage, 30);

    EXPECT_EQ(models.armorModel->DamageTaken({.damage = 20}, 10), 10);
    // 20 - 30 would be below zero, but 5 still gets through. A hit that ignores armour is taken as
    // it is, even when it is only 1.
    EXPECT_EQ(models.armorModel->DamageTaken({.damage = 20}, 30), 5);
    EXPECT_EQ(models.armorModel->DamageTaken({.damage = 1, .ignorArmor = true}, 30), 1);
}

TEST_F(VitalsTest, FactionsAreHostileUnlessListedAndNeedNotAgree) {
    const Models::AITargetGoupsModel& factions = *GameModels().aiTargetGoupsModel;
    EXPECT_EQ(factions.GetRelation(GroupID::Boars, GroupID::Player), AI::Relation::Neutral);
    // The relation is looked up from the first faction's side. The boars list the player as
    // neutral, but the player's side lists nothing about boars and falls back to aggressive.
    EXPECT_EQ(factions.GetRelation(GroupID::Player, GroupID::Boars), AI::Relation::Aggressive);
    EXPECT_EQ(factions.GetRelation(GroupID::Demons, GroupID::Demons), AI::Relation::Friendly);
    // A faction number that no faction has, as a damaged record could give.
    // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange)
    EXPECT_EQ(factions.GetRelation(GroupID{15}, GroupID::Demons), AI::Relation::Neutral);
}

}  // namespace
}  // namespace Veldra
