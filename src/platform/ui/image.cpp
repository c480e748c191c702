/*
 * Draws a sprite or a rounded box as quads that show regions of the atlas. Paint reduces a partial
 * fill to cutting planes on a copy of the painter, then paints the whole shape through them, in
 * two passes if one convex piece is not enough. Boxes, and sprites with a slice, go through a grid
 * of three by three quads whose corners keep their size.
 */
#include "platform/ui/image.h"

#include <array>

namespace Veldra {
namespace {

constexpr float LargestPicture = 2048;
constexpr float LargestRadius = 290;

/// Rounds up to one of eight steps per doubling, so that a picture whose size is animated is rasterised a few times
/// only.
float StepSize(float pixels) {
    // For 100 pixels the step is 8 and the result 104. Below 16 pixels the step stays at 1, so
    // sizes are just rounded up to whole pixels.
    const float step = std::max(std::exp2(std::floor(std::log2(std::max(pixels, 1.0f))) - 3), 1.0f);
    return std::clamp(std::ceil(pixels / step) * step, 1.0f, LargestPicture);
}

struct Slices {
    // Refers to the atlas's own region, so slices are meant to be painted at once and not kept.
    const AtlasRegion& region;
    /// The rim in the rectangle, and as a share of the region.
    float rim;
    Vec2 rimShare;
    bool hollow = false;
};

// The corner quads keep the rim's size, the sides stretch along one axis and the middle along
// both. Quads without an area are dropped by the draw list, so a rim of zero leaves just the
// middle.
void PaintSliced(const Painter& painter, const Rect& rect, const Slices& slices, Color bottom, Color top) {
    const std::array<Vec2, 4> edges{rect.min, rect.min + slices.rim, rect.max - slices.rim, rect.max};
    const std::array<Vec2, 4> shares{Vec2(0), slices.rimShare, 1.0f - slices.rimShare, Vec2(1)};
    // The colour follows the height in the whole rectangle, so a gradient runs through the three
    // rows without a seam.
    const auto colorAt = [&](float y) { return Lerp(bottom, top, InverseLerp(rect.min.y, rect.max.y, y)); };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (slices.hollow && row == 1 && column == 1) continue;
            const Rect quad{{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
            const Rect uv{slices.region.UvAt({shares[column].x, shares[row].y}),
                          slices.region.UvAt({shares[column + 1].x, shares[row + 1].y})};
            painter.Quad(quad, slices.region.page, uv, colorAt(quad.min.y), colorAt(quad.max.y));
        }
    }
}

/// The slices of an atlas disc. The rim ends in the middle of the first straight pixel, where the filter is exact.
Slices DiscSlices(const Painter& painter, int radius, float border, int softness) {
    const AtlasRegion& disc = painter.atlas.Disc(radius, border, softness);
    // A radius of 8 pixels at 2 pixels per unit makes a rim of 8.5 pixels, or 4.25 units.
    const float rim = static_cast<float>(radius) + 0.5f;
    return {disc, rim / painter.pixelsPerUnit, rim / disc.size, border > 0};
}

// The edge runs through the point, and the normal points to the side that is kept.
HalfPlane Through(Vec2 point, Vec2 normal) { return {normal, glm::dot(normal, point)}; }

/// Keeps the half of the plane that a hand passes in the half turn after `turns`.
HalfPlane AfterHand(Vec2 center, float turns, float direction) {
    const float angle = 2 * Pi * turns;
    // Clockwise, 0 turns give the normal (1, 0) and keep the right half; a quarter turn gives (0,
    // -1) and keeps the lower half.
    return Through(center, {direction * std::cos(angle), -std::sin(angle)});
}

}  // namespace

VELDRA_TYPE(Image);

void Image::Describe(Schema<Image>& schema) {
    schema.Base<Graphic>();
    schema.Field(VELDRA_MEMBER(Image, sprite));
    schema.Field(VELDRA_MEMBER(Image, spriteOnly));
    schema.Field(VELDRA_MEMBER(Image, fit));
    schema.Field(VELDRA_MEMBER(Image, slice));
    schema.Field(VELDRA_MEMBER(Image, radius));
    schema.Field(VELDRA_MEMBER(Image, border));
    schema.Field(VELDRA_MEMBER(Image, borderColor));
    schema.Field(VELDRA_MEMBER(Image, gradient));
    schema.Field(VELDRA_MEMBER(Image, softness));
    schema.Field(VELDRA_MEMBER(Image, fillFrom));
    schema.Field(VELDRA_MEMBER(Image, fillAmount));
}

void Image::SetSprite(const Sprite* value) {
    Change(sprite, value);
    // Stays set when the sprite is null, which is what keeps PaintWhole from falling back to the
    // box.
    Change(spriteOnly, true);
}

void Image::Paint(const Painter& painter) {
    if (fillAmount >= 1) return PaintWhole(painter);
    if (fillAmount <= 0) return;
    const auto paintWithin = [&](std::initializer_list<HalfPlane> cuts) {
        Painter part = painter;
        // The brush only refers to the planes. They live until the call of paintWithin ends, and
        // the painting is done by then.
        part.brush.cuts = cuts;
        PaintWhole(part);
    };
    const Rect& rect = painter.rect;
    // Each plane below uses one component, as its normal is zero along the other. At a quarter of
    // a rectangle from 0 to 200, Left keeps x <= 50.
    const Vec2 filled = rect.Size() * fillAmount;
    switch (fillFrom) {
        case FillFrom::Left: return paintWithin({Through(rect.min + filled, {-1, 0})});
        case FillFrom::Right: return paintWithin({Through(rect.max - filled, {1, 0})});
        case FillFrom::Bottom: return paintWithin({Through(rect.min + filled, {0, -1})});
        case FillFrom::Top: return paintWithin({Through(rect.max - filled, {0, 1})});
        default: break;
    }
    const float direction = fillFrom == FillFrom::Clockwise ? 1 : -1;
    const auto after = [&](float turns) { return AfterHand(rect.Center(), turns, direction); };
    // What a hand passes half a turn after the end is the half that lies before the end. For a
    // quarter, the right half and the upper half leave the upper right quarter.
    const HalfPlane beforeEnd = after(fillAmount + 0.5f);
    // Planes can only leave a convex piece, so more than half a turn is painted as the full first
    // half and a wedge for the rest. The two meet at the half turn without overlapping.
    if (fillAmount <= 0.5f) return paintWithin({after(0), beforeEnd});
    paintWithin({after(0)});
    paintWithin({after(0.5f), beforeEnd});
}

void Image::PaintWhole(const Painter& painter) const {
    if (sprite) {
        PaintSprite(painter);
    } else if (!spriteOnly) {
        PaintBox(painter);
    }
}

void Image::PaintSprite(const Painter& painter) const {
    const Vec2 natural = sprite->Size();
    // A sliced sprite is rasterised at its natural scale, since its rim is not stretched with the
    // rectangle.
    const Vec2 ratios = slice > 0 ? Vec2(1) : painter.rect.Size() / natural;
    const float scale = fit == SpriteFit::Contain ? std::min(ratios.x, ratios.y) : std::max(ratios.x, ratios.y);
    const float longSide = std::max(natural.x, natural.y);
    // Stepping the long side and scaling both by the same factor keeps the proportions: 100 by 50
    // pixels become 104 by 52.
    const float pixelScale = StepSize(longSide * scale * painter.pixelsPerUnit) / longSide;
    const AtlasRegion& region = painter.atlas.Picture(*sprite, glm::max(glm::round(natural * pixelScale), 1.0f));
    if (slice > 0) return PaintSliced(painter, painter.rect, {region, slice, slice / natural}, GetColor(), GetColor());

    const Vec2 whole = fit == SpriteFit::Stretch ? painter.rect.Size() : natural * scale;
    // Only Cover can exceed the rectangle. A sprite of 100 by 50 in a square of 100 is scaled to
    // 200 by 100, and the middle half of its width is shown.
    const Vec2 halfShown = glm::min(whole, painter.rect.Size()) * 0.5f;
    const Rect uv{region.UvAt(0.5f - halfShown / whole), region.UvAt(0.5f + halfShown / whole)};
    const Vec2 center = painter.rect.Center();
    painter.Quad({center - halfShown, center + halfShown}, region.page, uv, GetColor(), GetColor());
}

void Image::PaintBox(const Painter& painter) const {
    const Rect box{painter.Snap(painter.rect.min), painter.Snap(painter.rect.max)};
    const float pixels = painter.pixelsPerUnit;
    // The rim is half a pixel wider than the radius, so this keeps opposite rims from crossing: a
    // box 20 pixels high allows a radius of 9 and two rims of 9.5.
    const float room = std::min(std::min(box.Size().x, box.Size().y) * pixels * 0.5f - 0.5f, LargestRadius);
    // Radius, border and blur all have to fit into the rim, so the largest decides its size.
    const int corner = std::max(FloorToInt(std::min(std::max({radius, border, softness}) * pixels, room)), 0);
    const Color color = GetColor();
    if (color.a > 0) {
        const int blur = std::min(RoundToInt(softness * pixels), corner);
        PaintSliced(painter, box, DiscSlices(painter, corner, 0, blur), color * gradient, color);
    }
    if (border > 0 && corner > 0) {
        // At least one pixel, so that a thin border does not vanish at small scales, and no wider
        // than the disc's radius.
        const float width = Clamp(std::round(border * pixels), 1.0f, static_cast<float>(corner));
        PaintSliced(painter, box, DiscSlices(painter, corner, width, 0), borderColor, borderColor);
    }
}

}  // namespace Veldra
