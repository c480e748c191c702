#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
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
    bool IsStruck(GameObject& thing, float room, float aimHeight) {
        Collider& collider = *thing.GetComponent<Collider>();
        const Bounds bounds = collider.WorldBounds();
        const float radius = (bounds.Size().x + bounds.Size().z) / 4;
        const Vec3 middle = bounds.Center();
        const Vec3 away = glm::normalize(Vec3(1, 0, 0.3f));
        player.PlaceAt(Vec3(middle.x, thing.Position().y + 0.5f, middle.z) + away * (radius + BodyRadius + room));
        player.LookAt(thing.Position() + Axis::Up * aimHeight);
        const float before = LeftOf(thing);
        ui.Hold("Attack", 0.9);
        RunFor(0.5);
        return LeftOf(thing) < before;
    }

    static constexpr float BodyRadius = 0.35f;
};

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
            EXPECT_TRUE(IsStruck(thing, test.rooms[index], test.aimHeight))
                << test.thing << " with " << test.held << " from " << test.rooms[index] << " m";
        }
    }
}

}  // namespace
}  // namespace Veldra
