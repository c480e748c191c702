/*
 * Renders the depth of the shadow casters near the eye into a texture, as seen from the light.
 * Each draw picks a map size, fits a box around a point ahead of the eye, gathers the casters
 * within it and draws them with depth alone. The scene values, framebuffer and viewport are left
 * set for the light, so the caller sets its own before it draws the eye's view.
 */
#include "platform/render/gl/shadow_pass.h"

#include "platform/render/model.h"

namespace Veldra {
namespace {

constexpr int FinestMapSize = 2048, MostHalvings = 2;
constexpr float Radius = 30, HalfDepth = 90;
constexpr size_t MostInstancedCalls = 12;
constexpr float SmallestCaster = 0.12f;

/// The light turns, and the map moves, in whole steps: shadow edges would crawl otherwise.
Mat4 ShadowProjection(const Frame& frame, int mapSize) {
    constexpr float DirectionSteps = 200;
    const float texel = 2 * Radius / static_cast<float>(mapSize);
    // Each component is rounded to a multiple of 1/200, so the light holds still for a while and
    // then turns by a small step.
    const Vec3 towardsLight = glm::round(frame.atmosphere.towardsLight * DirectionSteps);
    const Mat4 turn = View{.rotation = LookRotation(-towardsLight, Axis::Forward)}.WorldToView();
    const Vec3 focus = frame.view.position + Flat(frame.view.rotation * Axis::Forward) * (Radius * 0.65f);
    // Snapped in the light's own space, where one texel of a 2048 map is 60 / 2048, about 0.03
    // units.
    const Vec3 center = glm::round(Vec3(turn * Vec4(focus, 1)) / texel) * texel;
    return glm::ortho(-Radius, Radius, -Radius, Radius, -HalfDepth, HalfDepth) * glm::translate(Mat4(), -center) * turn;
}

}  // namespace

ShadowPass::ShadowPass(GpuMeshes& meshes) : casters(meshes, MostInstancedCalls) {}

void ShadowPass::Resize(int size) {
    // Stores the new size while comparing the old one, which starts at 0, so the first draw makes
    // the texture.
    if (std::exchange(mapSize, size) == size) return;
    Gl::BindSmoothTexture(Shaders::ShadowMapUnit, map);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map, 0);
}

Mat4 ShadowPass::Draw(const Frame& frame, Shaders& shaders, DrawStats& stats) {
    // A limit of 0, 1 or 2 gives 2048, 1024 or 512.
    Resize(FinestMapSize >> Clamp(frame.textureMipLimit, 0, MostHalvings));
    const Mat4 projection = ShadowProjection(frame, mapSize);
    casters.Clear();
    const auto addCaster = [&](const DrawGrid::Entry& entry, float distance) {
        const DrawItem& item = entry.item;
        if (!item.castShadows || item.firstPerson || item.tint.a < 1 || entry.radius < SmallestCaster) return;
        // A shadow shows only an outline, which a level coarser than the thing itself keeps.
        const int level =
            std::min(item.model->LevelAt(distance / frame.lodBias, entry.scale) + 1, Model::LevelCount - 1);
        casters.Add(item.model->Mesh(level), item.matrix);
    };
    frame.items->ForEachInView(Frustum(projection), frame.view.position, frame.lodBias, 2 * Radius, addCaster);

    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, mapSize, mapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    shaders.SetScene(frame, projection);
    shaders.Use(Shader::ShadowCaster);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, more on steep slopes, so that lit faces do not
    // shadow themselves.
    glPolygonOffset(2, 16);
    casters.Draw(stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
    Gl::BindSmoothTexture(Shaders::ShadowMapUnit, map);
    return projection;
}

}  // namespace Veldra
