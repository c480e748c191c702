/*
 * Tests the pins that lead the player to goals, first as plain geometry and then in a running
 * world. The geometry decides where a pin stands, whether it is at the edge, and how crowded
 * distance labels are moved apart. In the world, a target model picks an object of the wanted
 * type, outlines it and gives it a pointer, and the view draws that pointer as a pin with a
 * distance. Screen positions are compared in pixels, with a small tolerance.
 */
#include "framework/interaction/interaction_object.h"
#include "framework/models/game_pause_model.h"
#include "platform/input/input.h"
#include "platform/inventory/item_definition.h"
#include "platform/localization/localization.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/rect_transform.h"
#include "quests/pointers/pointers_view.h"
#include "quests/pointers/world_targets.h"
#include "support/engine_test.h"

namespace Veldra {
namespace {

// Goals are in view coordinates, 0 to 1 across the screen, with the depth as z. For the goal at
// (1.5, 0.9) the expected height is 0.5 + 0.4 / 1.5 = 0.7667, where clamping each axis alone would
// give 0.9. A negative z is behind the camera, where the image is mirrored: 0.3 goes to the right
// edge and 0.7 to the left, although both lie within 0 to 1.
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

TEST(PointerPlaceTest, PinsStayOverTheirGoalsAndTheirDistancesMoveApart) {
    // The icon and label are relative to the pin's point. The label is 150 by 44 with its center
    // at (0, -62), and it reaches 2 units into its own icon, from -42 to -40.
    const Rect icon{{-42, -42}, {42, 42}}, label{{-75, -84}, {75, -40}}, area{{0, 0}, {1440, 1080}};
    const std::vector<Vec2> crowds[] = {
        {{700, 540}, {700, 540}},   {{700, 540}, {705, 560}, {690, 530}},
        {{700, 1040}, {700, 1040}}, {{100, 540}, {110, 540}, {105, 600}, {100, 480}},
        {{300, 300}, {800, 300}},
    };
    // One buffer for every crowd, as the view keeps it from frame to frame.
    std::vector<Vec2> offsets;
    // The crowds differ in size, so each call must resize the buffer and leave no trace of the
    // crowd before.
    for (const std::vector<Vec2>& points : crowds) {
        Views::PointerPlace::LabelsApart(points, icon, label, area, {}, offsets);
        ASSERT_EQ(offsets.size(), points.size());
        // An offset leads from the pin's point to the center of its label, not to a corner.
        const auto labelOf = [&](size_t a) {
            return Rect{points[a] + offsets[a] - label.Size() / 2.0f, points[a] + offsets[a] + label.Size() / 2.0f};
        };
        // Pins that were apart keep their distances as drawn.
        if (glm::distance(points[0], points[1]) > 300) {
            EXPECT_EQ(offsets[0], label.Center());
            EXPECT_EQ(offsets[1], label.Center());
        }
        for (size_t a = 0; a < points.size(); ++a) {
            const Rect one = labelOf(a);
            // The small step back from the upper corner lets a label lie flush with the area's
            // edge.
            EXPECT_TRUE(area.Contains(one.min) && area.Contains(one.max - 0.01f)) << a;
            // A label is checked against the icons of all other pins, but not its own, which it
            // touches by design. Two labels are compared once, since overlap works both ways.
            for (size_t b = 0; b < points.size(); ++b) {
                if (b != a)
                    EXPECT_FALSE(one.Overlaps({points[b] + icon.min, points[b] + icon.max})) << a << " on " << b;
                if (b < a) EXPECT_FALSE(one.Overlaps(labelOf(b))) << a << " covers " << b;
            }
        }
    }
}

class WorldTargetsTest : public EngineTest {
protected:
    void SetUp() override { BootWorld(); }

    static Models::WorldTargetsModel& Targets() { return *GameModels().worldTargetsModel; }
    static const std::vector<PointerData>& Pointers() { return GameModels().pointersModel->ActivePointerDatas(); }
    // Throws when no pointer is active, so call it only while a target is shown.
    static WorldTarget& Goal() { return *Pointers().at(0).pointerPosition->GetComponent<WorldTarget>(); }
    // An outline that was never added and one that is switched off both count as not outlined.
    static bool IsOutlined(const WorldTarget& target) {
        const auto* outline = target.GetRenderers().front()->GetComponent<Outline>();
        return outline && outline->Enabled();
    }

    /// A goal where the camera's ray through a point of the view is this far away.
    struct GoalPlace {
        const char* name;
        Vec2 viewport;
        float distance;
    };
    using PinCheck = std::function<void(Vec2 shape, const GameObject& first, const GameObject& second,
                                        const std::vector<const Views::PointerView*>& pins)>;

    /// On each shape of screen, two goals with a pin each; `check` is given the shown pins of those goals once they
    /// have settled, and both go again before the next shape.
    void OnEveryShape(std::initializer_list<Vec2> shapes, GoalPlace first, GoalPlace second, const PinCheck& check) {
        Models::PointersModel& pointers = *GameModels().pointersModel;
        RunFor(0.2);
        const Camera& camera = *Camera::Main();
        for (const Vec2 shape : shapes) {
            // The shape is set before the goals are placed, because the ray through a view point
            // depends on the screen's proportions.
            Engine::Get<Input>().SetScreenSize(shape);
            GameObject& one = GameObject::Create(first.name);
            GameObject& other = GameObject::Create(second.name);
            one.SetPosition(camera.ViewportPointToRay(first.viewport).PointAt(first.distance));
            other.SetPosition(camera.ViewportPointToRay(second.viewport).PointAt(second.distance));
            const int oneID = pointers.ShowPointer(0, one), otherID = pointers.ShowPointer(0, other);
            Step(2);
            std::vector<const Views::PointerView*> pins;
            // The search finds every pin in the scenes, so hidden ones and those of other goals
            // are left out here.
            for (const Views::PointerView* pin : Engine::Get<Scenes>().FindComponents<Views::PointerView>()) {
                const GameObject* goal = pin->PointerPosition();
                if (pin->Owner().ActiveInHierarchy() && (goal == &one || goal == &other)) pins.push_back(pin);
            }
            check(shape, one, other, pins);
            // The pointers go before the objects they point at, and the step afterwards lets the
            // view catch up before the next shape.
            pointers.HidePointer(oneID);
            pointers.HidePointer(otherID);
            Destroy(&one);
            Destroy(&other);
            Step();
        }
    }

    /// Where a goal shows in the view of a screen of this shape.
    static Vec2 OnScreen(const GameObject& goal, Vec2 shape) {
        // The view point runs from 0 to 1 on each axis, so multiplying by the shape gives pixels;
        // the depth is dropped.
        return Vec2(Camera::Main()->WorldToViewportPoint(goal.Position())) * shape;
    }
};

TEST_F(WorldTargetsTest, WhatANewcomerGathersIsPointedAtNearTheStart) {
    using enum WorldTargetType;
    for (const WorldTargetType type : {Palm, Stone, Berries, Bamboo, Barrel, Flax}) {
        Targets().ShowTarget(type);
        Step();
        // Still one pointer after several types, so showing a target replaces the one before.
        ASSERT_EQ(Pointers().size(), 1);
        EXPECT_EQ(Goal().Type(), type);
        const float distance = Distance(Goal().Position(), GameModels().playerGO->Position());
        EXPECT_LT(distance, 100);
        // The distance is rounded up: 12.3 would read "13m".
        EXPECT_EQ(ui.TextOf("Pointer/Distance"), fmt::format("{}m", CeilToInt(distance)));
    }
    // Kept from before hiding, since there is no pointer to look the target up by afterwards.
    WorldTarget& last = Goal();
    Targets().HideTarget();
    EXPECT_FALSE(ui.IsShown("Pointer/Distance"));
    EXPECT_FALSE(IsOutlined(last));
}

TEST_F(WorldTargetsTest, TheMarkedPlantIsCalledFlaxAndGivesFibreInEachLanguage) {
    Targets().ShowTarget(WorldTargetType::Flax);
    Step();
    ASSERT_EQ(Pointers().size(), 1);
    // The name shown to the player belongs to an interaction object on the target or above it.
    const auto& prompt = *Goal().Owner().GetComponentInParent<InteractionObject>();
    // The item is found by its fixed name "Fiber", while the text shown comes from its
    // localization key, so the two spellings may differ.
    const auto& item = *ItemDefinition::Find("Fiber");
    for (const auto& [language, plant, fibre] : {std::tuple{"en", "Flax", "Fibre"}, {"ru", "Лён", "Волокно"}}) {
        Engine::Get<Localization>().SetSelectedLocale(*Localization::FindLocale(language));
        EXPECT_EQ(Localize(Tables::Items, prompt.NameKey()), plant);
        EXPECT_EQ(Localize(Tables::Items, item.AttributeOr<std::string>("LocName", "")), fibre);
    }
}

TEST_F(WorldTargetsTest, ThePointerMovesOnWhenItsTargetGoesOrAnotherComesCloser) {
    // Animals register as they spawn, and each of those starts a search too.
    RunFor(2);
    Targets().ShowTarget(WorldTargetType::Palm);
    WorldTarget& first = Goal();
    EXPECT_TRUE(IsOutlined(first));
    // No frame runs between this and the next lookup, so switching the target off must move the
    // pointer at once.
    first.Owner().SetActive(false);
    WorldTarget& second = Goal();
    EXPECT_NE(&second, &first);
    EXPECT_FALSE(IsOutlined(first));
    EXPECT_TRUE(IsOutlined(second));

    WorldTarget& distant = *Targets().TargetsDictionary().at(WorldTargetType::Palm).back();
    // Coming closer is noticed only by a search that repeats on game time: 1.2 seconds under pause
    // change nothing, while 1.1 seconds of play do.
    GameModels().gamePauseModel->Pause(Models::GamePauseSource::MapWindow);
    distant.Owner().SetPosition(GameModels().playerGO->Position());
    RunFor(1.2);
    EXPECT_EQ(&Goal(), &second);
    GameModels().gamePauseModel->Unpause(Models::GamePauseSource::MapWindow);
    RunFor(1.1);
    EXPECT_EQ(&Goal(), &distant);
}

// The goals are 0.005 of the width and 0.01 of the height apart, about 10 by 11 pixels at 1920 by
// 1080, so their pins nearly coincide and the labels would overlap if left alone.
TEST_F(WorldTargetsTest, AGoalInSightHasItsPinOverItAndNearPinsKeepTheirDistancesReadable) {
    // A goal near the side of the view, and a far one just beside it on the screen.
    OnEveryShape(
        {Vec2(1920, 1080), Vec2(1440, 1080), Vec2(2520, 1080)}, {"Near Goal", {0.18f, 0.45f}, 5},
        {"Far Goal", {0.185f, 0.46f}, 488}, [](Vec2 shape, const GameObject&, const GameObject&, const auto& pins) {
            std::map<std::string, Rect> labels;
            for (const Views::PointerView* pin : pins) {
                const GameObject& goal = *pin->PointerPosition();
                labels[goal.Name()] = RectTransform::Of(*pin->Owner().Find("Distance")).ScreenRect();
                // Each pin stays over its own goal; only the distances move apart.
                EXPECT_LT(glm::distance(RectTransform::Of(pin->Owner()).ScreenCenter(), OnScreen(goal, shape)), 2)
                    << shape.x;
                EXPECT_FALSE(pin->Owner().Find("Arrow")->ActiveSelf()) << shape.x;
            }
            // Two entries mean that both pins are shown, as the labels are stored by goal name.
            ASSERT_EQ(labels.size(), 2) << shape.x;
            EXPECT_FALSE(labels["Near Goal"].Overlaps(labels["Far Goal"])) << shape.x;
        });
}

TEST_F(WorldTargetsTest, APinStandsOverItsGoalWithinTheSameShareOfEveryShapeOfScreen) {
    // The shipped pins keep a tenth of the screen's width clear at either side.
    constexpr float Margin = 0.1f;
    // At 1440 wide the edge is at 144 pixels, with the goals at about 173 and 101; at 2520 it
    // moves to 252. The second goal is on the screen but inside the margin, so its pin is held at
    // the edge with an arrow.
    OnEveryShape({Vec2(1440, 1080), Vec2(1920, 1080), Vec2(2520, 1080)}, {"Inside", {Margin + 0.02f, 0.5f}, 8},
                 {"Beside", {Margin - 0.03f, 0.5f}, 8},
                 [](Vec2 shape, const GameObject& inside, const GameObject&, const auto& pins) {
                     ASSERT_EQ(pins.size(), 2) << shape.x;
                     for (const Views::PointerView* pin : pins) {
                         const Vec2 center = RectTransform::Of(pin->Owner()).ScreenCenter();
                         const bool atEdge = pin->Owner().Find("Arrow")->ActiveSelf();
                         if (pin->PointerPosition() == &inside) {
                             EXPECT_LT(glm::distance(center, OnScreen(inside, shape)), 2) << shape.x;
                             EXPECT_FALSE(atEdge) << shape.x;
                         } else {
                             EXPECT_NEAR(center.x, Margin * shape.x, 2) << shape.x;
                             EXPECT_TRUE(atEdge) << shape.x;
                         }
                     }
                 });
}

}  // namespace
}  // namespace Veldra
