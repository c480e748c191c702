#include <functional>
#include <map>

#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "player/controls/controls_models.h"
#include "support/items_fixture.h"
#include "world/creatures/enemy_health.h"
#include "world/gathering/mineable_resources.h"

namespace Veldra {
namespace {

/// What is under the crosshair is struck from where a player stands to strike it.
class ReachTest : public ItemsFixture {
protected:
    /// The whole things of that name, nearest first: each case takes a fresh one.
    static std::vector<GameObject*> NearestOf(std::string_view name) {
        std::vector<GameObject*> things;
        for (Collider* collider : Engine::Get<Scenes>().FindComponents<Collider>()) {
            GameObject& thing = collider->Owner();
            if (thing.Name() == name && thing.Find("Whole")->ActiveSelf()) things.push_back(&thing);
        }
        std::ranges::sort(things, {}, [](const GameObject* thing) {
            return Distance(thing->Position(), GameModels().playerGO->Position());
        });
        return things;
    }

    /// What is left of it: a resource's amount, or a breakable's health.
    static float LeftOf(const GameObject& thing) {
        if (const auto* resource = thing.GetComponent<MineableResources>()) return resource->Amaunt();
        return thing.GetComponent<EnemyHealth>()->Health();
    }

    /// Stands with that much room between the player's body and the thing's, looks at it, and swings once.
    bool IsStruck(GameObject& thing, float room, float aimHeight, const std::function<void()>& swing) {
        Collider& collider = *thing.GetComponent<Collider>();
        const Bounds bounds = collider.WorldBounds();
        const float radius = (bounds.Size().x + bounds.Size().z) / 4;
        const Vec3 middle = bounds.Center();
        const Vec3 away = glm::normalize(Vec3(1, 0, 0.3f));
        player.PlaceAt(Vec3(middle.x, thing.Position().y + 0.5f, middle.z) + away * (radius + BodyRadius + room));
        player.LookAt(thing.Position() + Axis::Up * aimHeight);
        const float before = LeftOf(thing);
        swing();
        RunFor(0.5);
        return LeftOf(thing) < before;
    }

    static constexpr float BodyRadius = 0.35f;
};

/// A newcomer swings in the ways the first lessons teach, while their marks and hands are on the screen.
class ReachInTheLessonsTest : public ReachTest {
protected:
    void SetUp() override {
        tutorial = true;
        ReachTest::SetUp();
        // Only the swing itself may strike.
        GameModels().autoAttackModel->SetUseAutoAttack(false);
    }
};

TEST_F(ReachInTheLessonsTest, ATapAtTheCrosshairOrTheKeyStrikesWhatIsInFront) {
    struct Swing {
        const char* name;
        std::function<void()> act;
    };
    const Swing swings[] = {{"tap", [this] { ui.TapAt(Engine::Get<Input>().ScreenSize() / 2.0f); }},
                            {"key", [this] { ui.PressKey(Key::F); }}};
    struct Case {
        const char* thing;
        const char* held;
        float aimHeight;
        float room;
    };
    const Case cases[] = {{"Palm", "Axe Stone", 1.5f, 1.0f},
                          {"Palm", "Axe Stone", 1.5f, 1.8f},
                          {"Stone", "PickaxeStone", 0.5f, 1.0f},
                          {"Barrel", "Club", 0.6f, 1.0f}};
    for (const char* lesson : {"Walk Lesson", "Look Lesson"}) {
        if (std::string_view(lesson) == "Look Lesson") {
            // Walks on, as the first lesson asks, until the next one is up.
            Engine::Get<Input>().FeedKey(Key::W, true);
            EXPECT_TRUE(RunUntil([] { return UiDriver::IsShown("Look Lesson"); }, 5));
            Engine::Get<Input>().FeedKey(Key::W, false);
            RunFor(0.2);
        }
        ASSERT_TRUE(RunUntil([lesson] { return UiDriver::IsShown(lesson); }, 5)) << lesson;
        std::map<std::string, size_t> used;
        for (const Swing& swing : swings) {
            for (const Case& test : cases) {
                Wield(test.held);
                GameObject& thing = *NearestOf(test.thing).at(used[test.thing]++);
                EXPECT_TRUE(IsStruck(thing, test.room, test.aimHeight, swing.act))
                    << test.thing << " with " << test.held << " from " << test.room << " m by " << swing.name
                    << " during the " << lesson;
            }
        }
    }
}

TEST_F(ReachTest, AToolStrikesAtArmsLengthAndAtItsOwnLength) {
    struct Case {
        const char* thing;
        const char* held;
        float aimHeight;
        /// Between the player's body and the thing's.
        std::vector<float> rooms;
    };
    // Arm's length; a tool's length; leaning in from a long step away, where a tool still just reaches.
    const Case cases[] = {{"Palm", "Axe Stone", 1.5f, {0.3f, 1.0f, 1.8f}},
                          {"Stone", "PickaxeStone", 0.5f, {0.3f, 1.0f, 1.8f}},
                          {"Barrel", "Club", 0.6f, {0.3f, 1.0f, 1.8f}},
                          {"Barrel", "Fist", 0.6f, {0.3f, 0.7f}}};
    for (const Case& test : cases) {
        if (std::string_view(test.held) != "Fist") Wield(test.held);
        const std::vector<GameObject*> things = NearestOf(test.thing);
        for (size_t index = 0; index < test.rooms.size(); ++index) {
            GameObject& thing = *things.at(index);
            EXPECT_TRUE(IsStruck(thing, test.rooms[index], test.aimHeight, [this] { ui.Hold("Attack", 0.9); }))
                << test.thing << " with " << test.held << " from " << test.rooms[index] << " m";
        }
    }
}

}  // namespace
}  // namespace Veldra
