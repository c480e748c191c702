/*
 * Builds the points and triangles of each kind of shape at three levels of detail, 0 the finest.
 * Most shapes are stacks of loops, lists of point indexes, which Bridge joins with four-cornered
 * faces and Loft also closes at the ends; the others lay their faces one by one. Loops to be
 * joined need the same number of corners in the same direction, so a loop that shrinks to a point
 * or an edge repeats its indexes, and AddPolygon drops the triangles that this flattens.
 */
#include "platform/render/shapes/primitives.h"

#include <numeric>

#include "platform/render/gradient.h"

namespace Veldra {
namespace {

// Widths below this count as none. It also catches the sine of Pi, which is not quite 0 in floats.
constexpr float Tiny = 1e-5f;
constexpr float DegreesPerBentSegment = 22;

using Loop = std::vector<int>;

// `level` must be 0, 1 or 2. 12 becomes 12, 8 and 5. The result never falls below `least`, except
// that a count already smaller stays as it is.
int Coarsened(int count, int level, int least) {
    constexpr float Shares[] = {1, 0.68f, 0.45f};
    return std::max(std::min(least, count), RoundToInt(count * Shares[level]));
}

// 6 sides become 6, 4 and 3.
int SideCount(const Shape& shape, int level) { return Coarsened(shape.sides, level, level < 2 ? 4 : 3); }

/// Bends, twists and gradients need corners along the way to show.
int SegmentCount(const Shape& shape, int level, int usual = 1) {
    // A count set on the shape wins over what its bend, twist or colors would ask for.
    if (shape.segments > 0) return Coarsened(shape.segments, level, 1);
    const float turn = std::max(std::abs(shape.bend), std::abs(shape.twist));
    // A bend of 90 degrees gives 2 + 4 = 6 segments; from 360 on it stays at 18.
    const int forTurn = turn > 0 ? 2 + FloorToInt(std::min(turn, 360.0f) / DegreesPerBentSegment) : 1;
    const int forColors = shape.colors.size() > 1 ? static_cast<int>(shape.colors.size()) + 1 : 1;
    return Coarsened(std::max({usual, forTurn, forColors}), level, 1);
}

int AddPoint(Surface& surface, Vec3 point) {
    surface.points.push_back(point);
    return static_cast<int>(surface.points.size()) - 1;
}

// Fans out from the first corner, so the face should be convex. Its triangles share one polygon
// number, the count of triangles before it. With a repeated corner, as in {a, b, c, c}, only a, b,
// c is left.
void AddPolygon(Surface& surface, const Loop& corners) {
    const int polygon = static_cast<int>(surface.triangles.size());
    for (size_t i = 2; i < corners.size(); ++i) {
        const int a = corners[0], b = corners[i - 1], c = corners[i];
        if (a != b && b != c && a != c) surface.triangles.push_back({{a, b, c}, polygon});
    }
}

Loop Reversed(const Loop& loop) { return {loop.rbegin(), loop.rend()}; }

// Walks by the size of `lower` and reads `upper` at the same indexes; the last corner joins up
// with the first.
void Bridge(Surface& surface, const Loop& lower, const Loop& upper) {
    for (size_t i = 0; i < lower.size(); ++i) {
        const size_t next = (i + 1) % lower.size();
        AddPolygon(surface, {lower[i], lower[next], upper[next], upper[i]});
    }
}

/// Skins loops that run clockwise seen from the last one, and closes both ends.
void Loft(Surface& surface, const std::vector<Loop>& loops) {
    for (size_t i = 1; i < loops.size(); ++i) Bridge(surface, loops[i - 1], loops[i]);
    // Turned round because this end looks the other way. An end that is a single point adds
    // nothing.
    AddPolygon(surface, Reversed(loops.front()));
    AddPolygon(surface, loops.back());
}

Loop AddCircle(Surface& surface, Vec3 center, Quat facing, float radius, int sides) {
    // One point repeated for every side, so that Bridge still finds a partner for each corner and
    // makes triangles towards the tip.
    if (radius < Tiny) return Loop(sides, AddPoint(surface, center));
    Loop loop;
    for (int side = 0; side < sides; ++side) {
        // The half step turns flat sides, not corners, to the axes when there are four. Corners
        // lie on the radius, so four sides at radius 1 make a square about 1.41 wide.
        const float angle = 2 * Pi * (side + 0.5f) / sides;
        loop.push_back(AddPoint(surface, center + facing * Vec3(std::sin(angle), 0, std::cos(angle)) * radius));
    }
    return loop;
}

// In the profile x is the radius and y the height; z is not read. It should run from the bottom
// up, since the same points from the top down would face inwards.
Surface Lathe(const std::vector<Vec3>& profile, int sides) {
    Surface surface;
    std::vector<Loop> loops;
    loops.reserve(profile.size());
    for (Vec3 point : profile) loops.push_back(AddCircle(surface, {0, point.y, 0}, {}, point.x, sides));
    Loft(surface, loops);
    return surface;
}

// Stands on y = 0 and is size.y high, with size.x as the radius below and size.z above. Size (2,
// 3, 0) therefore ends in a tip.
Surface Cylinder(const Shape& shape, int level) {
    const int segments = SegmentCount(shape, level);
    std::vector<Vec3> profile;
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / segments;
        profile.emplace_back(Lerp(shape.size.x, shape.size.z, t), shape.size.y * t, 0);
    }
    return Lathe(profile, SideCount(shape, level));
}

Surface Sphere(const Shape& shape, int level) {
    // Bands from pole to pole: 12 sides without a segment count give 7.
    const int segments = Coarsened(shape.segments > 1 ? shape.segments : shape.sides / 2 + 1, level, 3);
    std::vector<Vec3> profile;
    for (int i = 0; i <= segments; ++i) {
        const float angle = Pi * i / segments;
        profile.emplace_back(std::sin(angle), -std::cos(angle), 0);
    }
    Surface surface = Lathe(profile, SideCount(shape, level));
    // The ball is made with radius 1 and stretched here, so `size` holds its three radii, not its
    // widths.
    for (Vec3& point : surface.points) point *= shape.size;
    return surface;
}

Surface Icosahedron() {
    constexpr int Sides = 5;
    // Puts both rings on the unit sphere: height 0.447 and radius 0.894 give 0.2 + 0.8 = 1.
    const float height = 1 / std::sqrt(5.0f);
    Surface surface;
    const Loop lower = AddCircle(surface, {0, -height, 0}, {}, 2 * height, Sides);
    // Turned by 36 degrees, so each upper corner stands between lower corners i and i + 1, as the
    // faces below expect.
    const Loop upper = AddCircle(surface, {0, height, 0}, AngleAxis(180.0f / Sides, Axis::Up), 2 * height, Sides);
    const int bottom = AddPoint(surface, -Axis::Up), top = AddPoint(surface, Axis::Up);
    for (int i = 0; i < Sides; ++i) {
        const int next = (i + 1) % Sides;
        AddPolygon(surface, {bottom, lower[next], lower[i]});
        AddPolygon(surface, {lower[i], lower[next], upper[i]});
        AddPolygon(surface, {lower[next], upper[next], upper[i]});
        AddPolygon(surface, {upper[i], upper[next], top});
    }
    return surface;
}

// Splits each triangle into four, so 20 become 80. The old points come first in the copy, which
// keeps their indexes valid.
Surface SubdividedBall(const Surface& ball) {
    Surface surface{ball.points};
    const auto middle = [&](int a, int b) {
        const Vec3 point = Normalized(ball.points[a] + ball.points[b]);
        // Both triangles at an edge get exactly the same middle, as a + b equals b + a in floats
        // too, so comparing for equality finds it and the neighbours share the point.
        const auto known = std::ranges::find(surface.points, point);
        return known == surface.points.end() ? AddPoint(surface, point) : int(known - surface.points.begin());
    };
    for (const Surface::Triangle& triangle : ball.triangles) {
        const auto [a, b, c] = triangle.corners;
        const int ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
        for (const Loop& part : {Loop{a, ab, ca}, Loop{ab, b, bc}, Loop{ca, bc, c}, Loop{ab, bc, ca}}) {
            AddPolygon(surface, part);
        }
    }
    return surface;
}

Surface Blob(const Shape& shape, int level) {
    constexpr int MostSidesOfPlainBlob = 7;
    // Flat faces cut off more of a plain ball, which would otherwise seem to shrink in the distance.
    constexpr float PlainGrowth = 1.08f;
    const bool fine = shape.sides > MostSidesOfPlainBlob;
    Surface surface = fine && level == 0 ? SubdividedBall(Icosahedron()) : Icosahedron();
    // Only a blob that is finer up close grows; one with 7 sides or fewer is the same at every
    // level.
    for (Vec3& point : surface.points) point *= shape.size * (fine && level > 0 ? PlainGrowth : 1.0f);
    return surface;
}

// size.x is the radius of the ring and size.y that of its section. Size (1, 0.25) with 4 section
// sides gives circles of radius 1.25, 1, 0.75 and 1. They start outermost and go up, which turns
// the faces outwards, and the last is joined to the first, so there are no ends to close.
Surface Torus(const Shape& shape, int level) {
    const int sectionSides = Coarsened(shape.segments > 2 ? shape.segments : 4, level, 3);
    Surface surface;
    std::vector<Loop> loops;
    for (int i = 0; i < sectionSides; ++i) {
        const float angle = 2 * Pi * i / sectionSides;
        const float radius = shape.size.x + std::cos(angle) * shape.size.y;
        loops.push_back(
            AddCircle(surface, {0, std::sin(angle) * shape.size.y, 0}, {}, radius, SideCount(shape, level)));
    }
    for (int i = 0; i < sectionSides; ++i) Bridge(surface, loops[i], loops[(i + 1) % sectionSides]);
    return surface;
}

// Runs the same way round as AddCircle. With a cut each corner becomes two points, first on the
// side it is reached by, then on the side it leaves by: half sizes of 1 and a cut of 0.1 turn (1,
// 1) into (0.9, 1) and (1, 0.9).
Loop AddRectangle(Surface& surface, float y, Vec2 half, float cornerCut) {
    Loop loop;
    for (Vec2 sign : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
        const Vec3 corner(sign.x * half.x, y, sign.y * half.y);
        const Vec3 alongX(sign.x * cornerCut, 0, 0), alongZ(0, 0, sign.y * cornerCut);
        const bool arrivesAlongX = sign.x == sign.y;
        loop.push_back(AddPoint(surface, corner - (arrivesAlongX ? alongX : alongZ)));
        if (cornerCut > 0) loop.push_back(AddPoint(surface, corner - (arrivesAlongX ? alongZ : alongX)));
    }
    return loop;
}

Surface Box(const Shape& shape, int level) {
    const Vec3 half = shape.size * 0.5f;
    const Vec2 footprint(half.x, half.z);
    // Staying under half the shortest edge keeps the end faces from shrinking to nothing or
    // turning over.
    const float bevel = level == 0 ? Clamp(shape.bevel, 0.0f, 0.95f * std::min({half.x, half.y, half.z})) : 0;
    const int segments = SegmentCount(shape, level);
    Surface surface;
    const auto addBevelEnd = [&](float y) {
        Loop doubled;
        // Four corners, each taken twice, match the eight of the bevelled loops. Bridge then makes
        // a triangle at each corner and a sloping strip along each edge.
        for (int corner : AddRectangle(surface, y, footprint - bevel, 0)) doubled.insert(doubled.end(), 2, corner);
        return doubled;
    };
    std::vector<Loop> loops;
    if (bevel > 0) loops.push_back(addBevelEnd(-half.y));
    for (int i = 0; i <= segments; ++i) {
        const float y = Lerp(bevel - half.y, half.y - bevel, static_cast<float>(i) / segments);
        loops.push_back(AddRectangle(surface, y, footprint, bevel));
    }
    if (bevel > 0) loops.push_back(addBevelEnd(half.y));
    Loft(surface, loops);
    return surface;
}

Surface Wedge(const Shape& shape) {
    const Vec3 half = shape.size * 0.5f;
    Surface surface;
    const Loop bottom = AddRectangle(surface, -half.y, {half.x, half.z}, 0);
    const int right = AddPoint(surface, half), left = AddPoint(surface, {-half.x, half.y, half.z});
    // The top is only an edge, above the +z side of the bottom. Its doubled ends leave an upright
    // wall there, a slope opposite and a triangle at either side.
    Loft(surface, {bottom, {right, right, left, left}});
    return surface;
}

// Twice the signed area in the xy plane, positive when a, b, c run anticlockwise.
float Turn(Vec3 a, Vec3 b, Vec3 c) { return glm::cross(b - a, c - a).z; }

/// Cuts an anticlockwise outline into triangles by clipping its ears.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec3>& outline) {
    Loop left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](std::array<int, 3> corner) {
        const Vec3 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        // An ear bulges outwards and has no other remaining corner in it or on its border. Points
        // at the very place of a corner are passed over, so an outline may touch itself.
        return Turn(a, b, c) > 0 && std::ranges::none_of(left, [&](int other) {
                   const Vec3 p = outline[other];
                   return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
               });
    };
    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        // If no corner is an ear, the search ends on the last one and cuts that. Each round thus
        // removes a corner, and n corners always give n - 2 triangles.
        size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + ear);
    }
    return triangles;
}

std::vector<Vec3> Inset(const std::vector<Vec3>& outline, float distance) {
    std::vector<Vec3> inner;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec3 arriving = Normalized(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
        const Vec3 leaving = Normalized(outline[(i + 1) % outline.size()] - outline[i]);
        const Vec3 inwards = Normalized(glm::cross(Axis::Forward, arriving + leaving));
        // A corner has to move farther than its edges: at a right angle this is 0.707, so a
        // distance of 0.1 moves it 0.141. The floor of 0.4 holds sharp corners to 2.5 times the
        // distance.
        const float mitre = std::max(0.4f, glm::dot(inwards, glm::cross(Axis::Forward, leaving)));
        inner.push_back(outline[i] + inwards * distance / mitre);
    }
    return inner;
}

Surface Extrusion(const Shape& shape, int level) {
    std::vector<Vec3> outline = shape.points;
    float area = 0;
    for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    // Triangulate and Inset both need an anticlockwise outline; a negative area means that it came
    // clockwise.
    if (area < 0) std::ranges::reverse(outline);

    Surface surface;
    const auto addLayer = [&](const std::vector<Vec3>& points, float z) {
        Loop loop;
        for (Vec3 point : points) loop.push_back(AddPoint(surface, {point.x, point.y, z}));
        return loop;
    };
    // The bevel shrinks both faces and leaves the full outline halfway between them, so the sides
    // slope to an edge all round, like a blade.
    const bool sharp = shape.bevel > 0 && level == 0;
    const std::vector<Vec3> face = sharp ? Inset(outline, shape.bevel) : outline;
    const Loop back = addLayer(face, -shape.depth / 2), front = addLayer(face, shape.depth / 2);
    const Loop rim = sharp ? addLayer(outline, 0) : back;
    if (sharp) Bridge(surface, back, rim);
    Bridge(surface, rim, front);
    const int polygon = static_cast<int>(surface.triangles.size());
    // The outline may be hollow in places, which a fan from AddPolygon would not follow. The
    // indexes fit the shrunken faces too, because Inset keeps the number and order of corners.
    for (const auto [a, b, c] : Triangulate(outline)) {
        surface.triangles.push_back({{front[a], front[b], front[c]}, polygon});
        surface.triangles.push_back({{back[c], back[b], back[a]}, polygon});
    }
    return surface;
}

/// The point of a Catmull-Rom curve through `path`, at `t` in [0, 1].
Vec3 PointOnCurve(const std::vector<Vec3>& path, float t) {
    const int spans = static_cast<int>(path.size()) - 1;
    // `path` needs two points or more. At t = 1 the floor would give a span past the end, so the
    // last one is used with u = 1. With 4 points, t = 0.5 is the middle of span 1.
    const int span = std::min(FloorToInt(t * spans), spans - 1);
    const float u = t * spans - span;
    const Vec3 from = path[span], to = path[span + 1];
    // The slope at a point is half the way between its neighbours; an end of the path has only one
    // and takes the straight line to it.
    const Vec3 leaving = span > 0 ? (to - path[span - 1]) * 0.5f : to - from;
    const Vec3 arriving = span + 1 < spans ? (path[span + 2] - from) * 0.5f : to - from;
    return glm::mix(from, to, u * u * (3 - 2 * u)) + (leaving * (1 - u) - arriving * u) * u * (1 - u);
}

Surface Tube(const Shape& shape, int level) {
    const int spans = static_cast<int>(shape.points.size()) - 1;
    // Never fewer than the path or the list of radii needs, at any level: 3 points and 5 radii
    // give at least 4.
    const int segments =
        std::max({spans, Coarsened(shape.segments, level, 0), static_cast<int>(shape.radii.size()) - 1});
    std::vector<Vec3> path;
    for (int i = 0; i <= segments; ++i) path.push_back(PointOnCurve(shape.points, static_cast<float>(i) / segments));

    Surface surface;
    std::vector<Loop> loops;
    Quat facing;
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / segments;
        // Taken from the neighbours on both sides, or from the one there is at an end. If they
        // coincide, the last facing is kept.
        const Vec3 direction = Normalized(path[std::min(i + 1, segments)] - path[std::max(i - 1, 0)]);
        // Each section is the last one turned as little as possible, so the tube does not twist.
        if (direction != Vec3()) facing = glm::normalize(Quat(facing * Axis::Up, direction) * facing);
        loops.push_back(AddCircle(surface, path[i], facing, SampleEvenly(shape.radii, t), SideCount(shape, level)));
        // Gives the points just added their place along the tube, however many AddCircle made, so
        // `progress` stays as long as `points`.
        surface.progress.resize(surface.points.size(), t);
    }
    Loft(surface, loops);
    return surface;
}

// A leaf has no thickness, so each face is laid a second time in reverse to be seen from behind.
void AddBothSides(Surface& surface, const Loop& corners) {
    AddPolygon(surface, corners);
    AddPolygon(surface, Reversed(corners));
}

Surface Leaf(const Shape& shape, int level) {
    const float halfWidth = shape.size.x / 2, length = shape.size.y;
    const int segments = shape.segments == 1 ? 1 : std::max(2, SegmentCount(shape, level, 2));
    Surface surface;
    if (segments == 1) {
        surface.points = {{-halfWidth, 0, 0}, {halfWidth, 0, 0}, {0, length, 0}};
        AddBothSides(surface, {0, 1, 2});
        return surface;
    }
    const auto addEdge = [&](float side, float t, float reach, int spine) {
        // Nothing at the base and the tip, and widest about 0.42 of the way up, where t to the
        // power 0.8 is a half.
        const float width = halfWidth * reach * std::sin(Pi * std::pow(t, 0.8f));
        const float fold = glm::radians(shape.fold);
        // With no width the edge is the spine itself, and the faces there close to triangles.
        if (width < Tiny) return spine;
        return AddPoint(surface, {side * width * std::cos(fold), t * length, -width * std::sin(fold)});
    };
    const float notch = level == 0 ? shape.notch : 0;
    int spine = AddPoint(surface, {});
    std::array edges{spine, spine};
    for (int i = 1; i <= segments; ++i) {
        const float from = static_cast<float>(i - 1) / segments, to = static_cast<float>(i) / segments;
        const int nextSpine = AddPoint(surface, {0, to * length, 0});
        const std::array nextEdges{addEdge(-1, to, 1, nextSpine), addEdge(1, to, 1, nextSpine)};
        if (level == 2) {
            // The coarsest level lays one flat face from edge to edge, without the fold along the
            // spine.
            AddBothSides(surface, {edges[0], edges[1], nextEdges[1], nextEdges[0]});
        } else {
            // Each segment starts narrower than the last one ended, which gives a toothed edge. At
            // the base the width is 0 anyway.
            if (notch > 0) edges = {addEdge(-1, from, 1 - notch, spine), addEdge(1, from, 1 - notch, spine)};
            for (int side : {0, 1}) AddBothSides(surface, {spine, edges[side], nextEdges[side], nextSpine});
        }
        spine = nextSpine;
        edges = nextEdges;
    }
    return surface;
}

}  // namespace

// `detailLevel` has to be 0, 1 or 2. A cone is a cylinder whose size.z sets the tip, and models
// and groups give an empty surface.
Surface BuildPrimitive(const Shape& shape, int detailLevel) {
    switch (shape.kind) {
        case ShapeKind::Box: return Box(shape, detailLevel);
        case ShapeKind::Wedge: return Wedge(shape);
        case ShapeKind::Sphere: return Sphere(shape, detailLevel);
        case ShapeKind::Blob: return Blob(shape, detailLevel);
        case ShapeKind::Torus: return Torus(shape, detailLevel);
        case ShapeKind::Cylinder:
        case ShapeKind::Cone: return Cylinder(shape, detailLevel);
        case ShapeKind::Leaf: return Leaf(shape, detailLevel);
        case ShapeKind::Lathe: return Lathe(shape.points, SideCount(shape, detailLevel));
        case ShapeKind::Extrude: return Extrusion(shape, detailLevel);
        case ShapeKind::Tube: return Tube(shape, detailLevel);
        case ShapeKind::Model:
        case ShapeKind::Group: break;
    }
    return {};
}

}  // namespace Veldra
