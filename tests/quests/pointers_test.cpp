#include "framework/models/game_pause_model.h"
#include "platform/render/mesh_renderer.h"
#include "quests/pointers/pointers_view.h"
#include "quests/pointers/world_targets.h"
#include "support/engine_test.h"

namespace Veldra {
namespace {

TEST(PointerPlaceTest, AGoalOutOfSightGoesToTheEdge) {
    const struct {
        Vec3 goal;
        Vec2 point;
        bool isAtEdge;
    } cases[] = {
        {{0.4f, 0.6f, 5}, {0.4f, 0.6f}, false}, {{1.5f, 0.9f, 5}, {1, 0.7667f}, true},
        {{0.3f, 0.5f, -5}, {1, 0.5f}, true},    {{0.7f, 0.4f, -5}, {0, 0.4f}, true},
        {{0.5f, -2, 5}, {0.5f, 0}, true},
    };
    for (const auto& [goal, point, isAtEdge] : cases) {
        const auto place = Views::PointerPlace::For(goal, {{0, 0}, {1, 1}});
        EXPECT_LT(glm::distance(place.point, point), 0.001f) << goal.x;
        EXPECT_EQ(place.isAtEdge, isAtEdge) << goal.x;
    }
}

TEST(PointerPlaceTest, AWiderScreenWidensTheMiddleAndKeepsTheSideMargins) {
    const Vec4 onNarrowest{0.25f, 0.2f, 0.5f, 0.6f};
    const struct {
        Vec2 canvas;
        Rect area;
    } cases[] = {
        {{1440, 1080}, {{0.25f, 0.2f}, {0.75f, 0.8f}}},
        {{1080, 1080}, {{0.25f, 0.2f}, {0.75f, 0.8f}}},
        {{1920, 1080}, {{0.1875f, 0.2f}, {0.8125f, 0.8f}}},
        {{2880, 1080}, {{0.125f, 0.2f}, {0.875f, 0.8f}}},
    };
    for (const auto& [canvas, area] : cases) {
        const Rect free = Views::PointerPlace::FreeArea(onNarrowest, canvas);
        EXPECT_LT(glm::distance(free.min, area.min) + glm::distance(free.max, area.max), 0.0001f) << canvas.x;
    }
}

class WorldTargetsTest : public EngineTest {
protected:
    void SetUp() override { BootWorld(); }

    static Models::WorldTargetsModel& Targets() { return *GameModels().worldTargetsModel; }
    static const std::vector<PointerData>& Pointers() { return GameModels().pointersModel->ActivePointerDatas(); }
    static WorldTarget& Goal() { return *Pointers().at(0).pointerPosition->GetComponent<WorldTarget>(); }
    static bool IsOutlined(const WorldTarget& target) {
        const auto* outline = target.GetRenderers().front()->GetComponent<Outline>();
        return outline && outline->Enabled();
    }
};

TEST_F(WorldTargetsTest, WhatANewcomerGathersIsPointedAtNearTheStart) {
    using enum WorldTargetType;
    for (const WorldTargetType type : {Palm, Stone, Berries, Bamboo, Barrel}) {
        Targets().ShowTarget(type);
        Step();
        ASSERT_EQ(Pointers().size(), 1);
        EXPECT_EQ(Goal().Type(), type);
        const float distance = Distance(Goal().Position(), GameModels().playerGO->Position());
        EXPECT_LT(distance, 100);
        EXPECT_EQ(ui.TextOf("Pointer/Distance"), fmt::format("{}m", CeilToInt(distance)));
    }
    WorldTarget& last = Goal();
    Targets().HideTarget();
    EXPECT_FALSE(ui.IsShown("Pointer/Distance"));
    EXPECT_FALSE(IsOutlined(last));
}

TEST_F(WorldTargetsTest, ThePointerMovesOnWhenItsTargetGoesOrAnotherComesCloser) {
    // Animals register as they spawn, and each of those starts a search too.
    RunFor(2);
    Targets().ShowTarget(WorldTargetType::Palm);
    WorldTarget& first = Goal();
    EXPECT_TRUE(IsOutlined(first));
    first.Owner().SetActive(false);
    WorldTarget& second = Goal();
    EXPECT_NE(&second, &first);
    EXPECT_FALSE(IsOutlined(first));
    EXPECT_TRUE(IsOutlined(second));

    WorldTarget& distant = *Targets().TargetsDictionary().at(WorldTargetType::Palm).back();
    GameModels().gamePauseModel->Pause(Models::GamePauseSource::MapWindow);
    distant.Owner().SetPosition(GameModels().playerGO->Position());
    RunFor(1.2);
    EXPECT_EQ(&Goal(), &second);
    GameModels().gamePauseModel->Unpause(Models::GamePauseSource::MapWindow);
    RunFor(1.1);
    EXPECT_EQ(&Goal(), &distant);
}

}  // namespace
}  // namespace Veldra
