#pragma once

namespace Veldra {

/// What drawing one frame asked of the GPU.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    /// How many of the triangles have been handed on to be filled in.
    int handedOver = 0;

    void CountDraw(int triangleCount) {
        ++drawCalls;
        triangles += triangleCount;
    }
};

}  // namespace Veldra
