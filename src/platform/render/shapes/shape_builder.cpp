#include "platform/render/shapes/shape_builder.h"

#include <algorithm>
#include <ranges>

#include "platform/render/gradient.h"
#include "platform/render/model.h"
#include "platform/render/shapes/primitives.h"

namespace Veldra {
namespace {

constexpr float BlobLumpiness = 0.14f;
constexpr float GoldenAngle = 137.5f;

/// What a shape takes over from the groups and models around it.
struct Surroundings {
    ShapeDetail detail;
    std::vector<Color> colors{Colors::White};
    std::vector<Shape::Recolor> recolors;
    float glow = 0;
    bool untinted = false;
    float scale = 1;
    uint32_t seed = 0;
};

uint32_t Mix(uint32_t seed, uint32_t value) {
    uint32_t hash = (seed ^ value) * 0x9E3779B1u + 0x7F4A7C15u;
    hash = (hash ^ (hash >> 15)) * 0x85EBCA6Bu;
    return hash ^ (hash >> 13);
}

/// A number in [-1, 1] that depends only on its arguments, so that coarser levels keep the same irregularities.
float Wobble(uint32_t seed, uint32_t key) { return static_cast<float>(Mix(Mix(seed, key), key) & 0xFFFF) / 0x7FFF - 1; }

Vec3 Wobble(uint32_t seed, Vec3 point) {
    for (int axis = 0; axis < 3; ++axis) seed = Mix(seed, RoundToInt(point[axis] * 500));
    return {Wobble(seed, 0), Wobble(seed, 1), Wobble(seed, 2)};
}

Color Brightened(Color color, float share) { return (color * (1 + share)).WithAlpha(1); }

Surroundings Inside(const Shape& shape, Surroundings outer, uint32_t position) {
    if (!shape.colors.empty()) outer.colors = shape.colors;
    outer.recolors.insert(outer.recolors.begin(), shape.recolors.begin(), shape.recolors.end());
    outer.glow = std::max(outer.glow, shape.glow);
    outer.untinted |= shape.untinted;
    outer.scale *= std::max({std::abs(shape.scale.x), std::abs(shape.scale.y), std::abs(shape.scale.z)});
    outer.seed = Mix(Mix(outer.seed, position), shape.seed);
    return outer;
}

std::vector<Face> PaintPrimitive(const Shape& shape, const Surroundings& around) {
    std::vector<Color> colors = around.colors;
    for (Color& color : colors) {
        const auto swap = std::ranges::find(around.recolors, color, &Shape::Recolor::from);
        if (swap != around.recolors.end()) color = swap->to;
    }
    Surface surface = BuildPrimitive(shape, around.detail.level);
    // The range of heights is taken only when there are points: minmax of nothing is undefined.
    if (surface.progress.empty() && !surface.points.empty()) {
        const auto [lowest, highest] = std::ranges::minmax(surface.points | std::views::transform(&Vec3::y));
        for (Vec3 point : surface.points) surface.progress.push_back(InverseLerp(lowest, highest, point.y));
    }
    std::vector<Face> faces;
    for (const Surface::Triangle& triangle : surface.triangles) {
        const auto [a, b, c] = triangle.corners;
        const auto [from, to] = std::minmax({surface.progress[a], surface.progress[b], surface.progress[c]});
        const float mottle = shape.mottle * Wobble(around.seed, triangle.polygon);
        faces.push_back({.corners = {surface.points[a], surface.points[b], surface.points[c]},
                         .color = Brightened(SampleEvenly(colors, (from + to) / 2), mottle),
                         .glow = around.glow,
                         .tinted = !around.untinted,
                         .thin = shape.kind == ShapeKind::Leaf});
    }
    return faces;
}

Vec3 Deformed(Vec3 point, const Shape& shape, const Bounds& bounds) {
    const float t = InverseLerp(bounds.min.y, bounds.max.y, point.y);
    const Vec2 taper = Lerp(Vec2(1), shape.taper, t);
    point *= Vec3(taper.x, 1, taper.y);
    if (shape.twist != 0) point = AngleAxis(shape.twist * t, Axis::Up) * point;
    if (shape.bend == 0) return point;
    const float radius = bounds.Size().y / glm::radians(shape.bend);
    const float angle = glm::radians(shape.bend) * t;
    const float arm = radius - point.z;
    return {point.x, bounds.min.y + arm * std::sin(angle), radius - arm * std::cos(angle)};
}

void Deform(std::vector<Face>& faces, const Shape& shape, uint32_t seed) {
    const Bounds bounds = BoundsOf(faces);
    const bool lumpy = shape.kind == ShapeKind::Blob && shape.jitter == 0;
    const Vec3 jitter = lumpy ? shape.size * BlobLumpiness : Vec3(shape.jitter);
    for (Face& face : faces) {
        for (Vec3& corner : face.corners) corner = Deformed(corner, shape, bounds) + Wobble(seed, corner) * jitter;
    }
}

Mat4 Moved(Vec3 offset) { return glm::translate(Mat4(), offset); }

Mat4 Turned(float yaw) { return glm::mat4_cast(AngleAxis(yaw, Axis::Up)); }

std::vector<Mat4> RingOf(const Shape::Ring& ring) {
    const bool closed = ring.arc >= 360 || ring.count == 1;
    const float step = ring.arc / static_cast<float>(closed ? ring.count : ring.count - 1);
    std::vector<Mat4> copies;
    copies.reserve(std::max(ring.count, 0));
    for (int i = 0; i < ring.count; ++i) {
        copies.push_back(Turned(step * i - (closed ? 0 : ring.arc / 2)) * Moved({0, 0, ring.radius}));
    }
    return copies;
}

std::vector<Mat4> ScatterOf(const Shape::Scatter& scatter, uint32_t seed) {
    if (scatter.count == 0) return {Mat4()};
    std::vector<Mat4> copies;
    for (int i = 0; i < scatter.count; ++i) {
        const float distance = scatter.radius * std::sqrt((i + 0.5f) / scatter.count);
        const Mat4 place = Turned(GoldenAngle * i + 25 * Wobble(seed, i)) * Moved({0, 0, distance});
        copies.push_back(place * Turned(180 * Wobble(~seed, i)));
    }
    return copies;
}

std::vector<Mat4> CopiesOf(const Shape& shape, uint32_t seed) {
    const std::vector<Mat4> ring = RingOf(shape.ring), scatter = ScatterOf(shape.scatter, seed);
    std::vector<Mat4> copies;
    for (Vec3 place : shape.places) {
        for (int i = 0; i < shape.row.count; ++i) {
            const Mat4 origin = Moved(place + shape.row.step * static_cast<float>(i));
            for (const Mat4& strewn : scatter) {
                for (const Mat4& turned : ring) copies.push_back(origin * strewn * turned);
            }
        }
    }
    return copies;
}

void Append(std::vector<Face>& to, std::span<const Face> faces, const Mat4& matrix, float brightening = 0) {
    const bool reflects = glm::determinant(matrix) < 0;
    for (Face face : faces) {
        for (Vec3& corner : face.corners) corner = Vec3(matrix * Vec4(corner, 1));
        if (reflects) std::swap(face.corners[0], face.corners[1]);
        face.color = Brightened(face.color, brightening);
        to.push_back(face);
    }
}

std::vector<Face> Multiplied(const std::vector<Face>& faces, const Shape& shape, uint32_t seed) {
    constexpr float MostLean = 30, MostGrowth = 0.5f, MostBrightening = 0.25f;
    const Mat4 pose = Compose({}, FromEuler(shape.rotation), shape.scale);
    std::vector<Face> all;
    for (const Mat4& copy : CopiesOf(shape, seed)) {
        seed = Mix(seed, 1);
        const Quat lean = FromEuler(Wobble(seed, Vec3()) * shape.vary * MostLean);
        const Vec3 growth(1 + Wobble(seed, 3) * shape.vary * MostGrowth);
        Append(all, faces, copy * Compose({}, lean, growth) * pose, Wobble(seed, 4) * shape.vary * MostBrightening);
    }
    for (char axis : shape.mirror) {
        Vec3 flip(1);
        flip[axis - 'x'] = -1;
        Append(all, std::vector(all), glm::scale(Mat4(), flip));
    }
    return all;
}

std::vector<Face> BuildAll(std::span<const Shape> shapes, const Surroundings& outer);

std::vector<Face> BuildOne(const Shape& shape, const Surroundings& around) {
    if (shape.model) return BuildAll(shape.model->ShapesAt(around.detail.level), around);
    if (shape.kind == ShapeKind::Group || shape.kind == ShapeKind::Model) return BuildAll(shape.members, around);
    std::vector<Face> faces = PaintPrimitive(shape, around);
    const bool tooSmall = glm::length(BoundsOf(faces).Size()) * around.scale < around.detail.smallestSize;
    if (tooSmall && around.glow == 0) faces.clear();
    return faces;
}

std::vector<Face> BuildAll(std::span<const Shape> shapes, const Surroundings& outer) {
    std::vector<Face> all;
    for (uint32_t position = 0; position < shapes.size(); ++position) {
        const Shape& shape = shapes[position];
        if (shape.detail && outer.detail.level > 0) continue;
        const Surroundings around = Inside(shape, outer, position);
        std::vector<Face> faces = BuildOne(shape, around);
        Deform(faces, shape, around.seed);
        faces = Multiplied(faces, shape, around.seed);
        all.insert(all.end(), faces.begin(), faces.end());
    }
    return all;
}

}  // namespace

std::vector<Face> BuildFaces(std::span<const Shape> shapes, ShapeDetail detail) { return BuildAll(shapes, {detail}); }

}  // namespace Veldra
