/*
 * Turns a tree of shapes into one flat list of coloured faces, and can strip those hidden inside
 * solid pieces. BuildAll and BuildOne call each other down through groups and models, handing on a
 * Surroundings value that Inside adapts for each shape. Each shape's faces are built, then
 * deformed, then copied into place, in that order. Randomness comes from hashing seeds, positions
 * and indices, with no stored state, so results repeat. Append keeps piece numbers apart, and
 * DropBuriedFaces relies on them to find the closed, convex bodies.
 */
#include "platform/render/shapes/shape_builder.h"

#include <algorithm>
#include <ranges>

#include "platform/render/gradient.h"
#include "platform/render/model.h"
#include "platform/render/shapes/primitives.h"

namespace Veldra {
namespace {

// A share of the blob's size along each axis.
constexpr float BlobLumpiness = 0.14f;
// In degrees. Turning by this much from one point to the next keeps points on a growing spiral
// from lining up in spokes.
constexpr float GoldenAngle = 137.5f;

/// What a shape takes over from the groups and models around it.
struct Surroundings {
    // Must stay the first member: BuildFaces initialises only this one, by position, and leaves
    // the rest at their defaults.
    ShapeDetail detail;
    std::vector<Color> colors{Colors::White};
    std::vector<Shape::Recolor> recolors;
    float glow = 0;
    bool untinted = false;
    // Product of the largest scale factors on the way down, used to judge whether a primitive is
    // too small to keep.
    float scale = 1;
    uint32_t seed = 0;
};

// Unsigned overflow wraps by definition, so the result is the same on every platform. Changing a
// constant changes the irregularities of every shape built with them.
uint32_t Mix(uint32_t seed, uint32_t value) {
    uint32_t hash = (seed ^ value) * 0x9E3779B1u + 0x7F4A7C15u;
    hash = (hash ^ (hash >> 15)) * 0x85EBCA6Bu;
    return hash ^ (hash >> 13);
}

/// A number in [-1, 1] that depends only on its arguments, so that coarser levels keep the same irregularities.
float Wobble(uint32_t seed, uint32_t key) { return static_cast<float>(Mix(Mix(seed, key), key) & 0xFFFF) / 0x7FFF - 1; }

Vec3 Wobble(uint32_t seed, Vec3 point) {
    // Hashes the position in steps of 1/500, so corners at the same place get the same offset
    // whichever face they belong to. Without that, jitter would tear faces apart.
    for (int axis = 0; axis < 3; ++axis) seed = Mix(seed, RoundToInt(point[axis] * 500));
    return {Wobble(seed, 0), Wobble(seed, 1), Wobble(seed, 2)};
}

// The multiplication scales alpha as well, so it is set back to 1.
Color Brightened(Color color, float share) { return (color * (1 + share)).WithAlpha(1); }

Surroundings Inside(const Shape& shape, Surroundings outer, uint32_t position) {
    if (!shape.colors.empty()) outer.colors = shape.colors;
    // The shape's own swaps go in front of the inherited ones, and PaintPrimitive takes the first
    // match, so the innermost swap wins.
    outer.recolors.insert(outer.recolors.begin(), shape.recolors.begin(), shape.recolors.end());
    outer.glow = std::max(outer.glow, shape.glow);
    outer.untinted |= shape.untinted;
    // The largest axis counts, whatever its sign: a scale of (1, -2, 1) doubles the factor.
    outer.scale *= std::max({std::abs(shape.scale.x), std::abs(shape.scale.y), std::abs(shape.scale.z)});
    // The position sets equal siblings apart. Inserting a shape therefore changes the
    // irregularities of those after it in the same list.
    outer.seed = Mix(Mix(outer.seed, position), shape.seed);
    return outer;
}

std::vector<Face> PaintPrimitive(const Shape& shape, const Surroundings& around) {
    std::vector<Color> colors = around.colors;
    for (Color& color : colors) {
        // Each colour is swapped at most once: with red to blue and blue to green, red ends as
        // blue. Only an exactly equal colour matches.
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
        // The middle of the range, not the mean of the corners, gives both halves of a quad the
        // same colour. Corners at 0, 0, 1 and at 0, 1, 1 both yield 0.5, where the means would be
        // 1/3 and 2/3.
        const auto [from, to] = std::minmax({surface.progress[a], surface.progress[b], surface.progress[c]});
        const float mottle = shape.mottle * Wobble(around.seed, triangle.polygon);
        // The piece is left at its default, so all faces of a primitive form one piece until
        // Append numbers them.
        faces.push_back({.corners = {surface.points[a], surface.points[b], surface.points[c]},
                         .color = Brightened(SampleEvenly(colors, (from + to) / 2), mottle),
                         .glow = around.glow,
                         .tinted = !around.untinted,
                         .thin = shape.kind == ShapeKind::Leaf});
    }
    return faces;
}

Vec3 Deformed(Vec3 point, const Shape& shape, const Bounds& bounds) {
    // Runs from 0 at the bottom to 1 at the top of the undeformed shape, and taper, twist and bend
    // all grow with it.
    const float t = InverseLerp(bounds.min.y, bounds.max.y, point.y);
    // With a taper of 0.5, a point halfway up is narrowed to 0.75. The second component acts on z.
    const Vec2 taper = Lerp(Vec2(1), shape.taper, t);
    point *= Vec3(taper.x, 1, taper.y);
    if (shape.twist != 0) point = AngleAxis(shape.twist * t, Axis::Up) * point;
    // Also keeps the division below from having a zero angle.
    if (shape.bend == 0) return point;
    // The upright line at z = 0 becomes an arc as long as the shape was high. A height of 2 bent
    // by 90 degrees gives a radius of 2 / 1.571 = 1.273, and the line's top ends 1.273 up and
    // 1.273 along +Z.
    const float radius = bounds.Size().y / glm::radians(shape.bend);
    const float angle = glm::radians(shape.bend) * t;
    const float arm = radius - point.z;
    return {point.x, bounds.min.y + arm * std::sin(angle), radius - arm * std::cos(angle)};
}

void Deform(std::vector<Face>& faces, const Shape& shape, uint32_t seed) {
    // Taken before any corner moves, because the loop overwrites the corners and all of them must
    // be measured against the same box.
    const Bounds bounds = BoundsOf(faces);
    // A blob without a jitter of its own gets lumps in proportion to its size.
    const bool lumpy = shape.kind == ShapeKind::Blob && shape.jitter == 0;
    const Vec3 jitter = lumpy ? shape.size * BlobLumpiness : Vec3(shape.jitter);
    for (Face& face : faces) {
        // Both terms read the corner's old position, so corners that met before still meet
        // afterwards.
        for (Vec3& corner : face.corners) corner = Deformed(corner, shape, bounds) + Wobble(seed, corner) * jitter;
    }
}

Mat4 Moved(Vec3 offset) { return glm::translate(Mat4(), offset); }

Mat4 Turned(float yaw) { return glm::mat4_cast(AngleAxis(yaw, Axis::Up)); }

std::vector<Mat4> RingOf(const Shape::Ring& ring) {
    // A full circle divides by the count, so that the last copy does not land on the first: four
    // copies stand at 0, 90, 180 and 270 degrees. An open arc has a copy at both ends and is
    // centred on 0: three over 90 degrees stand at -45, 0 and 45. A single copy counts as closed,
    // which avoids dividing by zero.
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
    // One unmoved copy, not none, since CopiesOf multiplies the lists.
    if (scatter.count == 0) return {Mat4()};
    std::vector<Mat4> copies;
    for (int i = 0; i < scatter.count; ++i) {
        // The square root spreads copies evenly over the area instead of crowding the centre. Four
        // copies within radius 1 lie at about 0.35, 0.61, 0.79 and 0.94.
        const float distance = scatter.radius * std::sqrt((i + 0.5f) / scatter.count);
        const Mat4 place = Turned(GoldenAngle * i + 25 * Wobble(seed, i)) * Moved({0, 0, distance});
        // The inverted seed gives a second series, so a copy's own turn does not follow from the
        // wobble of its place.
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
                // Matrices apply from right to left, so a whole ring stands at each strewn spot,
                // and the scatter is repeated at each step of the row. Two places, a row of 3 and
                // a ring of 4 make 24 copies.
                for (const Mat4& turned : ring) copies.push_back(origin * strewn * turned);
            }
        }
    }
    return copies;
}

uint32_t PieceCount(std::span<const Face> faces) {
    uint32_t count = 0;
    // Highest number plus one, so gaps are allowed and an empty list gives 0.
    for (const Face& face : faces) count = std::max(count, face.piece + 1);
    return count;
}

/// Each copy's pieces are numbered after those of the copies before it.
void Append(std::vector<Face>& to, std::span<const Face> faces, const Mat4& matrix, float brightening = 0) {
    const bool reflects = glm::determinant(matrix) < 0;
    // Must be taken before the loop, which adds to `to`.
    const uint32_t firstPiece = PieceCount(to);
    for (Face face : faces) {
        for (Vec3& corner : face.corners) corner = Vec3(matrix * Vec4(corner, 1));
        // A reflection turns the corner order round, and with it the normal. Swapping two corners
        // makes the face point outwards again.
        if (reflects) std::swap(face.corners[0], face.corners[1]);
        face.color = Brightened(face.color, brightening);
        face.piece += firstPiece;
        to.push_back(face);
    }
}

std::vector<Face> Multiplied(const std::vector<Face>& faces, const Shape& shape, uint32_t seed) {
    constexpr float MostLean = 30, MostGrowth = 0.5f, MostBrightening = 0.25f;
    const Mat4 pose = Compose({}, FromEuler(shape.rotation), shape.scale);
    std::vector<Face> all;
    for (const Mat4& copy : CopiesOf(shape, seed)) {
        // Gives each copy its own lean, growth and brightness. CopiesOf has already used the
        // unchanged seed.
        seed = Mix(seed, 1);
        // With vary at 0.2, a copy leans up to 6 degrees about each axis, is 0.9 to 1.1 times as
        // large and up to 5 percent lighter or darker.
        const Quat lean = FromEuler(Wobble(seed, Vec3()) * shape.vary * MostLean);
        const Vec3 growth(1 + Wobble(seed, 3) * shape.vary * MostGrowth);
        // The shape's own rotation and scale come first, then the variation, then the move to its
        // place.
        Append(all, faces, copy * Compose({}, lean, growth) * pose, Wobble(seed, 4) * shape.vary * MostBrightening);
    }
    for (char axis : shape.mirror) {
        Vec3 flip(1);
        flip[axis - 'x'] = -1;
        // The copy is needed because Append grows `all` while reading its source. Each axis
        // doubles what is there, so "xz" gives four times the faces.
        Append(all, std::vector(all), glm::scale(Mat4(), flip));
    }
    return all;
}

// Declared ahead because BuildOne and BuildAll call each other.
std::vector<Face> BuildAll(std::span<const Shape> shapes, const Surroundings& outer);

std::vector<Face> BuildOne(const Shape& shape, const Surroundings& around) {
    // The surroundings go into the model too, so its shapes inherit colours, swaps and glow like
    // the members of a group.
    if (shape.model) return BuildAll(shape.model->ShapesAt(around.detail.level), around);
    if (shape.kind == ShapeKind::Group || shape.kind == ShapeKind::Model) return BuildAll(shape.members, around);
    std::vector<Face> faces = PaintPrimitive(shape, around);
    // Measures the diagonal before deforming and copying. A diagonal of 0.1 at a scale of 0.5
    // counts as 0.05.
    const bool tooSmall = glm::length(BoundsOf(faces).Size()) * around.scale < around.detail.smallestSize;
    // Glowing shapes stay, however small.
    if (tooSmall && around.glow == 0) faces.clear();
    return faces;
}

std::vector<Face> BuildAll(std::span<const Shape> shapes, const Surroundings& outer) {
    std::vector<Face> all;
    for (uint32_t position = 0; position < shapes.size(); ++position) {
        const Shape& shape = shapes[position];
        // Skipped shapes still use up their position, so the seeds of the others are equal at
        // every level.
        if (shape.detail && outer.detail.level > 0) continue;
        const Surroundings around = Inside(shape, outer, position);
        std::vector<Face> faces = BuildOne(shape, around);
        Deform(faces, shape, around.seed);
        Append(all, Multiplied(faces, shape, around.seed), Mat4());
    }
    return all;
}

/// Closer than this to a piece's surface counts as on it.
constexpr float SurfaceTolerance = 1e-3f;

struct Plane {
    Vec3 normal;
    float offset = 0;

    // The signed distance in front of the plane, as long as the normal has length 1.
    float Above(Vec3 point) const { return glm::dot(normal, point) - offset; }
};

/// A piece that hides whatever lies inside it.
struct Solid {
    uint32_t piece = 0;
    Bounds bounds;
    std::vector<Plane> planes;
};

std::optional<Plane> PlaneOf(const Face& face) {
    const auto& [a, b, c] = face.corners;
    const Vec3 across = glm::cross(b - a, c - a);
    const float length = glm::length(across);
    // The length is twice the triangle's area. A sliver this thin has no usable direction.
    if (length < 1e-7f) return std::nullopt;
    return Plane{across / length, glm::dot(across / length, a)};
}

/// Every edge is met again the other way round by a neighbouring face.
bool IsClosed(std::span<const Face* const> faces) {
    using Edge = std::array<float, 6>;
    // Corners are compared exactly, without tolerance, so neighbours must share identical
    // coordinates.
    std::vector<Edge> edges;
    for (const Face* face : faces) {
        for (int i = 0; i < 3; ++i) {
            const Vec3 from = face->corners[i], to = face->corners[(i + 1) % 3];
            edges.push_back({from.x, from.y, from.z, to.x, to.y, to.z});
        }
    }
    std::ranges::sort(edges);
    return std::ranges::all_of(edges, [&](const Edge& edge) {
        return std::ranges::binary_search(edges, Edge{edge[3], edge[4], edge[5], edge[0], edge[1], edge[2]});
    });
}

std::optional<Solid> SolidOf(uint32_t piece, std::span<const Face* const> faces) {
    constexpr size_t FewestFaces = 4;
    // The cheap tests come first, and the size test also guards faces[0] below. No closed body has
    // fewer than the four triangles of a tetrahedron.
    if (faces.size() < FewestFaces || std::ranges::any_of(faces, &Face::thin) || !IsClosed(faces)) return std::nullopt;
    Solid solid{piece, {faces[0]->corners[0], faces[0]->corners[0]}};
    for (const Face* face : faces) {
        for (Vec3 corner : face->corners) solid.bounds.Include(corner);
        const std::optional<Plane> plane = PlaneOf(*face);
        if (!plane) continue;
        const auto outside = [&](const Face* other) {
            return std::ranges::any_of(other->corners,
                                       [&](Vec3 corner) { return plane->Above(corner) > SurfaceTolerance; });
        };
        // A corner in front of one of the planes means the piece is not convex, and being behind
        // every plane would no longer prove that a point is inside.
        if (std::ranges::any_of(faces, outside)) return std::nullopt;
        solid.planes.push_back(*plane);
    }
    return solid;
}

/// Inside, or on the surface facing inwards, where the solid's own face covers it from the outside.
bool Buries(const Solid& solid, const Face& face) {
    if (face.piece == solid.piece) return false;
    for (const Plane& plane : solid.planes) {
        float highest = -FLT_MAX, lowest = FLT_MAX;
        for (Vec3 corner : face.corners) {
            highest = std::max(highest, plane.Above(corner));
            lowest = std::min(lowest, plane.Above(corner));
        }
        // One corner outside is enough to keep the face whole, even if the rest of it is sunk in
        // the solid.
        if (highest > SurfaceTolerance) return false;
        // Where a box stands on another, its underside looks down against the upward plane and is
        // buried. Two coinciding faces that look the same way both stay.
        const bool onSurface = lowest > -SurfaceTolerance;
        // Lying on the surface and looking out, it may be what is seen there.
        if (onSurface && glm::dot(PlaneOf(face).value_or(Plane{}).normal, plane.normal) > 0) return false;
    }
    return true;
}

}  // namespace

void DropBuriedFaces(std::vector<Face>& faces) {
    std::vector<std::vector<const Face*>> byPiece(PieceCount(faces));
    // These pointers reach into `faces`, which must not change until the solids are made. The
    // solids hold copies, so erasing at the end is fine.
    for (const Face& face : faces) byPiece[face.piece].push_back(&face);
    std::vector<Solid> solids;
    for (uint32_t piece = 0; piece < byPiece.size(); ++piece) {
        if (std::optional<Solid> solid = SolidOf(piece, byPiece[piece])) solids.push_back(std::move(*solid));
    }
    if (solids.empty()) return;
    const auto buried = [&](const Face& face) {
        Bounds bounds{face.corners[0], face.corners[0]};
        for (Vec3 corner : face.corners) bounds.Include(corner);
        return std::ranges::any_of(solids, [&](const Solid& solid) {
            const Vec3 margin(SurfaceTolerance);
            // Comparing boxes first spares most of the plane tests. The margin matches the
            // tolerance used in Buries.
            return glm::all(glm::greaterThanEqual(bounds.min, solid.bounds.min - margin)) &&
                   glm::all(glm::lessThanEqual(bounds.max, solid.bounds.max + margin)) && Buries(solid, face);
        });
    };
    std::erase_if(faces, buried);
}

std::vector<Face> BuildFaces(std::span<const Shape> shapes, ShapeDetail detail) { return BuildAll(shapes, {detail}); }

}  // namespace Veldra
