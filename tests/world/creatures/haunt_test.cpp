#include "platform/behavior/behavior_tree.h"
#include "world/creatures/creature_fixture.h"
#include "world/creatures/enemies_spawner.h"

namespace Veldra {
namespace {

/// One rabbit haunt by the beach, the first hunting ground of the game, and nothing else alive.
class HauntTest : public CreatureFixture {
protected:
    void SetUp() override {
        CreatureFixture::SetUp();
        haunt = NearestHaunt({TargetID::Rabbit});
        ASSERT_TRUE(haunt);
        // Near enough to keep it there, too far to frighten the rabbit away.
        player.PlaceAt(haunt->Position() + Axis::Right * 20.0f);
        haunt->SetEnabled(true);
        ASSERT_TRUE(RunUntil([this] { return IsAlive(); }, 5));
    }

    bool IsAlive() const { return haunt->SpawnedEnemy() && !IsDead(*haunt->SpawnedEnemy()); }

    Ref<EnemiesSpawner> haunt;
};

TEST_F(HauntTest, AKilledRabbitComesBackWhileThePlayerStaysNear) {
    constexpr double RespawnDelay = 90;
    // The body may be gone before the rabbit is due, or still lie there when it is.
    for (const float corpseSeconds : {30.0f, 120.0f}) {
        SCOPED_TRACE(corpseSeconds);
        GameObject& rabbit = *haunt->SpawnedEnemy();
        rabbit.GetComponent<BehaviorTree>()->GetVariable<float>("CorpseTime").SetValue(corpseSeconds);
        Strike(rabbit, 1000);
        ASSERT_TRUE(IsDead(rabbit));

        RunFor(RespawnDelay - 5);
        EXPECT_FALSE(IsAlive()) << "back before its time";
        EXPECT_EQ(haunt->SpawnedEnemy() != nullptr, corpseSeconds > RespawnDelay)
            << "the body lies as long as it should";
        EXPECT_TRUE(RunUntil([this] { return IsAlive(); }, std::max<double>(corpseSeconds, RespawnDelay) - 80));
        EXPECT_LT(Distance(Flat(haunt->SpawnedEnemy()->Position()), Flat(haunt->Position())), 1);
    }
}

}  // namespace
}  // namespace Veldra
