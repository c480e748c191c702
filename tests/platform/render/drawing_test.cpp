/*
 * Renders small scenes to an off-screen window and judges them by pixels read back, or by the
 * triangles and draw calls a frame reports. Tests in DrawingTest call Open first, because it boots
 * the content and creates the host and camera that ColorAt relies on. ColorAt draws a frame of its
 * own, which matters wherever frames are counted. The camera test at the end has no host and reads
 * the view from CameraDirector.
 */
#include "platform/host/host.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "support/engine_test.h"

namespace Veldra {
namespace {

// With full glow, no mottle and fog off, a cube shows its exact tint, which is what lets the tests
// compare colours for equality.
constexpr std::string_view Props = R"({
  "models": [{"name": "Cube", "shapes": [{"box": 1, "glow": 1, "mottle": 0}]}],
  "templates": [
    {"name": "Eye", "Camera": {}},
    {"name": "Crane", "VirtualCamera": {"blendTime": 1}},
    {"name": "Sparks", "ParticleSystem": {"burst": 3, "speed": 0, "size": 0.5, "colors": ["#FF0000"], "glow": 1, "soft": false}},
    {"name": "Red", "MeshRenderer": {"model": "Cube", "tint": "#FF0000"}},
    {"name": "Green", "MeshRenderer": {"model": "Cube", "tint": "#00FF00"}}]})";

class DrawingTest : public EngineTest {
protected:
    void Open(std::string_view content = Props) {
        BootFixture(content);
        host.emplace(WindowOptions{.size = {640, 360}, .offscreen = true});
        Engine::Get<RenderSettings>().fog = false;
        // The camera is added by hand because a test may pass content that has no "Eye" template.
        GameObject::Create("Eye").AddComponent<Camera>();
    }

    /// What is drawn where the camera says this point of the world is.
    Vec3 ColorAt(Vec3 point) {
        host->DrawFrame();
        const Picture picture = host->GetWindow().ReadPicture();
        const Int2 at = Camera::Main()->WorldToScreenPoint(point);
        // Screen points count up from the bottom while picture rows count down from the top, so in
        // a picture 360 high a point at y 0 is read from row 359. The point must be in view.
        const PackedColor pixel = picture.At(at.x, picture.size.y - 1 - at.y);
        return Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    }

    const Vec3 red{1, 0, 0}, green{0, 1, 0};
    std::optional<Host> host;
};

TEST_F(DrawingTest, ThePictureFollowsObjectsAsTheyMoveHideAndGo) {
    Open();
    const Vec3 here(3, 2, 8), there(-9, -4, 36);
    GameObject& first = Spawn("Red", here);
    GameObject& second = Spawn("Green", Vec3(3, -2, 8));
    EXPECT_EQ(ColorAt(here), red);
    first.SetPosition(there);
    EXPECT_NE(ColorAt(here), red);
    EXPECT_EQ(ColorAt(there), red);
    second.SetActive(false);
    EXPECT_NE(ColorAt(second.Position()), green);
    second.SetActive(true);
    first.SetPosition(here);
    Destroy(&first);
    Step();
    // The remaining checks also have to hold at a changed resolution.
    Engine::Get<RenderSettings>().resolution = {160, 120};
    EXPECT_NE(ColorAt(here), red);
    EXPECT_EQ(ColorAt(second.Position()), green);
}

TEST_F(DrawingTest, AFirstPersonThingShowsThroughAWall) {
    Open();
    Spawn("Red", Vec3(0, 0, 1));
    GameObject& held = Spawn("Green", Vec3(0, 0, 3));
    // The red cube ends at z 1.5, between the camera and the green one, and hides it until the
    // green one is marked first person.
    EXPECT_EQ(ColorAt(held.Position()), red);
    held.GetComponent<MeshRenderer>()->SetFirstPerson(true);
    EXPECT_EQ(ColorAt(held.Position()), green);
}

TEST_F(DrawingTest, WhatStandsWhollyBehindASolidWallIsNotDrawn) {
    Open(R"({
      "models": [
        {"name": "Cube", "shapes": [{"box": 1, "glow": 1, "mottle": 0}]},
        {"name": "Wall", "occluderAt": [0, 0, 0], "occluderSize": [6, 4, 0.2], "shapes": [{"box": [6, 4, 0.2], "glow": 1, "mottle": 0}]}],
      "templates": [
        {"name": "Wall", "MeshRenderer": {"model": "Wall", "tint": "#00FF00"}},
        {"name": "Red", "MeshRenderer": {"model": "Cube", "tint": "#FF0000"}}]})");
    // A hidden thing may still cast a shadow that shows; only the picture itself leaves it out.
    Engine::Get<RenderSettings>().shadows = false;
    Spawn("Wall", Vec3(0, 0, 10));
    const int wallAlone = host->DrawFrame().triangles;
    Spawn("Red", Vec3(0, 0, 16));
    // An equal triangle count proves the cube was left out, where a pixel could not tell that from
    // being drawn and covered.
    EXPECT_EQ(host->DrawFrame().triangles, wallAlone);
    EXPECT_EQ(ColorAt(Vec3(0, 0, 10)), green);
    // Seen from the origin, the wall's edge at x 3, z 9.9 hides things up to about x 4.7 at the
    // cube's front, z 15.5. This cube spans 4.3 to 5.3, so a strip of it shows and it must be
    // drawn.
    GameObject& peeking = Spawn("Red", Vec3(4.8f, 0, 16));
    EXPECT_GT(host->DrawFrame().triangles, wallAlone);
    EXPECT_EQ(ColorAt(peeking.Position() + Vec3(0.45f, 0, 0)), red);
}

TEST_F(DrawingTest, AMirroredObjectIsNotInsideOut) {
    Open();
    Spawn("Red", Vec3(0, 0, 6));
    // A negative scale on one axis reverses the winding of the triangles. The green cube encloses
    // the red one, which would show through if the near faces were taken for back faces.
    Spawn("Green", Vec3(0, 0, 6)).SetLocalScale({-3, 3, 3});
    EXPECT_EQ(ColorAt({0, 0, 6}), green);
}

TEST_F(DrawingTest, AnOutlineSurroundsItsRendererWhileEnabled) {
    Open();
    Outline& outline = Spawn("Green", Vec3(0, 0, 5.5f)).AddComponent<Outline>();
    // The cube's front face is at z 5 and ends at x 0.5, so this point is 1.2 cm beyond its edge.
    const Vec3 justOutside(0.512f, 0, 5);
    outline.SetColorIndex(1);
    EXPECT_GT(ColorAt(justOutside).r, 0.9f);
    EXPECT_EQ(ColorAt({0, 0, 5}), green);
    outline.SetEnabled(false);
    EXPECT_LT(ColorAt(justOutside).r, 0.9f);
}

TEST_F(DrawingTest, ABurstOfParticlesShowsUntilItsLifetimeEnds) {
    Open();
    const Vec3 place(1, 1, 5);
    Spawn("Sparks", place);
    // At speed 0 the particles stay where they were spawned. They must show at 0.5 s and be gone
    // by 1.1 s, so the default lifetime has to end between the two.
    RunFor(0.5);
    EXPECT_EQ(ColorAt(place), red);
    RunFor(0.6);
    EXPECT_NE(ColorAt(place), red);
}

TEST_F(DrawingTest, ParticlesLeaveThePictureInAnyOrder) {
    Open();
    const Vec3 places[] = {{-2, 1, 5}, {0, 1, 5}, {2, 1, 5}};
    std::vector<GameObject*> bursts;
    for (const Vec3& place : places) bursts.push_back(&Spawn("Sparks", place));
    RunFor(0.5);
    // Removing the first and last bursts must leave the middle one intact. Bringing the last back
    // before hiding the middle checks a different order of removal.
    bursts[0]->SetActive(false);
    bursts[2]->SetActive(false);
    EXPECT_NE(ColorAt(places[0]), red);
    EXPECT_EQ(ColorAt(places[1]), red);
    EXPECT_NE(ColorAt(places[2]), red);
    bursts[2]->SetActive(true);
    bursts[1]->SetActive(false);
    EXPECT_NE(ColorAt(places[1]), red);
}

TEST_F(DrawingTest, HundredsOfDifferentModelsTakeFewCallsAndAllShow) {
    constexpr int Count = 300;
    std::string models;
    // Each entry starts with a comma because the list is appended after Cube's own entry.
    for (int i = 0; i < Count; ++i) models += fmt::format(R"(,{{"name": "M{}", "extends": "Cube"}})", i);
    Open(fmt::format(R"({{"models": [{{"name": "Cube", "shapes": [{{"box": 1, "glow": 1, "mottle": 0}}]}}{}]}})",
                     models));
    // Lays the cubes out in 20 columns and 15 rows, 1.5 m apart at depth 30. For example, 37 is
    // column 17, row 1, and lands at (10.5, -9, 30).
    const auto placeOf = [](int i) { return Vec3(i % 20 - 10, i / 20 - 7, 20) * 1.5f; };
    for (int i = 0; i < Count; ++i) {
        MeshRenderer& renderer = GameObject::Create("Thing").AddComponent<MeshRenderer>();
        renderer.Owner().SetPosition(placeOf(i));
        renderer.SetModel(GameContent().Find<Model>(fmt::format("M{}", i)));
        renderer.SetTint(Colors::Red);
    }
    // Staying below 70 calls for 300 models requires different models to share a call.
    EXPECT_LT(host->DrawFrame().drawCalls, 70);
    // A step of 37 samples nine cubes spread over different rows and columns.
    for (int i = 0; i < Count; i += 37) EXPECT_EQ(ColorAt(placeOf(i)), red) << i;
}

TEST_F(DrawingTest, AStillWorldIsDrawnOnceMoreAsideThenShownAgainUntilAnythingChanges) {
    Open();
    const Vec3 here(0, 0, 6), there(2, 1, 6);
    GameObject& cube = Spawn("Red", here);
    const auto draw = [&] {
        const int calls = host->DrawFrame().drawCalls;
        return std::pair(calls, host->GetWindow().ReadPicture().pixels);
    };
    const auto [firstCalls, first] = draw();
    const auto [asideCalls, aside] = draw();
    const auto [againCalls, again] = draw();
    // The second frame of an unchanged world costs as much as the first, since it is drawn again
    // aside. From the third on, that picture is reused with no draw calls and identical pixels.
    EXPECT_EQ(asideCalls, firstCalls);
    EXPECT_EQ(againCalls, 0);
    EXPECT_EQ(again, aside);
    // Drawn aside, a few pixels of a gradient may round the other way.
    int largestDifference = 0;
    for (size_t i = 0; i < first.size(); ++i) {
        for (int channel = 0; channel < 3; ++channel)
            largestDifference = std::max(largestDifference, std::abs(first[i][channel] - aside[i][channel]));
    }
    EXPECT_LE(largestDifference, 1);

    cube.SetPosition(there);
    EXPECT_EQ(ColorAt(there), red);
    EXPECT_NE(ColorAt(here), red);
    Camera::Main()->Owner().SetPosition({0, 0, -1});
    EXPECT_GT(draw().first, 0);
    // The clock moves the sky, the water and the sway of plants.
    draw();
    Step();
    EXPECT_GT(draw().first, 0);
    draw();
    Engine::Get<RenderSettings>().resolution = {160, 120};
    EXPECT_GT(draw().first, 0);
}

using CameraTest = EngineTest;

TEST_F(CameraTest, TheViewGlidesToAVirtualCameraAndBackEvenWhilePaused) {
    BootFixture(Props);
    Camera& eye = *Spawn("Eye").GetComponent<Camera>();
    const CameraDirector& director = Engine::Get<CameraDirector>();
    // Time is stopped for the whole test, so the blends can advance only if they ignore the time
    // scale.
    Time::SetScale(0);
    eye.SetEnabled(false);
    GameObject& crane = Spawn("Crane", Vec3(0, 10, 0));
    RunFor(0.5);
    // Halfway through the 1 s blend the view is halfway between the eye at 0 and the crane at 10.
    EXPECT_NEAR(director.CurrentView()->position.y, 5, 0.1);
    RunFor(1);
    EXPECT_EQ(director.CurrentView()->position.y, 10);
    crane.SetActive(false);
    eye.SetEnabled(true);
    // First person is withheld while the view is still gliding back, and returns once the blend
    // has ended.
    EXPECT_FALSE(director.IsFirstPerson());
    RunFor(1.1);
    EXPECT_EQ(director.CurrentView()->position.y, 0);
    EXPECT_TRUE(director.IsFirstPerson());
    // A point behind the camera is recognised by its negative z.
    EXPECT_LT(eye.WorldToViewportPoint({0, 0, -1}).z, 0);
}

}  // namespace
}  // namespace Veldra
