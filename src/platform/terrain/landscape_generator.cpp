/*
 * Grows a height field from a landscape by applying its features in a fixed order, each step
 * reshaping or painting what the earlier ones left. RaiseIsland comes first, since it sets the
 * heights and the mottle and inland values that later steps read. The steps reach the vertices
 * through ForVertices, by disc, by curve or all at once, and change kinds and colours mostly
 * through Paint. Noise takes the landscape's seed plus an offset, which keeps the patterns of
 * different steps apart.
 */
#include <limits>
#include <utility>

#include "platform/terrain/landscape.h"
#include "platform/terrain/noise.h"
#include "platform/terrain/outline.h"

namespace Veldra {
namespace {

/// Broad shapes are worked out on every so many vertices and interpolated between.
constexpr int CoarseStep = 4;
constexpr float CoastWander = 16;
constexpr float BeachWidth = 34;
constexpr float BeachSlope = 0.065f;
constexpr float SeabedSlope = 0.11f;
/// How far from the coast the land reaches its inland height.
constexpr float CoastalRise = 125;
constexpr float SeaReach = 3000;
constexpr float CurveStep = 6;
/// A lake's surface, as a multiple of its radius; its shore wanders well inside that.
constexpr float LakeReach = 1.3f;
// Lake and river beds both end this far above their water, so the rim of the flat surface is
// buried in the bank.
constexpr float BankHeight = 0.9f;
constexpr float RiverBankWidth = 5;
constexpr float RiverValleyWidth = 34;
constexpr float PathShoulder = 7;
/// The rise per metre at which ground starts to show bare rock, and at which it is nothing else.
constexpr float RockySlope = 0.62f, CliffSlope = 0.85f;
constexpr float CliffRoughness = 0.8f;

/// The nearest point of a curve to a vertex.
struct CurveSample {
    // The largest float marks a vertex that the current curve has not reached yet; ForCurve relies
    // on it.
    float distance = std::numeric_limits<float>::max();
    float height = 0;
};

// The corners must run clockwise seen from above, because WaterBody::LevelAt takes a negative edge
// area as outside.
void AddQuad(WaterBody& water, Vec3 nearLeft, Vec3 farLeft, Vec3 farRight, Vec3 nearRight) {
    water.triangles.insert(water.triangles.end(), {nearLeft, farLeft, farRight, nearLeft, farRight, nearRight});
}

class Generator {
public:
    // The per-vertex vectors run in parallel, all indexed like the heights. The landscape is held
    // by reference and must outlive the generator.
    explicit Generator(const Landscape& landscape) : landscape(landscape) {
        field.cellsPerSide = landscape.cellsPerSide;
        field.cellSize = landscape.cellSize;
        field.seaLevel = landscape.seaLevel;
        const auto side = static_cast<std::size_t>(field.VerticesPerSide());
        const std::size_t count = side * side;
        field.heights.resize(count);
        field.kinds.resize(count, GroundKind::Meadow);
        field.colors.resize(count);
        mottle.resize(count);
        inland.resize(count);
        curveSamples.resize(count);
        for (const auto& [kind, tint] : landscape.palette) tints[static_cast<std::size_t>(kind)] = tint;
    }

    // Moves the field out at the end, so a generator is good for one run; hence the call on an
    // rvalue only.
    HeightField Run() && {
        RaiseIsland();
        for (const auto& hill : landscape.hills) RaiseHill(hill);
        for (const auto& region : landscape.regions) PaintRegion(region);
        PaintBeaches();
        AddSea();
        for (const auto& lake : landscape.lakes) DigLake(lake);
        // LayPath reads its heights from the ground, so clearings must be level before a path is
        // graded into them.
        for (const auto& clearing : landscape.clearings) Level(clearing, clearing.blend);
        for (const auto& path : landscape.paths) LayPath(path);
        // Paths disturb the clearings they run into.
        for (const auto& clearing : landscape.clearings) Level(clearing, PathShoulder);
        // DigRiver asks for the water level, which passes over waters by their bounds, so the sea
        // and the lakes need theirs before the first river.
        MeasureWaters();
        for (const auto& river : landscape.rivers) DigRiver(river);
        // Comes before BareCliffs, which spares the heights of Path and Clearing vertices and must
        // find those kinds set.
        for (const auto& clearing : landscape.clearings) PaintClearing(clearing);
        BareCliffs();
        Measure();
        return std::move(field);
    }

private:
    template <class Visit>
    void ForVertices(Vec2 min, Vec2 max, Visit visit) {
        // Rounds outwards by up to a cell and stops at the grid: with cells of 2, a span from 5 to
        // 9 visits the vertices at 4 to 10. Callers that need an exact shape test the distance
        // themselves. A span wholly off the grid visits nothing.
        const Int2 first = glm::max(Int2(min / field.cellSize), 0);
        const Int2 last = glm::min(Int2(max / field.cellSize) + 1, field.cellsPerSide);
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) visit(x + z * field.VerticesPerSide(), Vec2(x, z) * field.cellSize);
        }
    }

    template <class Visit>
    void ForAllVertices(Visit visit) {
        ForVertices(Vec2(0), Vec2(field.Size()), visit);
    }

    /// Visits the vertices of a disc with their distance from its centre.
    template <class Visit>
    void ForDisc(Vec2 center, float radius, Visit visit) {
        ForVertices(center - radius, center + radius, [&](int index, Vec2 point) {
            const float distance = glm::distance(point, center);
            // A radius of 0 lets no vertex through, so PaintRegion never divides by zero.
            if (distance < radius) visit(index, point, distance);
        });
    }

    /// Visits each vertex near a curve once, with the curve's nearest point.
    template <class Visit>
    void ForCurve(const std::vector<Vec3>& curve, float reach, Visit visit) {
        // Boxes of neighbouring segments overlap, so the nearest samples are gathered over the
        // whole curve first and visited afterwards. Calling `visit` inside the loop would reshape
        // a vertex several times. A curve of fewer than two points visits nothing.
        std::vector<int> near;
        for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
            const Vec2 from = OnMap(curve[i]), to = OnMap(curve[i + 1]);
            ForVertices(glm::min(from, to) - reach, glm::max(from, to) + reach, [&](int index, Vec2 point) {
                const float along = NearestAlong(from, to, point);
                const float distance = glm::distance(point, Lerp(from, to, along));
                CurveSample& sample = curveSamples[index];
                // With a reach of 10, a segment at distance 6 is replaced by a later one at 4, but
                // not by one at 8 or another at 4.
                if (distance >= std::min(reach, sample.distance)) return;
                // Still the largest float, so this is the first hit; any stored distance is below
                // the reach, which keeps the index from being listed twice.
                if (sample.distance > reach) near.push_back(index);
                sample = {distance, Lerp(curve[i].y, curve[i + 1].y, along)};
            });
        }
        // Taking the sample also resets it. Left in place, it would hide vertices from the next
        // curve that passes farther away.
        for (int index : near) visit(index, std::exchange(curveSamples[index], {}));
    }

    /// Blends a kind of ground in; the vertex becomes that kind when it gets more than half.
    void Paint(int index, GroundKind kind, float share) {
        if (share <= 0) return;
        const Landscape::Tint& tint = tints[static_cast<std::size_t>(kind)];
        // Colour shifts even where the kind stays: a share of 0.4 moves it 40% of the way and
        // leaves the kind alone.
        field.colors[index] = Lerp(field.colors[index], Lerp(tint.dark, tint.light, mottle[index]), share);
        if (share > 0.5f) field.kinds[index] = kind;
    }

    float InlandHeight(Vec2 point) const {
        float sum = 0, weights = 0;
        for (const Vec3& spot : landscape.elevations) {
            constexpr float SqrSoftness = 60 * 60;
            const Vec2 offset = point - OnMap(spot);
            const float falloff = 1 + glm::dot(offset, offset) / SqrSoftness;
            // The weight is 1 at the spot and 1/8 at a distance of 60, where the falloff is 2. It
            // never becomes infinite, so with several spots the land blends their heights and need
            // not pass exactly through them.
            const float weight = 1 / (falloff * falloff * falloff);
            sum += spot.y * weight;
            weights += weight;
        }
        const float base = weights > 0 ? sum / weights : landscape.seaLevel + landscape.relief;
        return base + Noise::Fractal(point, 90, landscape.seed) * landscape.relief;
    }

    /// The height, the distance inland and the colour mottle of the bare island.
    Vec3 BroadShape(Vec2 point) const {
        const float wander = Noise::Fractal(point, 80, landscape.seed + 10) * CoastWander;
        const float distance = DistanceInside(landscape.coast, point) + wander;
        // Land 34 inside the coast stands 34 * 0.065 = 2.21 above the sea, and this profile stops
        // rising at 68 with 4.42. Outside, the bed falls by 0.11 per unit until it reaches the sea
        // depth.
        const float shore = distance < 0 ? std::max(distance * SeabedSlope, -landscape.seaDepth)
                                         : std::min(distance, 2 * BeachWidth) * BeachSlope;
        // The shore profile holds alone up to 20.4 inland and has given way entirely to the inland
        // height at 125.
        const float rise = SmoothStep(BeachWidth * 0.6f, CoastalRise, distance);
        const float height = Lerp(landscape.seaLevel + shore, InlandHeight(point), rise);
        return {height, distance, 0.5f + Noise::Fractal(point, 45, landscape.seed + 20) * 0.7f};
    }

    void RaiseIsland() {
        // One sample more than the last vertex's cell needs for its near side: 100 cells give 27
        // samples a row, and vertex 100 lies in coarse cell 25 and interpolates towards sample 26.
        const int side = field.cellsPerSide / CoarseStep + 2;
        const float coarseSize = field.cellSize * CoarseStep;
        std::vector<Vec3> coarse;
        for (int z = 0; z < side; ++z) {
            for (int x = 0; x < side; ++x) coarse.push_back(BroadShape(Vec2(x, z) * coarseSize));
        }
        ForAllVertices([&](int index, Vec2 point) {
            const Int2 cell(point / coarseSize);
            const Vec2 within = point / coarseSize - Vec2(cell);
            const Vec3* row = &coarse[cell.x + cell.y * side];
            // `row[side]` is the same column one coarse row further on; height, distance and
            // mottle are interpolated together.
            const Vec3 shape = Lerp(Lerp(row[0], row[1], within.x), Lerp(row[side], row[side + 1], within.x), within.y);
            // Taken for each fine vertex, so the coarse interpolation does not smooth it away. Its
            // effect on height grows from 0.05 at the coast to 0.2 at 68 inland.
            const float grain = Noise::Hash(index, 0, landscape.seed) - 0.5f;
            const float bumpiness = Lerp(0.05f, 0.2f, shape.y / (2 * BeachWidth));
            field.heights[index] = shape.x + grain * bumpiness;
            inland[index] = shape.y;
            mottle[index] = shape.z + grain * 0.25f;
            // A share of 1 replaces the colour outright, and it reads the mottle, which therefore
            // has to be set above.
            Paint(index, GroundKind::Meadow, 1);
        });
    }

    void RaiseHill(const Landscape::Hill& hill) {
        ForDisc(hill.center, hill.radius, [&](int index, Vec2 point, float distance) {
            const float dome = 1 - SmoothStep(0, hill.radius, distance);
            // The absolute value folds the noise where it crosses zero, which turns those lines
            // into sharp crests, 0.3 high before scaling.
            const float ridges = 0.3f - std::abs(Noise::Fractal(point, hill.radius * 0.5f, landscape.seed + 30));
            const float crags = Noise::Smooth(point, 7, landscape.seed + 40) * 0.05f;
            // The dome scales the crags too, so they fade out with the hill at its radius. Heights
            // are added, so overlapping hills pile up.
            field.heights[index] += hill.height * dome * (1 + (ridges + crags) * hill.roughness);
        });
    }

    void PaintRegion(const Landscape::Region& region) {
        // The wandering edge needs room: a mottle of 0 lowers `edge` by 0.15, so paint that ends
        // at 1.08 reaches 1.23 radii.
        ForDisc(region.center, region.radius * 1.25f, [&](int index, Vec2, float distance) {
            const float edge = distance / region.radius + (mottle[index] - 0.5f) * 0.3f;
            Paint(index, region.ground, 1 - SmoothStep(0.92f, 1.08f, edge));
        });
    }

    void PaintBeaches() {
        ForAllVertices([&](int index, Vec2) {
            const float edge = inland[index] + (mottle[index] - 0.5f) * 12;
            // Full up to 5 above the sea and gone at 6, which keeps sand off high ground near the
            // coast.
            const float lowness = Clamp01(landscape.seaLevel + 6 - field.heights[index]);
            // The strip is full sand up to an `edge` of 32 and ends at 38; the seabed, with
            // negative distances, counts as full.
            Paint(index, GroundKind::Sand, Clamp01((BeachWidth + 4 - edge) / 6) * lowness);
        });
    }

    void AddSea() {
        WaterBody& sea = field.waters.emplace_back(WaterBody{"Sea", landscape.seaColor});
        const float low = -SeaReach, high = field.Size() + SeaReach, level = landscape.seaLevel;
        AddQuad(sea, {low, level, low}, {low, level, high}, {high, level, high}, {high, level, low});
    }

    void DigLake(const Landscape::Lake& lake) {
        const float rim = lake.radius * LakeReach;
        // For a radius of 20 the rim is 26 and the outskirts 14, so the lake changes the land out
        // to 40.
        const float outskirts = std::max(lake.radius * 0.6f, 14.0f);
        ForDisc(OnMap(lake.center), rim + outskirts, [&](int index, Vec2 point, float distance) {
            const float shore =
                lake.radius * (1 + Noise::Smooth(point, lake.radius * 0.6f, landscape.seed + 50) * 0.2f);
            // A noise of 1 puts the shore at 1.2 radii and the end of the wet part at 1.296, just
            // inside the rim at 1.3.
            const float wet = 1 - SmoothStep(shore * 0.45f, shore * 1.08f, distance);
            const float hummock = Noise::Fractal(point, 15, landscape.seed + 60) * lake.hummocks;
            const float bed = lake.center.y + Lerp(BankHeight, hummock - lake.depth, wet);
            float& height = field.heights[index];
            // Within the rim the bed replaces the old ground completely; the outskirts lead back
            // to it, so no step is left.
            height = Lerp(bed, height, SmoothStep(rim, rim + outskirts, distance));
            // `height` refers to the stored value and is already the new one, so the shore follows
            // the finished bed: full up to 0.3 above the surface, none from 0.8.
            if (distance < rim) Paint(index, lake.shore, 1 - SmoothStep(0.3f, 0.8f, height - lake.center.y));
        });

        // An octagon that reaches the rim.
        constexpr float Long = 1, Short = 0.4142f;
        // Puts the sides at 0.97 of the rim and the corners at about 1.05.
        const float reach = rim * 0.97f;
        const auto corner = [&](float x, float z) { return lake.center + Vec3(x, 0, z) * reach; };
        WaterBody& water = field.waters.emplace_back(WaterBody{lake.name, lake.color});
        // Three strips along X, in order of rising Z, make up the octagon.
        AddQuad(water, corner(-Short, -Long), corner(-Long, -Short), corner(Long, -Short), corner(Short, -Long));
        AddQuad(water, corner(-Long, -Short), corner(-Long, Short), corner(Long, Short), corner(Long, -Short));
        AddQuad(water, corner(-Long, Short), corner(-Short, Long), corner(Short, Long), corner(Long, Short));
    }

    void DigRiver(const Landscape::River& river) {
        const std::vector<Vec3> curve = CurveThrough(river.course, CurveStep);
        const float halfWidth = river.width / 2;
        const float rim = halfWidth + RiverBankWidth;
        ForCurve(curve, rim + RiverValleyWidth, [&](int index, CurveSample sample) {
            const float beyond = std::max(sample.distance - rim, 0.0f);
            // For a width of 10 the bed is at full depth within 1.5 of the middle and at bank
            // height from 8 outwards.
            const float channel =
                Lerp(-river.depth, BankHeight, SmoothStep(halfWidth * 0.3f, rim - 2, sample.distance));
            // A ceiling for the land that steepens outwards: 10 beyond the rim it is 17 above the
            // bank, and at the reach of 34 about 156, so that ordinary land is no longer cut
            // there.
            const float valley = sample.height + channel + beyond * (0.5f + beyond * 0.12f);
            const Vec3 vertex = field.Vertex(index % field.VerticesPerSide(), index / field.VerticesPerSide());
            float& height = field.heights[index];
            // Low land gets a bank, or the water would stand in the air; a lake or the sea takes the river as it is.
            if (height < sample.height + BankHeight && field.WaterLevelAt(vertex.x, vertex.z) < height) {
                height = std::max(height, sample.height + BankHeight - beyond * 0.2f);
            }
            // Cutting must follow raising: the bank above also lifts the channel, and this takes
            // it down to the bed again.
            height = std::min(height, valley);
            Paint(index, GroundKind::Sand, 1 - SmoothStep(rim - 3, rim, sample.distance));
        });
        // Added after the digging, so the river's own surface does not count as water already
        // there. For a width of 10 it ends at 9, under a bank that is at full height from 8.
        AddRiverSurface(river, curve, rim - 1);
    }

    void AddRiverSurface(const Landscape::River& river, const std::vector<Vec3>& curve, float halfWidth) {
        const auto toRight = [&](std::size_t i) {
            // The direction runs from the previous point to the next, or over one segment at the
            // ends. Adjoining quads compute the same offset for a shared point, so they meet
            // without gaps.
            const Vec3 flow = curve[std::min(i + 1, curve.size() - 1)] - curve[i > 0 ? i - 1 : i];
            return Normalized(Vec3(flow.z, 0, -flow.x)) * halfWidth;
        };
        WaterBody& water = field.waters.emplace_back(WaterBody{river.name, river.color});
        for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
            AddQuad(water, curve[i] - toRight(i), curve[i + 1] - toRight(i + 1), curve[i + 1] + toRight(i + 1),
                    curve[i] + toRight(i));
        }
    }

    void Level(const Landscape::Clearing& clearing, float blend) {
        ForDisc(OnMap(clearing.center), clearing.radius + blend, [&](int index, Vec2, float distance) {
            // Nothing of the old height is kept within the radius, so the clearing is exactly
            // level; the second call, with its own blend, restores that after the paths.
            const float kept = SmoothStep(clearing.radius, clearing.radius + blend, distance);
            field.heights[index] = Lerp(clearing.center.y, field.heights[index], kept);
        });
    }

    void PaintClearing(const Landscape::Clearing& clearing) {
        ForDisc(OnMap(clearing.center), clearing.radius, [&](int index, Vec2, float distance) {
            // A radius of 10, half worn, with a mottle of 0.5 gives an edge of 5: bare up to 3
            // from the centre, fading out at 5.
            const float edge = clearing.radius * clearing.worn * (1.3f - mottle[index] * 0.6f);
            Paint(index, GroundKind::Path, Clamp01((edge - distance) / 2));
            // Only the kind changes here; the ground keeps the colours painted before.
            if (field.kinds[index] != GroundKind::Path) field.kinds[index] = GroundKind::Clearing;
        });
    }

    void LayPath(const Landscape::Path& path) {
        std::vector<Vec3> points;
        points.reserve(path.course.size());
        // All heights are read before this path changes any ground, and after earlier paths have,
        // so a crossing starts from their grade.
        for (Vec2 point : path.course) points.emplace_back(point.x, field.HeightAt(point.x, point.y), point.y);
        const float halfWidth = path.width / 2;
        ForCurve(CurveThrough(points, CurveStep), halfWidth + PathShoulder, [&](int index, CurveSample sample) {
            const float kept = SmoothStep(halfWidth, halfWidth + PathShoulder, sample.distance);
            field.heights[index] = Lerp(sample.height, field.heights[index], kept);
            const bool onSand = field.kinds[index] == GroundKind::Sand;
            Paint(index, GroundKind::Path, Clamp01((halfWidth + 1.2f - sample.distance) / 1.6f) * (onSand ? 0.3f : 1));
            // On sand the share stays at 0.3 or less, too little for Paint to change the kind, so
            // it is set here.
            if (sample.distance < halfWidth + 1) field.kinds[index] = GroundKind::Path;
        });
    }

    void BareCliffs() {
        // Slopes are measured in a pass of their own, because roughening a vertex would alter the
        // slopes of its neighbours.
        std::vector<float> rockiness(field.heights.size());
        const int side = field.VerticesPerSide();
        // The upper bound gains a cell in ForVertices, so 100 cells give vertices 1 to 99. Those
        // have neighbours on all sides to read, and the border keeps a rockiness of 0.
        ForVertices(Vec2(field.cellSize), Vec2(field.Size() - 2 * field.cellSize), [&](int index, Vec2) {
            const float* height = &field.heights[index];
            const float slope =
                glm::length(Vec2(height[1] - height[-1], height[side] - height[-side])) / (2 * field.cellSize);
            // A slope of 0.735 lies halfway between the limits and gives 0.5.
            rockiness[index] = Clamp01((slope - RockySlope) / (CliffSlope - RockySlope));
        });
        ForAllVertices([&](int index, Vec2 point) {
            if (rockiness[index] == 0) return;
            // Cut slopes come out smooth; bare rock should not be.
            const float roughness = Noise::Smooth(point, 3, landscape.seed + 70);
            const bool isLevelled =
                field.kinds[index] == GroundKind::Path || field.kinds[index] == GroundKind::Clearing;
            // Levelled ground keeps its height but is still painted below.
            if (!isLevelled) field.heights[index] += roughness * rockiness[index] * CliffRoughness;
            // Replaces the old mottle before Paint reads it, so light and dark rock follow the
            // bumps.
            mottle[index] = 0.5f + roughness * 0.6f;
            Paint(index, GroundKind::Cliff, rockiness[index]);
        });
    }

    // Belongs after the last change of height, and measures the waters again to take in the
    // rivers.
    void Measure() {
        const auto [lowest, highest] = std::ranges::minmax(field.heights);
        field.minHeight = lowest;
        field.maxHeight = highest;
        MeasureWaters();
    }

    void MeasureWaters() {
        for (WaterBody& water : field.waters) {
            // Starts from a corner instead of the old box, so measuring twice is harmless and the
            // box holds nothing but the water.
            if (!water.triangles.empty()) water.bounds = {water.triangles.front(), water.triangles.front()};
            for (Vec3 corner : water.triangles) water.bounds.Include(corner);
        }
    }

    const Landscape& landscape;
    HeightField field;
    std::array<Landscape::Tint, static_cast<std::size_t>(GroundKind::Clearing) + 1> tints;
    /// For each vertex: where it lies between its ground's two colours, and its distance from the sea.
    std::vector<float> mottle, inland;
    // Scratch space for ForCurve; between calls each entry is back at its default.
    std::vector<CurveSample> curveSamples;
};

}  // namespace

HeightField GenerateHeightField(const Landscape& landscape) { return Generator(landscape).Run(); }

}  // namespace Veldra
