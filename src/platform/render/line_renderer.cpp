/*
 * Turns each stretch between neighbouring points into a flat quad that faces the eye, added to the
 * frame's sprites; fewer than two points draw nothing.
 */
#include "platform/render/line_renderer.h"

#include "platform/content/codecs.h"

namespace Veldra {

VELDRA_TYPE(LineRenderer);

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Field(VELDRA_MEMBER(LineRenderer, color));
    schema.Field(VELDRA_MEMBER(LineRenderer, width));
    schema.Field(VELDRA_MEMBER(LineRenderer, positions));
}

void LineRenderer::Contribute(Frame& frame, const Frustum&) {
    // A line thinner than a pixel would break up into dashes.
    constexpr float SmallestAngle = 0.0017f;
    const Vec3 eye = frame.view.position;
    // The colour is multiplied by its alpha beforehand.
    const PackedColor packed = Pack(color.WithAlpha(1) * color.a);
    for (size_t i = 1; i < positions.size(); ++i) {
        const Vec3 from = positions[i - 1], to = positions[i];
        // At right angles to both the stretch and the line of sight, so the quad shows its full
        // width.
        const Vec3 across = Normalized(glm::cross(to - from, from - eye));
        const auto half = [&](Vec3 point) {
            // At 10 metres the least width is 0.017, which overrides the default of 0.01.
            return across * std::max(width, Distance(point, eye) * SmallestAngle) * 0.5f;
        };
        for (Vec3 corner : {from - half(from), to - half(to), to + half(to), from + half(from)}) {
            frame.sprites.vertices.push_back({corner, {}, packed});
        }
    }
}

}  // namespace Veldra
