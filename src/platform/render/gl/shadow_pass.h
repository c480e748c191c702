#pragma once

#include "platform/render/gl/meshes.h"
#include "platform/render/gl/shaders.h"

namespace Veldra {

/// Draws what stands near the eye as the sun or the moon sees it.
class ShadowPass {
public:
    explicit ShadowPass(GpuMeshes& meshes);

    /// Leaves the shadow map bound for the shaders, and answers the projection it was drawn with.
    Mat4 Draw(const Frame& frame, Shaders& shaders, DrawStats& stats);

private:
    void Resize(int size);

    int mapSize = 0;
    Batcher casters;
    Gl::Texture map;
    Gl::Framebuffer target;
};

}  // namespace Veldra
