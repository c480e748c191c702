/*
 * Turns quads into triangles by treating each one as a convex polygon: it is cut by the brush's
 * planes in local space, moved to the screen, cut by the clip rectangle and split into a fan.
 * Vertices and batches grow until they are cleared, and they keep the order of the calls.
 */
#include "platform/ui/drawing/draw_list.h"

#include <array>

namespace Veldra {
namespace {

struct Corner {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// A convex outline. Each cut adds at most one corner to a quad's four.
struct Polygon {
    // The four clip sides can bring a quad to eight corners, which leaves room for four planes
    // from the brush. Add drops whatever exceeds this.
    static constexpr int MaxCorners = 12;

    void Add(const Corner& corner) {
        if (count < MaxCorners) corners[count++] = corner;
    }

    void Cut(const HalfPlane& plane) {
        const auto depth = [&](const Corner& c) { return glm::dot(plane.normal, c.position) - plane.distance; };
        if (std::all_of(corners.begin(), corners.begin() + count, [&](const Corner& c) { return depth(c) >= 0; }))
            return;
        Polygon kept;
        for (int index = 0; index < count; ++index) {
            const Corner& from = corners[index];
            const Corner& to = corners[(index + 1) % count];
            if (depth(from) >= 0) kept.Add(from);
            if ((depth(from) >= 0) == (depth(to) >= 0)) continue;
            // One end is inside and the other is not, so the divisor is not zero: depths of 3 and
            // -1 give t = 0.75.
            const float t = depth(from) / (depth(from) - depth(to));
            kept.Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
        }
        *this = kept;
    }

    std::array<Corner, MaxCorners> corners;
    int count = 0;
};

}  // namespace

void DrawList::Clear() {
    vertices.clear();
    batches.clear();
}

void DrawList::AddQuad(const Brush& brush, const Rect& quad, int page, const Rect& uv, Color bottom, Color top) {
    if (quad.max.x <= quad.min.x || quad.max.y <= quad.min.y) return;
    // Blended with premultiplied alpha, a quad whose corners are all nothing leaves the picture as it was: and a
    // see-through one that covers the screen, as one that only catches touches does, costs as much as a picture.
    const auto invisible = [&](Color color) {
        const Pixel pixel = Pixel::From(color.WithAlpha(color.a * brush.opacity));
        return pixel.r == 0 && pixel.g == 0 && pixel.b == 0 && pixel.a == 0;
    };
    if (invisible(bottom) && invisible(top)) return;
    Polygon polygon;
    polygon.Add({quad.min, uv.min, bottom});
    polygon.Add({{quad.max.x, quad.min.y}, {uv.max.x, uv.min.y}, bottom});
    polygon.Add({quad.max, uv.max, top});
    polygon.Add({{quad.min.x, quad.max.y}, {uv.min.x, uv.max.y}, top});
    // These planes are in local space, so they have to be applied before the corners are moved to
    // the screen.
    for (const HalfPlane& cut : brush.cuts) polygon.Cut(cut);
    for (Corner& corner : std::span(polygon.corners).first(polygon.count)) {
        corner.position = brush.toScreen(corner.position);
    }
    const Rect& clip = brush.screenClip;
    polygon.Cut({{1, 0}, clip.min.x});
    polygon.Cut({{0, 1}, clip.min.y});
    // The upper sides are turned round, since x <= max is the same as -x >= -max.
    polygon.Cut({{-1, 0}, -clip.max.x});
    polygon.Cut({{0, -1}, -clip.max.y});
    // Returning before a batch is opened keeps empty batches out of the list.
    if (polygon.count < 3) return;

    if (batches.empty() || batches.back().page != page) batches.push_back({page, static_cast<int>(vertices.size()), 0});
    // A polygon of five corners becomes three triangles that share corner 0, so nine vertices.
    for (int last = 2; last < polygon.count; ++last) {
        for (const int index : {0, last - 1, last}) {
            const Corner& corner = polygon.corners[index];
            const Color color = corner.color.WithAlpha(corner.color.a * brush.opacity);
            vertices.push_back({corner.position, corner.uv, Pixel::From(color)});
        }
        batches.back().vertexCount += 3;
    }
}

}  // namespace Veldra
