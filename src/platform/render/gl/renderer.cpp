#include "platform/render/renderer.h"

#include "platform/render/gl/shadow_pass.h"
#include "platform/render/gl/sky_pass.h"
#include "platform/render/gl/terrain_pass.h"
#include "platform/render/gl/water_pass.h"
#include "platform/render/model.h"
#include "platform/render/occlusion.h"

namespace Veldra {
namespace {

constexpr float NearPlane = 0.12f, FarPlane = 4000;
constexpr float FirstPersonNearPlane = 0.02f, FirstPersonFarPlane = 20;
/// The fog is as good as solid after this many times 1 / density.
constexpr float SolidFogDepth = 2.1f;
/// Things shrink away over this last share of their draw distance, instead of popping.
constexpr float VanishingShare = 0.12f;
constexpr float FaintestShadowLight = 0.08f;
constexpr size_t MostInstancedCalls = 36;
/// Walls farther than this hide too little to be worth testing against.
constexpr float FarthestOccluder = 60;

/// The colours that outline indexes stand for.
constexpr std::array OutlineColors{Color{1, 0.96f, 0.84f}, Color{0.95f, 0.27f, 0.2f}, Color{1, 0.8f, 0.22f},
                                   Color{0.45f, 0.9f, 0.4f}};

/// Where the world is drawn when that is not at the window's own size.
class ScaledTarget {
public:
    void Bind(Int2 wantedSize) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        if (std::exchange(size, wantedSize) == wantedSize) return;
        Attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        Attach(depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    }

    /// Also after other drawing: what it holds stays until it is bound again.
    void StretchOverWindow(Int2 windowSize) const {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT,
                          size == windowSize ? GL_NEAREST : GL_LINEAR);
    }

private:
    void Attach(GLuint buffer, GLenum format, GLenum attachment) const {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }

    Gl::Framebuffer framebuffer;
    Gl::Renderbuffer color, depth;
    Int2 size;
};

void ResetState() {
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

}  // namespace

class Renderer::Passes {
public:
    DrawStats Draw(const Frame& frame, Int2 resolution, Int2 windowSize) {
        // A world that stands still, as it does behind a window that pauses the game, is drawn once more, aside, and
        // that picture is shown again for as long as nothing changes.
        const bool still = frame == lastFrame && resolution == lastResolution && windowSize == lastWindowSize;
        if (still && keptStill) {
            scaledTarget.StretchOverWindow(windowSize);
            return {};
        }
        lastFrame = frame;
        lastResolution = resolution;
        lastWindowSize = windowSize;
        keptStill = still;
        const bool aside = still || resolution != windowSize;

        stats = {};
        ResetState();
        FollowTerrain(frame.terrain);
        const ShaderOptions lighting{.shadows = frame.shadows && frame.atmosphere.light.b > FaintestShadowLight,
                                     .pointLights = !frame.lights.empty()};
        const Mat4 shadowProjection = lighting.shadows ? shadowPass.Draw(frame, shaders, stats) : Mat4();

        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (aside) scaledTarget.Bind(resolution);
        glViewport(0, 0, resolution.x, resolution.y);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

        const float aspect = static_cast<float>(windowSize.x) / static_cast<float>(windowSize.y);
        const Mat4 projection = frame.view.WorldToClip(aspect, NearPlane, FarPlane);
        shaders.SetScene(frame, projection, shadowProjection);
        DrawWorld(frame, projection, lighting);
        DrawOutlines(aspect);
        const Mat4 closeProjection = frame.view.WorldToClip(aspect, FirstPersonNearPlane, FirstPersonFarPlane);
        shaders.SetScene(frame, closeProjection, shadowProjection);
        DrawFirstPerson(frame, lighting);

        if (aside) scaledTarget.StretchOverWindow(windowSize);
        return stats;
    }

private:
    void FollowTerrain(const HeightField* field) {
        if (!field || (terrainPass && &terrainPass->Field() == field)) return;
        terrainPass.emplace(*field);
        waterPass.SetTerrain(*field);
    }

    void Collect(const DrawGrid::Entry& entry, float distance, const Frame& frame) {
        const DrawItem& item = entry.item;
        const int level = frame.forcedLevel.value_or(item.model->LevelAt(distance / frame.lodBias, entry.scale));
        const MeshData& mesh = item.model->Mesh(level);
        const float left = (1 - distance / (entry.reach * frame.lodBias)) / VanishingShare;
        const Mat4 matrix = left < 1 ? glm::scale(item.matrix, Vec3(left)) : item.matrix;
        Batcher& batcher = item.firstPerson ? firstPerson : item.tint.a < 1 ? translucent : solid;
        batcher.Add(mesh, {matrix, item.tint});
        if (item.outline >= 0) outlined.Add(mesh, {matrix, OutlineColors[item.outline % OutlineColors.size()]});
    }

    static bool Occludes(const DrawGrid::Entry& entry, float distance, const Frame& frame) {
        const DrawItem& item = entry.item;
        // One that is shrinking away, or can be seen through, hides nothing for certain.
        return item.model->Occludes() && !item.firstPerson && item.tint.a >= 1 && distance < FarthestOccluder &&
               distance < entry.reach * frame.lodBias * (1 - VanishingShare) && !frame.forcedLevel;
    }

    /// A thing in the wind may lean out of its box, and is tested by the sphere around it.
    bool Hidden(const DrawGrid::Entry& entry, float distance, const Frame& frame) const {
        const Model& model = *entry.item.model;
        // Shrinking away, it draws towards its origin, which may lie outside its box.
        if (entry.item.firstPerson || distance > entry.reach * frame.lodBias * (1 - VanishingShare)) return false;
        if (model.Sways()) return occlusion.Hides(entry.center, entry.radius);
        const int level = frame.forcedLevel.value_or(model.LevelAt(distance / frame.lodBias, entry.scale));
        return occlusion.Hides(entry.item.matrix, model.MeshBounds(level));
    }

    void DrawWorld(const Frame& frame, const Mat4& projection, ShaderOptions lighting) {
        const Frustum frustum(projection);
        const float viewDistance = SolidFogDepth / std::max(frame.atmosphere.fogDensity, SolidFogDepth / FarPlane);
        for (Batcher* batcher : {&solid, &translucent, &firstPerson, &outlined}) batcher->Clear();
        // Walls are filed first, so that what stands behind them is left out before it costs any vertex work.
        inView.clear();
        occlusion.Begin(projection);
        frame.items->ForEachInView(frustum, frame.view.position, frame.lodBias, viewDistance,
                                   [&](const DrawGrid::Entry& entry, float distance) {
                                       inView.push_back({&entry, distance});
                                       if (Occludes(entry, distance, frame)) {
                                           occlusion.AddBox(entry.item.matrix, entry.item.model->Occluder());
                                       }
                                   });
        for (const auto& [entry, distance] : inView) {
            if (!Hidden(*entry, distance, frame)) Collect(*entry, distance, frame);
        }
        shaders.Use(Shader::Model, lighting);
        solid.Draw(stats);
        if (frame.terrain && terrainPass) {
            constexpr int AllGrainLevels = 2;
            ShaderOptions ground = lighting;
            ground.grainLevels = Clamp(AllGrainLevels - frame.textureMipLimit, 0, AllGrainLevels);
            shaders.Use(Shader::Terrain, ground);
            terrainPass->Draw(frame, frustum, viewDistance, stats);
        }
        skyPass.DrawSky(frame, stats);
        waterPass.Draw(frame, shaders, stats);
        if (!translucent.IsEmpty()) {
            const TranslucentScope scope;
            glEnable(GL_CULL_FACE);
            shaders.Use(Shader::Model, lighting);
            translucent.Draw(stats);
        }
        spritePass.Draw(frame.sprites, shaders, stats);
        skyPass.DrawRain(frame, stats);
    }

    /// Marks the outlined things in the stencil, then draws them shifted to four sides wherever they are not.
    void DrawOutlines(float aspect) {
        constexpr float Width = 0.008f;
        if (outlined.IsEmpty()) return;
        const GLint shift = shaders.Use(Shader::Outline).Uniform("shift");
        glDepthMask(GL_FALSE);
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_NEVER, 1, 1);
        glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
        glUniform2f(shift, 0, 0);
        outlined.Draw(stats);
        glStencilFunc(GL_EQUAL, 0, 1);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        for (Vec2 side : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            glUniform2f(shift, side.x * Width / aspect, side.y * Width);
            outlined.Draw(stats);
        }
        glDisable(GL_STENCIL_TEST);
        glDepthMask(GL_TRUE);
    }

    void DrawFirstPerson(const Frame& frame, ShaderOptions lighting) {
        if (firstPerson.IsEmpty() || !frame.showsFirstPerson) return;
        glClear(GL_DEPTH_BUFFER_BIT);
        // The shadow map is far too coarse for something this near.
        lighting.shadows = false;
        shaders.Use(Shader::Model, lighting);
        firstPerson.Draw(stats);
        spritePass.Draw(frame.firstPersonSprites, shaders, stats);
    }

    DrawStats stats;
    CoarseDepth occlusion;
    std::vector<std::pair<const DrawGrid::Entry*, float>> inView;
    Shaders shaders;
    GpuMeshes meshes;
    Batcher solid{meshes, MostInstancedCalls}, translucent{meshes, Batcher::NeverMerge};
    Batcher firstPerson{meshes, 0}, outlined{meshes, 0, Batcher::Tinting::Replace};
    SpritePass spritePass;
    ShadowPass shadowPass{meshes};
    SkyPass skyPass{shaders, meshes, spritePass};
    WaterPass waterPass;
    std::optional<TerrainPass> terrainPass;
    ScaledTarget scaledTarget;
    Frame lastFrame;
    Int2 lastResolution, lastWindowSize;
    /// Whether the scaled target holds the picture of `lastFrame`.
    bool keptStill = false;
};

Renderer::Renderer() : passes(std::make_unique<Passes>()) {}
Renderer::~Renderer() = default;

DrawStats Renderer::Draw(const Frame* frame, Int2 resolution, Int2 windowSize) {
    const DrawStats stats = frame ? passes->Draw(*frame, resolution, windowSize) : DrawStats();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowSize.x, windowSize.y);
    if (!frame) glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    return stats;
}

}  // namespace Veldra
