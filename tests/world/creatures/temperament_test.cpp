/*
 * Runs creatures against a live player and checks how they attack, flee, die, pay out and return.
 * The broad test sends each wild kind through a real spawner twice, using ExpectTemperament and
 * then ExpectPayOut on the same pooled body, so state left over from the first life shows up in
 * the second. The others place single creatures to look at pack calls, wind-ups, arrows, blinking
 * and swimming, and the last one walks through the island's own spawners.
 */
#include "platform/animation/animator.h"
#include "platform/inventory/inventory.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "player/damage/in_combat_model.h"
#include "player/leveling/leveling.h"
#include "player/movement/water_detector.h"
#include "player/weapons/projectiles.h"
#include "world/creatures/creature_fixture.h"
#include "world/creatures/enemies_spawner.h"

namespace Veldra {
namespace {

using enum TargetID;

// The corpse test looks 5 seconds before this moment and 3 seconds after it, so it has to match
// how long the boar's body really lies.
constexpr double CorpseSeconds = 90;

// Kinds that leave the player alone until struck. A kind that is neither listed here nor a Rabbit
// is expected to attack unprovoked.
bool IsNeutral(TargetID kind) {
    constexpr TargetID Neutrals[] = {Boar, BoarGiant, Turtle, TurtleGiant, Crab, CrabGiant, CrabBoss};
    return std::ranges::count(Neutrals, kind) > 0;
}

class TemperamentTest : public CreatureFixture {
protected:
    static EnemiesSpawner& AddSpawner(TargetID kind, Vec3 place) {
        GameObject& object = GameObject::Create("Test Spawner");
        object.SetPosition(place);
        EnemiesSpawner& spawner = object.AddComponent<EnemiesSpawner>();
        // Doubled braces are fmt's escape for literal ones, so only the inner pair is filled, with
        // the kind.
        const std::string settings = fmt::format(R"({{"enemyTargetID": "{}", "patrolRadius": 1}})", kind);
        Reader().Read(Json::Parse(settings).value(), spawner);
        return spawner;
    }

    GameObject& AwaitCreature(const EnemiesSpawner& spawner) {
        // An ASSERT needs a function returning void, so a timeout here is only recorded and the
        // next line still runs.
        EXPECT_TRUE(RunUntil([&] { return spawner.SpawnedEnemy() != nullptr; }, 3));
        return *Ref<GameObject>(spawner.SpawnedEnemy());
    }

    void ExpectTemperament(TargetID kind, GameObject& creature) {
        if (kind == Rabbit) {
            // It freezes as it sees the player, and then bolts.
            const Vec3 seenAt = creature.Position();
            RunFor(1);
            EXPECT_LT(Distance(creature.Position(), seenAt), 0.5f);
            EXPECT_TRUE(RunUntil([&] { return Distance(creature.Position(), CreatureStage) > 9; }, 7));
            return;
        }
        if (IsNeutral(kind)) {
            // The quiet seconds have to come before the strike, since the strike is what turns a
            // neutral creature on the player.
            EXPECT_FALSE(PlayerIsHitWithin(4));
            Strike(creature, 1);
        }
        EXPECT_TRUE(PlayerIsHitWithin(10));
        EXPECT_TRUE(RunUntil([] { return GameModels().inCombatModel->IsPlayerInCombat(); }, 2.5));
    }

    void ExpectPayOut(GameObject& creature) {
        int experience = 0;
        GameModels().levelingModel->OnAddExperience.Add(&creature, [&](int gained) { experience += gained; });
        Strike(creature, 10'000);
        // Removed before any time runs, so the experience has to arrive within Strike itself. It
        // also keeps the handler, which refers to a local variable, from outliving this call when
        // the same body dies a second time.
        GameModels().levelingModel->OnAddExperience.RemoveAll(&creature);
        RunFor(2);
        EXPECT_GT(experience, 0);
        EXPECT_EQ(creature.GetComponent<Animator>()->CurrentState(), "Death");

        const Vec3 above = creature.Position() + Axis::Up * 8.0f;
        // The ray starts 8 metres above the body and is 9 long, so it ends 1 metre below the
        // body's position. It accepts either layer, whether the loot hangs on the body or on a
        // pickup.
        const auto reach = [&] { return Physics::Raycast(above, -Axis::Up, 9, {Layer::Enemy, Layer::Pickup}); };
        ASSERT_TRUE(reach());
        const Inventory* loot = reach()->collider->GetComponent<Inventory>();
        ASSERT_TRUE(loot);
        EXPECT_FALSE(loot->MainItemCollection().IsEmpty());
        loot->MainItemCollection().RemoveAll();
        // Once emptied, the loot must no longer be there to hit.
        EXPECT_FALSE(reach());
    }
};

TEST_F(TemperamentTest, EveryKindBehavesDiesPaysOutAndComesBack) {
    for (const TargetID kind : WildKinds()) {
        SCOPED_TRACE(NameOf(kind));
        player.PlaceAt(CreatureStage);
        EnemiesSpawner& spawner = AddSpawner(kind, CreatureStage + Axis::Forward * 4.5f);
        GameObject& creature = AwaitCreature(spawner);
        ExpectTemperament(kind, creature);
        ExpectPayOut(creature);

        // Moving the wall clock while the spawner is off makes the respawn due without simulating
        // an hour.
        spawner.SetEnabled(false);
        ShiftWallClock(Hour);
        spawner.SetEnabled(true);
        ASSERT_EQ(&AwaitCreature(spawner), &creature) << "the pool hands the same body back";
        EXPECT_TRUE(HealthOf(creature).IsFull());
        ExpectTemperament(kind, creature);
        ExpectPayOut(creature);
        Destroy(&spawner.Owner());
    }
}

TEST_F(TemperamentTest, ACorpseStaysPastTheRespawnMomentAndThenMakesWayForANewCreature) {
    GameObject& boar = AwaitCreature(AddSpawner(Boar, CreatureStage + Axis::Forward * 6.0f));
    Strike(boar, 10'000);
    RunFor(CorpseSeconds - 5);
    EXPECT_TRUE(boar.ActiveInHierarchy() && HealthOf(boar).IsEmpty());
    // The respawn came due while the body lay there, so a new one takes its place as soon as it goes.
    RunFor(8);
    EXPECT_TRUE(boar.ActiveInHierarchy() && HealthOf(boar).IsFull());

    // A short trip away and back must find the same boar alive and unhurt.
    player.PlaceAt({464, 12, 77});
    RunFor(2);
    player.PlaceAt(CreatureStage);
    EXPECT_TRUE(RunUntil([&] { return boar.ActiveInHierarchy() && HealthOf(boar).IsFull(); }, 3));
}

TEST_F(TemperamentTest, AWolfCallsItsPackAndTheyGoHomeWhenThePlayerGetsAway) {
    GameObject& struck = PlaceAhead(Wolf, 8);
    GameObject& mate = PlaceAhead(Wolf, 30);
    // The boar stands 16 metres from the struck wolf and the mate 22, so the boar staying calm
    // shows that the call goes by kind and not by distance.
    GameObject& boar = PlaceAhead(Boar, -8);
    const Vec3 den = mate.Position();
    RunFor(0.3);
    EXPECT_FALSE(Variable<bool>(mate, "Attack"));
    Strike(struck, 1);
    Step(3);
    EXPECT_TRUE(Variable<bool>(mate, "Attack"));
    EXPECT_FALSE(Variable<bool>(boar, "Attack"));

    player.PlaceAt({640, 30, 205});
    // Getting more than 35 metres from its den proves that the mate gave chase; without this, the
    // check for its return could pass on a wolf that never left.
    EXPECT_TRUE(RunUntil([&] { return Distance(mate.Position(), den) > 35; }, 15));
    EXPECT_TRUE(RunUntil([&] { return Distance(mate.Position(), den) < 13; }, 25));
    EXPECT_FALSE(Variable<bool>(mate, "Attack"));
}

TEST_F(TemperamentTest, ABlowMissesAPlayerWhoStepsBackDuringItsWindUp) {
    Animator& animator = *PlaceAhead(Orc, 4).GetComponent<Animator>();
    ASSERT_TRUE(RunUntil([&] { return animator.CurrentState() == "Attack"; }));
    // Walks out of reach while the attack is already playing. The state going back to Move with no
    // hit counted means that the whole blow missed.
    player.WalkTo(CreatureStage - Axis::Forward * 2.5f, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return animator.CurrentState() == "Move"; }));
    EXPECT_EQ(hitsOnPlayer, 0);
    EXPECT_TRUE(PlayerIsHitWithin(5));
}

TEST_F(TemperamentTest, AnArrowArcsAndCanBeSidestepped) {
    PlaceAhead(GoblinArcher, 10);
    // The first arrow hits a player who stands still, which shows that the archer can hit at this
    // range. The count must then stay at 1 after the sidestep.
    ASSERT_TRUE(PlayerIsHitWithin(6));
    const auto flyingArrow = []() -> ArrowProjectile* {
        const auto arrows = Engine::Get<Scenes>().FindComponents<ArrowProjectile>();
        const auto found = std::ranges::find_if(arrows, &Projectile::IsFlying);
        return found == arrows.end() ? nullptr : *found;
    };
    ASSERT_TRUE(RunUntil(flyingArrow, 6));
    const ArrowProjectile& arrow = *flyingArrow();
    // Rising early in the flight and falling at its end is what makes the path an arc.
    EXPECT_GT(arrow.Velocity().y, 1);
    player.WalkTo(CreatureStage + Axis::Right * 2.0f, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return !arrow.IsFlying(); }, 6));
    EXPECT_LT(arrow.Velocity().y, 0);
    EXPECT_EQ(hitsOnPlayer, 1);
}

TEST_F(TemperamentTest, AMageBlinksAwayFromAPlayerWhoComesClose) {
    GameObject& mage = PlaceAhead(SkeletonMage, 2);
    Vec3 last = mage.Position();
    // Each poll swaps in the new position and measures from the previous one, so only a jump of
    // over 3 metres between two polls passes, and ordinary walking does not.
    EXPECT_TRUE(RunUntil([&] { return Distance(std::exchange(last, mage.Position()), mage.Position()) > 3; }, 2));
}

TEST_F(TemperamentTest, ACrocodileSwimsAfterThePlayer) {
    const Vec3 lake{625, 24, 560};
    player.PlaceAt(lake);
    GameObject& crocodile = PlaceCreature(Crocodile, lake);
    crocodile.SetPosition(lake + Axis::Forward * 8.0f);
    EXPECT_TRUE(PlayerIsHitWithin(10));
    EXPECT_TRUE(crocodile.GetComponent<WaterDetector>()->IsSwim());
    EXPECT_EQ(crocodile.GetComponent<Animator>()->GetLayerWeight(1), 1);
    // The visible body is lowered by the swim depth while the creature's own position stays put.
    EXPECT_FLOAT_EQ(crocodile.Find("View")->LocalPosition().y, -crocodile.GetComponent<WaterDetector>()->SwimDepth());
}

TEST_F(TemperamentTest, EveryHauntIsWalkableAndNoneNearTheStartIsDangerous) {
    const Vec3 start{464, 12, 77};
    int mealsNearStart = 0;
    for (const EnemiesSpawner* spawner : FindObject("Island Creatures").GetComponentsInChildren<EnemiesSpawner>()) {
        const TargetID kind = spawner->EnemyTargetID();
        SCOPED_TRACE(fmt::format("{} at {}, {}", kind, spawner->Position().x, spawner->Position().z));
        EXPECT_TRUE(Navigation::SamplePosition(spawner->Position(), 3));
        const float distance = Distance(spawner->Position(), start);
        if (distance < 200) EXPECT_TRUE(kind == Rabbit || IsNeutral(kind));
        // This circle lies inside the 200 metre one, so what is counted here has also been checked
        // to be a rabbit or a neutral kind.
        if (distance < 80) ++mealsNearStart;
    }
    EXPECT_GE(mealsNearStart, 6);
}

}  // namespace
}  // namespace Veldra
