/*
 * Draws the sky around the eye: clouds as instances of a model, a dome for the background, and
 * quads for stars, sun, moon and rain. Places are worked out anew each frame from an index, a seed
 * and the time, so nothing has to be remembered between frames. The sky and the rain fill the same
 * sprite list, which each empties before use and hands to the sprite pass at the end.
 */
#include "platform/render/gl/sky_pass.h"

#include "platform/render/model.h"
#include "platform/terrain/noise.h"

namespace Veldra {
namespace {

// Beyond the clouds, whose centres stay within 1200 units of the eye on the level, so sun, moon
// and stars lie behind them.
constexpr float SkyDistance = 1800;

MeshData BuildDome() {
    constexpr int Sides = 24;
    // Close together near the horizon, where the colour changes fastest.
    constexpr std::array Elevations{-90, -30, 0, 3, 6, 10, 15, 21, 28, 37, 50, 68, 90};
    MeshData dome;
    for (int elevation : Elevations) {
        for (int side = 0; side < Sides; ++side) {
            dome.vertices.push_back({FromEuler(Vec3(-elevation, 360 * side / Sides, 0)) * Axis::Forward});
        }
    }
    // Joins each ring to the one above, so the topmost ring starts no squares. The next corner
    // wraps within its ring: 22 leads to 23, but 23 leads back to 0, not on to 24.
    for (uint32_t corner = 0; corner + Sides < dome.vertices.size(); ++corner) {
        const uint32_t next = corner - corner % Sides + (corner + 1) % Sides;
        dome.indices.insert(dome.indices.end(), {corner, corner + Sides, next, next, corner + Sides, next + Sides});
    }
    return dome;
}

/// Three numbers in [0, 1) that belong to the thing with this index.
Vec3 Lot(int index, int seed) {
    return {Noise::Hash(index, 0, seed), Noise::Hash(index, 1, seed), Noise::Hash(index, 2, seed)};
}

/// A soft spot on the sky, `size` radians from its middle to its edge.
void AddToSky(Sprites& sprites, Vec3 eye, Vec3 direction, float size, Color color) {
    const Quat facing = LookRotation(direction);
    const float half = size * SkyDistance;
    sprites.Add(eye + direction * SkyDistance, facing * Axis::Right * half, facing * Axis::Up * half, color, 1);
}

/// A disc with a crisp edge, made of rectangles that share its diameters.
void AddDisc(Sprites& sprites, Vec3 eye, Vec3 direction, float size, Color color) {
    constexpr int Slices = 8;
    const Quat facing = LookRotation(direction);
    const Vec3 center = eye + direction * SkyDistance;
    const auto rim = [&](int step) {
        return center + facing * AngleAxis(180.0f * step / Slices, Axis::Forward) * Axis::Up * (size * SkyDistance);
    };
    // Each slice is a kite of 45 degrees with its tip in the middle and a rim point halfway, 22.5
    // degrees from both neighbours. The last one ends at step 16, a full turn, which closes the
    // disc.
    for (int slice = 0; slice < Slices; ++slice) {
        for (Vec3 corner : {center, rim(2 * slice), rim(2 * slice + 1), rim(2 * slice + 2)}) {
            sprites.vertices.push_back({corner, {}, Pack(color)});
        }
    }
}

}  // namespace

SkyPass::SkyPass(Shaders& shaders, GpuMeshes& meshes, SpritePass& spritePass)
    : shaders(shaders), meshes(meshes), spritePass(spritePass), dome(BuildDome()) {}

void SkyPass::DrawSky(const Frame& frame, DrawStats& stats) {
    // Clouds come first, while depth is still written; the dome then leaves no depth of its own
    // that could hide the sprites.
    DrawClouds(frame, stats);
    shaders.Use(Shader::Sky);
    glDepthMask(GL_FALSE);
    dome.Draw(stats);
    glDepthMask(GL_TRUE);
    sprites.vertices.clear();
    AddStars(frame);
    AddSunAndMoon(frame);
    spritePass.Draw(sprites, shaders, stats);
}

void SkyPass::AddStars(const Frame& frame) {
    constexpr int Count = 500, Seed = 11;
    if (frame.atmosphere.starVisibility <= 0) return;
    for (int star = 0; star < Count; ++star) {
        const Vec3 lot = Lot(star, Seed);
        // The arcsine spreads the stars evenly over the upper half of the sky: a lot of 0.5 gives
        // 30 degrees, and half of that area does lie below 30 degrees.
        const Vec3 direction = FromEuler({-glm::degrees(std::asin(lot.x)), 360 * lot.y, 0}) * Axis::Forward;
        const float twinkle = 0.8f + 0.2f * std::sin(frame.time * (1 + 2 * lot.z) + star);
        const float brightness = frame.atmosphere.starVisibility * twinkle * SmoothStep(0.02f, 0.3f, direction.y);
        // With an alpha of 0 the sprite blending only adds light and covers nothing behind it.
        const Color color = Color{0.9f, 0.92f, 1, 0} * brightness * (0.4f + 0.6f * lot.z);
        AddToSky(sprites, frame.view.position, direction, 0.002f + 0.002f * lot.z * lot.z, color);
    }
}

void SkyPass::AddSunAndMoon(const Frame& frame) {
    const Atmosphere& air = frame.atmosphere;
    const Vec3 eye = frame.view.position;
    if (air.sunVisibility > 0) {
        const Color face = Lerp(Color{1, 0.86f, 0.58f}, Color{1, 0.99f, 0.9f}, air.towardsSun.y * 4);
        AddToSky(sprites, eye, air.towardsSun, 0.2f, Color{0.3f, 0.24f, 0.12f, 0} * air.sunVisibility);
        AddDisc(sprites, eye, air.towardsSun, 0.042f, face * air.sunVisibility);
    }
    if (air.moonVisibility > 0) {
        const Vec3 moon = -air.towardsSun;
        AddToSky(sprites, eye, moon, 0.16f, Color{0.1f, 0.13f, 0.2f, 0} * air.moonVisibility);
        AddDisc(sprites, eye, moon, 0.036f, Color{0.9f, 0.93f, 0.98f} * air.moonVisibility);
        for (Vec3 crater :
             {Vec3(-0.012f, 0.011f, 0.009f), Vec3(0.014f, -0.003f, 0.006f), Vec3(-0.003f, -0.018f, 0.005f)}) {
            // Offsets at a depth of 1 are nearly radians, and even the outermost crater reaches
            // only about 0.025, inside the moon's 0.036.
            const Vec3 direction = LookRotation(moon) * Vec3(crater.x, crater.y, 1);
            AddDisc(sprites, eye, direction, crater.z, Color{0.75f, 0.8f, 0.9f} * air.moonVisibility);
        }
    }
}

void SkyPass::DrawClouds(const Frame& frame, DrawStats& stats) {
    constexpr int MostClouds = 70, PlaceSeed = 5, FormSeed = 6;
    constexpr float FieldRadius = 1200, LowestHeight = 170, HeightRange = 120, DriftSpeed = 3;
    const Atmosphere& air = frame.atmosphere;
    if (!air.cloud || air.cloudCover <= 0) return;
    clouds.clear();
    for (int cloud = 0; cloud < MostClouds; ++cloud) {
        const Vec3 place = Lot(cloud, PlaceSeed), form = Lot(cloud, FormSeed);
        // A cloud drifts across the 2400 units of the field in 800 seconds, then starts again at
        // the other side.
        const Vec3 offset(Repeat(place.x * 2 * FieldRadius + frame.time * DriftSpeed, 2 * FieldRadius) - FieldRadius,
                          LowestHeight + place.y * HeightRange, (place.z * 2 - 1) * FieldRadius);
        // Clouds swell from nothing as the cover grows, and dwindle at the rim of their field.
        const float grown = Clamp01((air.cloudCover * MostClouds - cloud) / 8) *
                            (1 - SmoothStep(0.85f * FieldRadius, FieldRadius, glm::length(Flat(offset))));
        // Away from the rim, a cover of 0.5 leaves clouds 0 to 27 full grown and cloud 31 half
        // grown, while those from 35 on have no size and are left out.
        const float size = grown * (28 + 34 * form.x) * (1 + air.cloudCover * air.cloudCover * 1.3f);
        if (size > 0)
            clouds.emplace_back(Compose(frame.view.position + offset, AngleAxis(360 * form.y, Axis::Up), Vec3(size)));
    }
    shaders.Use(Shader::Cloud);
    meshes[air.cloud->Mesh(0)].Draw(clouds, stats);
}

void SkyPass::DrawRain(const Frame& frame, DrawStats& stats) {
    constexpr int MostDrops = 1400, Seed = 3;
    constexpr float BoxSize = 16, StreakSeconds = 0.035f, Width = 0.012f, NearestDrop = 1.2f;
    const Vec3 velocity(1.6f, -14, 1);
    const Vec3 eye = frame.view.position;
    const Color color = (frame.atmosphere.horizon * 1.35f).WithAlpha(1) * 0.4f;
    sprites.vertices.clear();
    // Each drop falls through a box of 16 units that wraps around the eye, so its offset stays
    // within 8 units along each axis.
    for (int drop = 0; drop < RoundToInt(MostDrops * frame.atmosphere.rain); ++drop) {
        // Drops keep their place in the world while the box that repeats them follows the eye.
        const Vec3 offset = glm::mod(Lot(drop, Seed) * BoxSize + velocity * frame.time - eye, BoxSize) - BoxSize / 2;
        if (glm::length(offset) < NearestDrop) continue;
        sprites.AddStreak(eye + offset, eye + offset + velocity * StreakSeconds, Width, eye, color);
    }
    spritePass.Draw(sprites, shaders, stats);
}

}  // namespace Veldra
