/*
 * Holds its own copy of a line's points, with one colour and width for all of it, and is asked for
 * its geometry anew each frame.
 */
#pragma once

#include <span>

#include "platform/render/render_world.h"

namespace Veldra {

/// Draws a line through points of the world.
class LineRenderer : public FrameContributor {
public:
    static void Describe(Schema<LineRenderer>& schema);

    // Valid until the next SetPositions.
    std::span<const Vec3> Positions() const { return positions; }
    void SetPositions(std::span<const Vec3> points) { positions.assign(points.begin(), points.end()); }

    void Contribute(Frame& frame, const Frustum& frustum) override;

    Color color;
    float width = 0.01f;

private:
    std::vector<Vec3> positions;
};

}  // namespace Veldra
