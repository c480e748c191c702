/*
 * Puts creatures before the player and checks what happens to their bodies: damage, burning,
 * frost, stun, death, reuse from the pool, the crosshair and the health bar. Blows go through the
 * hit box, projectiles or Strike, and the results are read from health, tree variables, the
 * animator and the body's pose. The pool tests follow one order, Deactivate, Return, Take,
 * Activate, and insist on getting the same object back. Running times are chosen to fall between
 * the ticks and ends of effects.
 */
#include "platform/animation/animator.h"
#include "platform/character/first_person_view.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/render_settings.h"
#include "platform/scene/object_pool.h"
#include "platform/ui/controls/slider.h"
#include "player/controls/controls_models.h"
#include "player/effects/status_effects.h"
#include "player/interaction/raycast_model.h"
#include "player/leveling/leveling.h"
#include "player/weapons/projectiles.h"
#include "world/creatures/creature_fixture.h"
#include "world/creatures/enemies_model.h"
#include "world/creatures/enemy_activator.h"
#include "world/creatures/enemy_attacks.h"
#include "world/creatures/enemy_damageable.h"
#include "world/creatures/health_bar.h"

namespace Veldra {
namespace {

using enum TargetID;

class CreatureBodyTest : public CreatureFixture {
protected:
    // Fires from 3 metres above the creature straight down, so the hit does not depend on which
    // way the creature faces. The damage names the player as its source.
    static void Shoot(std::string_view projectile, GameObject& creature, float damage) {
        const Vec3 origin = creature.Position() + Axis::Up * 3.0f;
        auto& shot = *Engine::Get<ObjectPool>().Take(projectile, origin)->GetComponent<DamagingProjectile>();
        shot.Initialize(-Axis::Up * 200.0f, {}, nullptr, nullptr, false, -Axis::Up);
        shot.SetDamageInfo({damage, &PlayerTarget()});
    }
    static float Wounds(GameObject& creature) { return HealthOf(creature).FullHealth() - HealthOf(creature).Health(); }
};

TEST_F(CreatureBodyTest, OneSwingCountsOnceAndAKillIsReportedInOrder) {
    GameObject& turtle = PlaceAhead(Turtle, 5);
    IDamageable& hitBox = *HitBoxOf(turtle).GetComponent<IDamageable>();
    hitBox.DoDamage({14});
    hitBox.DoDamage({14});
    // Both blows fall without a step between them and count as one: 14 dealt costs 10 health,
    // where two would cost 20.
    EXPECT_EQ(Wounds(turtle), 10);

    std::string order;
    EnemyDamageable& body = *turtle.GetComponent<EnemyDamageable>();
    HealthOf(turtle).OnDeath.Add(&turtle, [&] { order += "death "; });
    body.OnTakeDamage.Add(&turtle, [&] { order += "hit "; });
    body.OnDeathFrom.Add(&turtle, [&] { order += "killed "; });
    GameModels().enemiesModel->OnDeathFrom.Add(&turtle, [&] { order += "reported"; });
    GameModels().levelingModel->OnAddExperience.Add(&turtle, [&] { order += "experience "; });
    // The blow names no source, and the expected order holds no "experience". The second blow
    // finds the turtle dead and adds nothing to the string.
    body.DoDamage({1000});
    body.DoDamage({1000});
    EXPECT_EQ(order, "death hit killed reported");
    EXPECT_EQ(GameModels().enemiesModel->LastEnemyDeathUnscaledTime(), 0);
}

TEST_F(CreatureBodyTest, ASecondFireBoltRestartsTheBurnAndFrostDoesNotStack) {
    // The boar charges, and the player would hit back.
    GameModels().autoAttackModel->SetUseAutoAttack(false);
    GameObject& boar = PlaceAhead(BoarGiant, 6);
    Shoot("Fire Bolt", boar, 44);
    RunFor(2.5);
    // The bolt of 44 takes 40 on impact, and 2.5 seconds of burning add two ticks of 5, which
    // makes 50.
    EXPECT_EQ(Wounds(boar), 40 + 2 * 5);
    Shoot("Fire Bolt", boar, 44);
    RunFor(7);
    // Two ticks came before the second bolt and five after it, so 80 + 35 = 115. Had the first
    // burn gone on beside the second, there would be more ticks.
    EXPECT_EQ(Wounds(boar), 2 * 40 + 7 * 5);

    const float runSpeed = Variable<float>(boar, "RunSpeed");
    for (int bolt = 0; bolt < 2; ++bolt) {
        Shoot("Frost Bolt", boar, 1);
        RunFor(1);
        // Checked after each bolt: a second frost that stacked would leave a quarter of the speed.
        EXPECT_EQ(Variable<float>(boar, "RunSpeed"), runSpeed / 2);
    }
    RunFor(4);
    EXPECT_EQ(Variable<float>(boar, "RunSpeed"), runSpeed);
}

TEST_F(CreatureBodyTest, AStunHoldsAChargingBoarAndOneThatReplacesItLastsItsWholeTime) {
    GameObject& boar = PlaceAhead(Boar, 8);
    Strike(boar, 1);
    RunFor(0.5);
    ReplaceEffect<Stun>(HitBoxOf(boar)).StartStun(2);
    RunFor(1.5);
    const Vec3 heldAt = boar.Position();
    ReplaceEffect<Stun>(HitBoxOf(boar)).StartStun(2);
    // This is 3.4 seconds after the first stun began, well past its 2 seconds, so the boar is held
    // by the second one, which has 0.1 seconds left.
    RunFor(1.9);
    EXPECT_EQ(boar.GetComponent<Animator>()->CurrentState(), "Stunned");
    EXPECT_LT(Distance(boar.Position(), heldAt), 0.01f);
    // Once the stun runs out, the boar must take up its attack again.
    EXPECT_TRUE(PlayerIsHitWithin(5));
}

TEST_F(CreatureBodyTest, ABoarKilledInItsLungeGoesStraightDownAndDoesNotStandUpFirst) {
    GameObject& boar = PlaceAhead(Boar, 8);
    Strike(boar, 1);
    Animator& animator = *boar.GetComponent<Animator>();
    ASSERT_TRUE(RunUntil([&] { return animator.CurrentState() == "Attack"; }, 10));
    RunFor(0.6);
    const GameObject& body = *boar.Find("Body");
    const float heightAtTheBlow = body.LocalPosition().y;
    Strike(boar, 1000);
    float highest = heightAtTheBlow;
    // The height is followed frame by frame, because a boar that rose briefly and then fell would
    // look right at the end.
    for (int frame = 0; frame < 18; ++frame) {
        Step();
        highest = std::max(highest, body.LocalPosition().y);
    }
    EXPECT_LE(highest, heightAtTheBlow);
    EXPECT_GT(glm::degrees(glm::eulerAngles(body.LocalRotation())).z, 45) << "on its side";
}

TEST_F(CreatureBodyTest, ACreatureKilledAsFarAsItIsDrawnWholeFallsThere) {
    // The finest detail draws creatures whole to past 100 m; the usual one shrinks them away before 90 m.
    for (const auto& [lodBias, falls] : {std::pair{1.3f, true}, {1.0f, false}}) {
        SCOPED_TRACE(lodBias);
        Engine::Get<RenderSettings>().lodBias = lodBias;
        GameObject& boar = PlaceAhead(Boar, 95);
        Step(3);
        const GameObject& body = *boar.Find("Body");
        const float rollStanding = glm::degrees(glm::eulerAngles(body.LocalRotation())).z;
        Strike(boar, 1000);
        RunFor(2);
        const float roll = glm::degrees(glm::eulerAngles(body.LocalRotation())).z;
        // One comparison serves both cases: a roll past 45 degrees is expected at a bias of 1.3
        // and must not occur at 1.0.
        EXPECT_EQ(roll > 45, falls) << rollStanding << " then " << roll;
        Engine::Get<ObjectPool>().Return(boar);
    }
}

TEST_F(CreatureBodyTest, ACreatureBringsNothingBackFromThePool) {
    ObjectPool& pool = Engine::Get<ObjectPool>();
    const Vec3 place = CreatureStage + Axis::Forward * 7.0f;
    GameObject& boar = *pool.Take("BoarGiant", place);
    // Read before the frost bolt, as the value that must be back after the pool.
    const float runSpeed = Variable<float>(boar, "RunSpeed");
    for (const char* projectile : {"Fire Bolt", "Frost Bolt", "Arrow Projectile"}) {
        Shoot(projectile, boar, 20);
        Step(3);
    }
    // A stun of 60 seconds cannot run out during the test, so it is the trip through the pool that
    // has to end it.
    ReplaceEffect<Stun>(HitBoxOf(boar)).StartStun(60);
    Step(3);
    // The boar must have a target by now, or finding none later would prove nothing.
    ASSERT_TRUE(Variable<Ref<GameObject>>(boar, "TargetObject"));

    boar.GetComponent<EnemyActivator>()->Deactivate();
    pool.Return(boar);
    // A different boar would pass the checks below without having been hurt at all.
    ASSERT_EQ(pool.Take("BoarGiant", place), &boar);
    boar.GetComponent<EnemyActivator>()->Activate();
    // Three seconds give a burn that survived the pool time to tick and show up as wounds.
    RunFor(3);
    EXPECT_EQ(Wounds(boar), 0);
    EXPECT_EQ(Variable<float>(boar, "RunSpeed"), runSpeed);
    EXPECT_FALSE(Variable<bool>(boar, "Stuned"));
    EXPECT_FALSE(Variable<Ref<GameObject>>(boar, "TargetObject"));
    EXPECT_TRUE(Engine::Get<Scenes>().FindComponents<ArrowProjectile>().empty());
}

TEST_F(CreatureBodyTest, ACreatureThatDiedIsHurtThroughItsHitBoxWhenItComesBack) {
    ObjectPool& pool = Engine::Get<ObjectPool>();
    const Vec3 place = CreatureStage + Axis::Forward * 7.0f;
    GameObject& wolf = *pool.Take("Wolf", place);
    wolf.GetComponent<EnemyActivator>()->Activate();
    HitBoxOf(wolf).GetComponent<IDamageable>()->DoDamage({1000, &PlayerTarget()});
    ASSERT_TRUE(HealthOf(wolf).IsEmpty());
    Step(3);

    wolf.GetComponent<EnemyActivator>()->Deactivate();
    pool.Return(wolf);
    ASSERT_EQ(pool.Take("Wolf", place), &wolf);
    wolf.GetComponent<EnemyActivator>()->Activate();
    Step(3);
    // The hit box must be active again after the death, since the next blow goes through it.
    ASSERT_TRUE(HitBoxOf(wolf).ActiveSelf());
    HitBoxOf(wolf).GetComponent<IDamageable>()->DoDamage({20, &PlayerTarget()});
    EXPECT_EQ(Wounds(wolf), 20);
}

TEST_F(CreatureBodyTest, TheCrosshairLooksPastAFallenBodyToAnEnemyBehindItAndElseRestsOnIt) {
    GameObject& fallen = PlaceAhead(Bear, 4);
    Strike(fallen, 10000);
    GameObject& living = PlaceAhead(SkeletonWarrior, 8);
    Step(3);
    // Both held still, one behind the other on the line of sight.
    for (GameObject* creature : {&fallen, &living}) creature->GetComponent<EnemyActivator>()->Deactivate();
    Collider& body = *fallen.Find("View/Corpse")->GetComponent<Collider>();
    Collider& hitBox = *HitBoxOf(living).GetComponent<Collider>();
    const Vec3 eye = GameModels().raycastModel->RaycastStartPoint();
    // Flattened, so that the line of sight runs level at eye height and both bodies can be set on
    // it.
    const Vec3 ahead = Normalized(Flat(body.WorldBounds().Center() - eye));
    // Shifts the creature by the gap between its collider's centre and the wanted point, so the
    // centre, and not the creature's foot, ends up 3 metres along the line.
    fallen.SetPosition(fallen.Position() + eye + ahead * 3.0f - body.WorldBounds().Center());
    living.SetPosition(living.Position() + eye + ahead * 6.0f - hitBox.WorldBounds().Center());
    Find<FirstPersonView>().LookAt(eye + ahead * 10.0f);
    Step(6);
    const Collider* seen = GameModels().raycastModel->HitCollider();
    ASSERT_TRUE(seen);
    EXPECT_TRUE(seen->Owner().IsChildOf(living)) << seen->Owner().Path();
    EXPECT_TRUE(GameModels().raycastModel->IsDirectRaycastHit());

    Destroy(&living);
    Step(6);
    EXPECT_EQ(GameModels().raycastModel->HitCollider(), &body) << "and its loot is in reach";

    // The player's own badger, come to stand behind the body, leaves the loot in reach too.
    GameObject& badger = *Engine::Get<ObjectPool>().Take("Badger", eye + ahead * 6.0f);
    // With its tree and its agent off, the badger stays where it is put.
    badger.GetComponent<BehaviorTree>()->SetEnabled(false);
    badger.GetComponent<NavMeshAgent>()->SetEnabled(false);
    Collider& pet = *HitBoxOf(badger).GetComponent<Collider>();
    badger.SetPosition(badger.Position() + eye + ahead * 6.0f - pet.WorldBounds().Center());
    Step(6);
    // Shows that the ray does meet the badger past the body, so the last check is about choosing
    // between the two.
    const auto behind = Physics::RaycastPast(&fallen, {eye, ahead}, 10, Layer::Pet);
    ASSERT_TRUE(behind && behind->collider == &pet) << "in the line of sight";
    EXPECT_EQ(GameModels().raycastModel->HitCollider(), &body);
}

TEST_F(CreatureBodyTest, ABiteAtSomethingThatIsNoTargetDoesNothing) {
    GameObject& wolf = PlaceAhead(Wolf, 30);
    GameObject& stone = GameObject::Create("Stone");
    // The stone lies where the wolf stands, so distance is no reason for the bite to miss; the
    // stone simply has nothing that makes it a target.
    stone.SetPosition(wolf.Position());
    wolf.GetComponent<BehaviorTree>()->GetVariable<Ref<GameObject>>("TargetObject").SetValue(&stone);
    EXPECT_NO_THROW(wolf.GetComponent<EnemyMeleeAttack>()->AttackTarget());
}

TEST_F(CreatureBodyTest, TheHealthBarShowsOnlyOverAHurtLivingCreatureInFront) {
    using Views::ViewConfigID;
    GameObject& turtle = PlaceAhead(Turtle, 8);
    EXPECT_FALSE(GameViews().IsShow(ViewConfigID::EnemyHealth));
    Strike(turtle, 14);
    Step();
    // Inactive objects are included, so the bar is found whether or not it is showing.
    const Bar& bar = *Find<Views::EnemyHealthView>().Owner().GetComponentInChildren<Bar>(Inactive::Include);
    EXPECT_TRUE(bar.Owner().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(bar.Value(), 0.75f);

    // Looking the opposite way hides the bar although the turtle is still hurt and alive.
    player.LookAt(CreatureStage - Axis::Forward * 10.0f);
    EXPECT_FALSE(bar.Owner().ActiveInHierarchy());
    Strike(turtle, 1000);
    EXPECT_FALSE(GameViews().IsShow(ViewConfigID::EnemyHealth));
}

TEST(ArcherAimTest, TakesTheFlatterAngleAndKnowsItsReach) {
    // On level ground sin 2θ = 10 · 5 / 8² = 0.781, which gives 25.7 and 64.3 degrees; the flatter
    // one is expected. An empty result becomes 0 and fails the check.
    EXPECT_NEAR(EnemyArcherAttack::LaunchAngle(8, 10, 0, 5).value_or(0), 25.7f, 0.05f);
    // Here 13 · 5 / 8² = 1.016 is more than a sine can be, so there is no angle to return.
    EXPECT_FALSE(EnemyArcherAttack::LaunchAngle(8, 13, 0, 5));
}

}  // namespace
}  // namespace Veldra
