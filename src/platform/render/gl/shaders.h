#pragma once

#include <map>

#include "platform/render/frame.h"
#include "platform/render/gl/gl.h"

namespace Veldra {

enum class Shader { Model, Terrain, ShadowCaster, Outline, Sky, Cloud, Sprite, Water };

/// Work that a shader does only when asked to.
struct ShaderOptions {
    bool shadows = false;
    bool pointLights = false;
    bool waves = false;
    /// How many levels of the ground's grain are drawn, the coarsest first.
    int grainLevels = 0;

    auto operator<=>(const ShaderOptions&) const = default;
};

/// The world's shaders, compiled when first used, and the values they all share.
class Shaders {
public:
    static constexpr int ShadowMapUnit = 1, GroundHeightUnit = 2;

    /// Describes the frame to every shader, as seen through `worldToClip`.
    void SetScene(const Frame& frame, const Mat4& worldToClip, const Mat4& worldToShadowClip = {});
    const Gl::Program& Use(Shader shader, ShaderOptions options = {});

private:
    std::map<std::pair<Shader, ShaderOptions>, Gl::Program> programs;
    Gl::Buffer sceneBuffer;
};

}  // namespace Veldra
