#pragma once

#include "platform/render/render_world.h"

namespace Veldra {

/// A point of light, such as a fire or a torch.
class Light : public FrameContributor {
public:
    static void Describe(Schema<Light>& schema);

    void Contribute(Frame& frame, const Frustum& frustum) override;

    Color color{1, 0.68f, 0.36f};
    float intensity = 1;
    float range = 10;
    /// From 0, steady, to 1, guttering.
    float flicker = 0;
};

}  // namespace Veldra
