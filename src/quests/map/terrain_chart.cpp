/*
 * Paints a terrain from above into a bitmap whenever the TerrainChart sprite is rasterized.
 * ChartPainter first measures the depth of water and the distance to land at each vertex, then
 * lays ground, trees and trails over one another. This order matters: the ground's colours read
 * both measures, and the discs of trees and trails blend with the pixels beneath them. Points are
 * in metres, with a Vec2's y standing for the world's z, and PointOf and PaintDisc convert between
 * these and rows of pixels.
 */
#include "platform/terrain/noise.h"
#include "platform/terrain/terrain.h"
#include "platform/ui/sprite.h"

namespace Veldra {
namespace {

// Lengths are metres of the world.
constexpr float ContourStep = 5;
// The distance from land at which water has the full colour of the sea.
constexpr float OpenSeaDistance = 60;
// Ripples lie 8 metres apart and fade out at 34, so the last to be seen is at 32, with 1 - 32 / 34
// or about 0.06 of the ink.
constexpr float RippleSpacing = 8, RippleReach = 34;
constexpr float TreeSpacing = 11, TreeRadius = 4.2f;
constexpr float TrailDash = 6, TrailGap = 5, TrailRadius = 1.3f;
/// How much a slope that faces the light is brightened, and one that faces away darkened.
constexpr float Relief = 0.62f;
// North-west on the chart, and close to unit length, so that a dot product with it gives nearly
// the plain slope towards the light.
const Vec2 TowardsLight{-0.7f, 0.7f};

struct ChartColors {
    static void Describe(Schema<ChartColors>& schema) {
        schema.Field(VELDRA_MEMBER(ChartColors, paper));
        schema.Field(VELDRA_MEMBER(ChartColors, ink));
        schema.Field(VELDRA_MEMBER(ChartColors, shallows));
        schema.Field(VELDRA_MEMBER(ChartColors, sea));
        schema.Field(VELDRA_MEMBER(ChartColors, trees));
        schema.Field(VELDRA_MEMBER(ChartColors, trails));
    }

    Color paper, ink, shallows, sea, trees, trails;
};

/// Draws a landscape in ink and wash, north up.
class ChartPainter {
public:
    // Keeps references, so terrain and colours must outlive the painter. The scale is taken from
    // the bitmap's width and used for both axes. It reads field, which is declared earlier and
    // therefore already set.
    ChartPainter(const TerrainData& terrain, const ChartColors& colors, Int2 size)
        : terrain(terrain),
          field(terrain.Field()),
          colors(colors),
          bitmap(size),
          metresPerPixel(field.Size() / static_cast<float>(size.x)) {}

    // Good for a single call, as the bitmap is moved out at the end.
    Bitmap Paint() {
        MeasureWater();
        MeasureDistanceFromLand();
        PaintGround();
        PaintTrees();
        for (const Landscape::Path& path : terrain.paths) PaintTrail(path);
        return std::move(bitmap);
    }

private:
    void MeasureWater() {
        depths.resize(field.heights.size());
        for (int z = 0; z < field.VerticesPerSide(); ++z) {
            for (int x = 0; x < field.VerticesPerSide(); ++x) {
                const Vec3 vertex = field.Vertex(x, z);
                // Water at 2 over ground at -3 gives a depth of 5, while ground at 6 gives -4,
                // which counts as land.
                depths[field.Index(x, z)] = field.WaterLevelAt(vertex.x, vertex.z) - vertex.y;
            }
        }
    }

    /// Each vertex takes over the nearest land of its neighbours, in one sweep forwards and one back.
    void MeasureDistanceFromLand() {
        const int side = field.VerticesPerSide(), count = side * side;
        // Counted in vertices, not metres. Until real land is found, the entry is a point at
        // negative coordinates, outside the grid.
        std::vector<Vec2> nearest(count, Vec2(-field.Size()));
        offshore.assign(count, field.Size());
        for (const int direction : {1, -1}) {
            for (int step = 0; step < count; ++step) {
                const int index = direction > 0 ? step : count - 1 - step;
                const Int2 vertex(index % side, index / side);
                if (depths[index] <= 0) nearest[index] = vertex;
                // These offsets lead to vertices that the sweep has already passed: the one before
                // in the row, and three in the row before. Multiplying by the direction mirrors
                // them for the way back. The zero offset comes first, so a vertex on land finds
                // itself at distance 0.
                for (const Int2 back : {Int2(0, 0), Int2(1, 0), Int2(-1, 1), Int2(0, 1), Int2(1, 1)}) {
                    const Int2 neighbour = vertex - back * direction;
                    const Vec2 land = nearest[field.Index(neighbour.x, neighbour.y)];
                    // Measured straight to the land's own position, not added up step by step:
                    // land 3 columns and 4 rows away is 5 cells off.
                    const float distance = glm::distance(land, Vec2(vertex)) * field.cellSize;
                    if (distance >= offshore[index]) continue;
                    offshore[index] = distance;
                    nearest[index] = land;
                }
            }
        }
    }

    /// Blends the values of the four vertices around a point.
    template <class T>
    T Sample(const std::vector<T>& values, Vec2 point) const {
        // With cells of 2 metres, x = 5 becomes 2.5 on the grid, so columns 2 and 3 count half
        // each.
        const Vec2 grid = point / field.cellSize, share = glm::fract(grid);
        const Int2 cell = glm::floor(grid);
        const auto alongRow = [&](int z) {
            return Lerp(values[field.Index(cell.x, z)], values[field.Index(cell.x + 1, z)], share.x);
        };
        return Lerp(alongRow(cell.y), alongRow(cell.y + 1), share.y);
    }

    // The rise from one cell before the point to one cell after it, over the length between. With
    // cells of 2 metres, 3 metres higher in the east than in the west gives 3 / 4 = 0.75. The
    // result points uphill.
    Vec2 SlopeOf(const std::vector<float>& values, Vec2 point) const {
        const Vec2 east(field.cellSize, 0), north(0, field.cellSize);
        const Vec2 rise(Sample(values, point + east) - Sample(values, point - east),
                        Sample(values, point + north) - Sample(values, point - north));
        return rise / (2 * field.cellSize);
    }

    /// How much of a pixel is covered by a shape whose edge lies `inside` metres beyond it.
    float Coverage(float inside) const { return Clamp01(inside / metresPerPixel + 0.5f); }

    // std::remainder measures from the nearest multiple, above or below: 9 with a step of 5 gives
    // 1, not 4.
    static float DistanceToMultiple(float value, float step) { return std::abs(std::remainder(value, step)); }

    Color LandAt(Vec2 point, Vec2 slope) const {
        constexpr float Fading = 0.36f, ContourInk = 0.16f, ContourRadius = 0.45f, Level = 0.02f;
        const Color wash = Lerp(Sample(field.colors, point), colors.paper, Fading);
        // The slope points uphill, so ground that falls towards the light gets a positive value.
        // The limits keep steep ground readable: at most 0.4 * 0.62, about 0.25, brighter and 0.7
        // * 0.62, about 0.43, darker.
        const float light = std::clamp(-glm::dot(slope, TowardsLight), -0.7f, 0.4f) * Relief;
        // Dividing the difference in height by the slope gives a distance on the ground, so
        // contours are equally wide on steep and gentle land: 1 metre off in height on a slope of
        // 0.5 is 2 metres away. Level keeps flat ground from dividing by zero. The added 1 puts
        // the lines at heights such as 4, 9 and 14.
        const float toContour =
            DistanceToMultiple(Sample(field.heights, point) + 1, ContourStep) / std::max(glm::length(slope), Level);
        return Lerp(wash * (1 + light), colors.ink, ContourInk * Coverage(ContourRadius - toContour));
    }

    Color WaterAt(Vec2 point) const {
        constexpr float RippleInk = 0.3f, RippleRadius = 0.5f;
        const float distance = Sample(offshore, point);
        const Color wash = Lerp(colors.shallows, colors.sea, distance / OpenSeaDistance);
        // The lines lie at multiples of the distance from land, not of depth, so they repeat the
        // outline of the coast.
        const float ripple = Coverage(RippleRadius - DistanceToMultiple(distance, RippleSpacing));
        return Lerp(wash, colors.ink, RippleInk * ripple * Clamp01(1 - distance / RippleReach));
    }

    Color GroundAt(Vec2 point) const {
        constexpr float CoastInk = 0.8f, CoastRadius = 0.8f, Level = 0.02f;
        // Farther out than two cells there is no shoreline to draw, so slope and depth need not be
        // sampled.
        if (Sample(offshore, point) > 2 * field.cellSize) return WaterAt(point);
        const Vec2 slope = SlopeOf(field.heights, point);
        // Estimates the distance to the waterline between vertices, positive on the water's side:
        // a depth of 0.4 over a slope of 0.2 is 2 metres out. Its size places the ink of the
        // coast, and its sign chooses between water and land.
        const float fromShore = Sample(depths, point) / std::max(glm::length(slope), Level);
        const Color color = fromShore > 0 ? WaterAt(point) : LandAt(point, slope);
        return Lerp(color, colors.ink, CoastInk * Coverage(CoastRadius - std::abs(fromShore)));
    }

    // The centre of a pixel. Rows run down from the north while z grows northwards, hence the
    // reversal: with 100 rows at 10 metres each, row 0 lies at z = 995.
    Vec2 PointOf(int x, int y) const { return (Vec2(x, bitmap.size.y - 1 - y) + 0.5f) * metresPerPixel; }

    void PaintGround() {
        constexpr float Grain = 0.035f;
        for (int y = 0; y < bitmap.size.y; ++y) {
            for (int x = 0; x < bitmap.size.x; ++x) {
                const Color color = GroundAt(PointOf(x, y)) * (1 - Grain * Noise::Hash(x, y, 0));
                bitmap.At(x, y) = Pixel::From(color.WithAlpha(1));
            }
        }
    }

    void PaintDisc(Vec2 center, float radius, Color color) {
        const Int2 middle = Vec2(center.x, field.Size() - center.y) / metresPerPixel;
        // The extra pixel leaves room for the soft edge, and for the fraction lost when the centre
        // is cut to a whole pixel.
        const int reach = CeilToInt(radius / metresPerPixel) + 1;
        // Clipped to the bitmap, so a disc across the edge is drawn in part and one wholly outside
        // gives empty loops.
        const Int2 first = glm::max(middle - reach, 0), last = glm::min(middle + reach, bitmap.size - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                Pixel& pixel = bitmap.At(x, y);
                const Color under{pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f};
                // The colour's alpha sets the strength of the blend, and Coverage softens the rim.
                const float opacity = color.a * Coverage(radius - glm::distance(PointOf(x, y), center));
                pixel = Pixel::From(Lerp(under, color.WithAlpha(1), opacity));
            }
        }
    }

    /// From north to south, so that nearer crowns overlap farther ones.
    void PaintTrees() {
        const int count = FloorToInt(field.Size() / TreeSpacing);
        for (int row = count - 1; row >= 0; --row) {
            for (int column = 0; column < count; ++column) {
                // The last argument sets the draws apart, so that the shifts in x and z and the
                // size below do not move together. The values depend on the square alone, so
                // repainting puts the trees in the same places.
                const Vec2 stray(Noise::Hash(column, row, 1), Noise::Hash(column, row, 2));
                const Vec2 place = (Vec2(column, row) + stray) * TreeSpacing;
                if (field.KindAt(place.x, place.y) != GroundKind::Forest) continue;
                PaintTree(place, TreeRadius * Lerp(0.8f, 1.2f, Noise::Hash(column, row, 3)));
            }
        }
    }

    // Shade, crown and gleam, painted in this order. The shade is shifted away from the light by a
    // third of the radius, so that a rim of it stays visible past the crown.
    void PaintTree(Vec2 place, float radius) {
        const Vec2 lit = TowardsLight * radius / 3.0f;
        PaintDisc(place - lit, radius, colors.ink.WithAlpha(0.4f));
        PaintDisc(place, radius, colors.trees);
        PaintDisc(place + lit, radius / 2, colors.paper.WithAlpha(0.25f));
    }

    void PaintTrail(const Landscape::Path& path) {
        constexpr float Stride = 0.5f;
        // Runs on from leg to leg, so that a bend in the path does not start the dashes afresh.
        float travelled = 0;
        for (size_t leg = 1; leg < path.course.size(); ++leg) {
            const Vec2 from = path.course[leg - 1], to = path.course[leg];
            // Two equal points give no strides, so the division by strides below is not reached.
            const int strides = CeilToInt(glm::distance(from, to) / Stride);
            for (int stride = 0; stride < strides; ++stride, travelled += Stride) {
                // The pattern repeats every 11 metres: 13 falls at 2, inside the dash, and 18 at
                // 7, in the gap.
                if (Repeat(travelled, TrailDash + TrailGap) > TrailDash) continue;
                PaintDisc(Lerp(from, to, static_cast<float>(stride) / strides), TrailRadius, colors.trails);
            }
        }
    }

    const TerrainData& terrain;
    const HeightField& field;
    const ChartColors& colors;
    Bitmap bitmap;
    float metresPerPixel;
    /// For each vertex: the depth of water, negative on land, and the distance to land.
    std::vector<float> depths, offshore;
};

}  // namespace

/// A sprite that is drawn from a terrain, so the map never differs from the land.
class TerrainChart : public Sprite {
public:
    static void Describe(Schema<TerrainChart>& schema) {
        schema.Field(VELDRA_MEMBER(TerrainChart, terrain)).Required();
        schema.Field(VELDRA_MEMBER(TerrainChart, colors)).Required();
    }

    // Paints anew for the size asked for. Widths are given in metres, so lines and trees keep
    // their proportion to the land at any resolution.
    Bitmap Rasterize(Int2 pixelSize) const override { return ChartPainter(*terrain, colors, pixelSize).Paint(); }

protected:
    void Finalize(ContentCheck&) override { size = {1, 1}; }

private:
    const TerrainData* terrain = nullptr;
    ChartColors colors;
};

VELDRA_TYPE(TerrainChart);

}  // namespace Veldra
