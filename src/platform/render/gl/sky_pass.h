#pragma once

#include "platform/render/gl/meshes.h"
#include "platform/render/gl/sprite_pass.h"

namespace Veldra {

/// Draws the sky with its sun, moon, stars and clouds, and the rain that falls from it.
class SkyPass {
public:
    SkyPass(Shaders& shaders, GpuMeshes& meshes, SpritePass& spritePass);

    /// Fills what the solid world has left empty.
    void DrawSky(const Frame& frame, DrawStats& stats);
    void DrawRain(const Frame& frame, DrawStats& stats);

private:
    void AddStars(const Frame& frame);
    void AddSunAndMoon(const Frame& frame);
    void DrawClouds(const Frame& frame, DrawStats& stats);

    Shaders& shaders;
    GpuMeshes& meshes;
    SpritePass& spritePass;
    GpuMesh dome;
    Sprites sprites;
    std::vector<Instance> clouds;
};

}  // namespace Veldra
