#include "platform/character/character_locomotion.h"
#include "platform/character/first_person_view.h"
#include "platform/input/input.h"
#include "platform/storage/save_system.h"
#include "platform/terrain/terrain.h"
#include "player/damage/player_damageable.h"
#include "support/engine_test.h"

namespace Veldra {
namespace {

struct Place {
    const char* name;
    Vec3 position;
};

class WalkingTest : public EngineTest {
protected:
    void SetUp() override {
        frameSeconds = 1.0 / 30;
        BootWorld();
        WaitForFooting();
        Find<PlayerDamageable>().SetImmunity(true);
    }

    void WaitForFooting() {
        ASSERT_TRUE(RunUntil([] { return Terrain::Active() && PlayerDriver::Character().Grounded(); }));
    }
};

class WalkFromTheStart : public WalkingTest, public testing::WithParamInterface<Place> {};

TEST_P(WalkFromTheStart, Arrives) {
    player.WalkTo(GetParam().position);
    EXPECT_LT(Distance(player.Character().Position(), GetParam().position), 2);
}

INSTANTIATE_TEST_SUITE_P(
    To, WalkFromTheStart,
    testing::Values(Place{"Middle", {407.77f, 28.67f, 357.55f}}, Place{"Ship", {832.86f, 13.29f, 309.72f}},
                    Place{"Swamp", {166.14f, 15.03f, 541.52f}}, Place{"Mine", {423.47f, 36.47f, 568.97f}},
                    Place{"Temple", {426.42f, 19.3f, 777.7f}}, Place{"Bridge", {854.35f, 34.73f, 609.74f}}),
    [](const auto& info) { return info.param.name; });

TEST_F(WalkingTest, SwimmingOutToSeaEndsAtTheEdgeOfTheWorld) {
    player.Character().Turn(180);
    Engine::Get<Input>().FeedKey(Key::W, true);
    RunFor(60);
    EXPECT_NEAR(player.Character().Position().z, 10, 10);
    EXPECT_NEAR(player.Character().Position().y, Terrain::Active()->Field().seaLevel, 0.1f);
}

TEST_F(WalkingTest, APlaceUnderTheGroundPutsThePlayerOnIt) {
    player.PlaceAt({407, -40, 357});
    EXPECT_NEAR(player.Character().Position().y, Terrain::Active()->Field().HeightAt(407, 357), 0.05f);
}

TEST_F(WalkingTest, ThePlayerComesBackWhereTheGameWasSaved) {
    player.PlaceAt({407, 30, 357}, 70);
    Find<FirstPersonView>().SetPitch(20);
    const Vec3 saved = player.Character().Position();
    Engine::Get<SaveSystem>().SaveToSlotAndWait(1);
    Restart();
    WaitForFooting();
    EXPECT_LT(Distance(player.Character().Position(), saved), 0.01f);
    EXPECT_NEAR(player.Character().Heading(), 70, 0.01f);
    EXPECT_NEAR(Find<FirstPersonView>().Pitch(), 20, 0.01f);
}

}  // namespace
}  // namespace Veldra
