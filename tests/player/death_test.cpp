/*
 * Kills, starves, revives and shields the player and checks the order of events, the penalty and
 * the marks on the screen. Hits go straight to the player's damageable, and the results are read
 * from the health, food and leveling models and from the death window, whose two buttons lead to a
 * restart or a resurrection.
 */
#include "framework/purchases/coins_model.h"
#include "framework/views/views_system.h"
#include "platform/ui/image.h"
#include "player/damage/player_damageable.h"
#include "player/damage/target.h"
#include "player/death/player_death_model.h"
#include "player/leveling/leveling.h"
#include "player/vitals/vitals.h"
#include "support/engine_test.h"

namespace Veldra {
namespace {

using testing::ElementsAre;

class DeathTest : public EngineTest {
protected:
    void SetUp() override { BootWorld(); }

    static PlayerDamageable& Body() { return PlayerDamageable::OfPlayer(); }
    static float Health() { return GameModels().playerHealthModel->Health(); }
};

TEST_F(DeathTest, AKillingHitOpensTheWindowBeforeItIsReportedAndLaterHitsAreIgnored) {
    Object listener;
    std::vector<std::string> events;
    GameViews().OnEndShow()[Views::ViewConfigID::Death].Add(&listener, [&] { events.emplace_back("window"); });
    // Records the amount as reported, which need not be the amount passed in: the hit of 3 arrives
    // as 5, and the hit of 500 unchanged.
    Body().OnTakeDamage.Add(&listener, [&](float damage, Target*) { events.push_back(fmt::format("{}", damage)); });
    Body().OnDeathFrom.Add(&listener, [&] { events.emplace_back("death"); });
    Body().DoDamage({.damage = 3});
    Body().DoDamage({.damage = 500});
    Body().DoDamage({.damage = 500});
    EXPECT_THAT(events, ElementsAre("5", "window", "500", "death"));
    // The game stands still while the death window is open. Pressing its restart button sets the
    // scale back to 1.
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(DeathTest, ImmunityAndInvulnerabilityTurnHitsAway) {
    Body().SetImmunity(true);
    Body().DoDamage({.damage = 20});
    Body().SetImmunity(false);
    Body().SetInvulnerability(3);
    // The invulnerability lasts 3 seconds, so a hit at 2.9 is turned away and one at 3.1 counts.
    // Health still at 100 after two hits proves both protections at once.
    RunFor(2.9);
    Body().DoDamage({.damage = 20});
    EXPECT_EQ(Health(), 100);
    RunFor(0.2);
    Body().DoDamage({.damage = 20});
    EXPECT_EQ(Health(), 80);
}

TEST_F(DeathTest, StarvingAndQuittingStillEndsInARestartWithItsPenalty) {
    // Level 4, and 350 towards the 500 of level 5.
    GameModels().levelingModel->AddExperience(1000);
    // Walking away first makes the final position check mean something, since the player then does
    // not die close to the starting point.
    player.WalkTo(GameModels().playerGO->Position() + Vec3(0, 0, 10));
    GameModels().playerFoodModel->SetFood(0);
    // So little health is left that an empty stomach kills before the limit of 3 runs out.
    GameModels().playerHealthModel->SetHealth(4);
    ASSERT_TRUE(RunUntil([&] { return ui.IsShown("Death Window"); }, 3));

    // Leaving with the window open must not be a way around the penalty: the window is back in the
    // new world, and its restart button still takes the experience from 350 to 250.
    RestartWorld();
    EXPECT_EQ(ui.TextOf("Death Window/Penalty"), "-20% equipment durability\n-100 Exp");
    EXPECT_THAT(ui.Audit(), testing::IsEmpty());
    ui.Tap("Death Window/Restart");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Health(), 100);
    EXPECT_TRUE(GameModels().playerFoodModel->IsFull());
    EXPECT_EQ(GameModels().levelingModel->PlayerExperience(), 250);
    EXPECT_LT(Distance(GameModels().playerGO->Position(), GameModels().playerDeathModel->RestartPlayerPosition()), 1);
}

TEST_F(DeathTest, AResurrectionRevivesOnTheSpotWithoutPenaltyAndShieldsForAWhile) {
    GameModels().levelingModel->SetupLevels();
    GameModels().levelingModel->AddExperience(300);
    GameModels().coinsModel->SetCoins(1000);
    player.WalkTo(GameModels().playerGO->Position() + Vec3(0, 0, 10));
    const Vec3 spot = GameModels().playerGO->Position();
    Body().DoDamage({.damage = 500});
    ui.Tap("Death Window/Resurrect");
    // This hit lands right after the revival and must be turned away. The same hit 3.1 seconds
    // later takes 20.
    Body().DoDamage({.damage = 20});
    EXPECT_EQ(Health(), 100);
    EXPECT_EQ(GameModels().levelingModel->PlayerExperience(), 300);
    EXPECT_LT(Distance(GameModels().playerGO->Position(), spot), 1);
    RunFor(3.1);
    Body().DoDamage({.damage = 20});
    EXPECT_EQ(Health(), 80);
}

TEST_F(DeathTest, AMarkPointsAtTheAttackerAndFollowsAsThePlayerTurns) {
    const Vec3 here = GameModels().playerGO->Position();
    player.PlaceAt(here, 0);
    GameObject& attacker = GameObject::Create("Attacker");
    attacker.SetPosition(here + Axis::Right * 5.0f);
    Body().DoDamage({.damage = 10, .fromTarget = &attacker.AddComponent<TargetPlayer>()});

    const Image& mark = Find<Image>("Hit Feedback/First");
    // DeltaAngle folds the angle into the range around zero, so a rotation of 270 reads as -90,
    // which stands for an attacker on the right.
    EXPECT_NEAR(DeltaAngle(0, ToEuler(mark.Owner().LocalRotation()).z), -90, 2);
    // No second hit is dealt, so the mark has to turn by itself from -90 to 0 as the player comes
    // to face the attacker.
    player.LookAt(attacker.Position());
    EXPECT_NEAR(DeltaAngle(0, ToEuler(mark.Owner().LocalRotation()).z), 0, 2);
    RunFor(1.1);
    EXPECT_EQ(mark.Alpha(), 0);
    EXPECT_EQ(Find<Image>("Hit Feedback/Flash").Alpha(), 0);
}

}  // namespace
}  // namespace Veldra
