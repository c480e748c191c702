/*
 * Packs rasterised pictures into pages and remembers where each one lies. Glyph, Picture and Disc
 * look up their key and only on a miss draw the bitmap and pass it to Add, which copies it to a
 * place from Reserve or gives it its own page. The returned references stay valid while entries
 * are added, but Trim can drop them all, along with the pages.
 */
#include "platform/ui/drawing/atlas.h"

#include "platform/ui/sprite.h"

namespace Veldra {
namespace {

constexpr int SharedPageSize = 2048;
constexpr int LargestSharedPicture = 600;
constexpr int Gap = 1;
constexpr size_t IdlePixelBudget = size_t{2} * SharedPageSize * SharedPageSize;
constexpr float OutlineShareOfSize = 0.07f;

Bitmap RasterizeDisc(int radius, float border, int softness) {
    // Two straight rows and columns in the middle give the sides something even to stretch.
    Bitmap disc(Int2(2 * radius + 2));
    const auto outer = static_cast<float>(radius);
    for (int y = 0; y < disc.size.y; ++y) {
        for (int x = 0; x < disc.size.x; ++x) {
            const Vec2 pastMiddle = glm::abs(Vec2(x, y) + 0.5f - (outer + 1)) - 1.0f;
            const float withinMiddle = std::min(std::max(pastMiddle.x, pastMiddle.y), 0.0f);
            // The distance inward from the edge. With radius 4 and no softness, an outermost pixel
            // in the middle rows has depth 0.5 and full cover, while a corner pixel has -0.95 and
            // none.
            const float depth = outer - glm::length(glm::max(pastMiddle, 0.0f)) - withinMiddle;
            float cover = softness > 0 ? SmoothStep(0, static_cast<float>(softness), depth) : Clamp01(depth + 0.5f);
            // Takes away a second disc that is smaller by the border: with a border of 2, depths
            // 0.5 and 1.5 stay and 2.5 is emptied.
            if (border > 0) cover -= Clamp01(depth - border + 0.5f);
            disc.At(x, y) = Pixel::From(Colors::White.WithAlpha(cover));
        }
    }
    return disc;
}

}  // namespace

const AtlasRegion& Atlas::Glyph(Fonts& fonts, char32_t character, FontWeight weight, int pixelSize, bool outlined) {
    const auto [entry, isNew] = glyphs.try_emplace({character, weight, pixelSize, outlined});
    if (isNew) {
        const float spread = outlined ? static_cast<float>(pixelSize) * OutlineShareOfSize : 0;
        const GlyphPicture glyph = fonts.Rasterize(character, weight, pixelSize, spread);
        entry->second = Add(glyph.bitmap);
        entry->second.offset = glyph.offset;
    }
    return entry->second;
}

const AtlasRegion& Atlas::Picture(const Sprite& sprite, Int2 size) {
    const auto [entry, isNew] = pictures.try_emplace({&sprite, size.x, size.y});
    if (isNew) entry->second = Add(sprite.Rasterize(size));
    return entry->second;
}

const AtlasRegion& Atlas::Disc(int radius, float border, int softness) {
    const auto [entry, isNew] = discs.try_emplace({radius, border, softness});
    if (isNew) entry->second = Add(RasterizeDisc(radius, border, softness));
    return entry->second;
}

void Atlas::Trim(const std::function<bool(int page)>& isInUse) {
    size_t idlePixels = 0;
    for (int page = 0; page < std::ssize(pages); ++page) {
        if (!isInUse(page)) idlePixels += pages[page].bitmap.pixels.size();
    }
    // Regions name pages by number, so pages and lookups must go together. Two idle shared pages
    // are exactly the budget and stay.
    if (idlePixels > IdlePixelBudget) *this = {};
}

AtlasRegion Atlas::Add(const Bitmap& picture) {
    const Vec2 size = picture.size;
    if (std::max(picture.size.x, picture.size.y) > LargestSharedPicture) {
        pages.push_back({picture, 0, picture.size.y});
        return {static_cast<int>(pages.size()) - 1, {0, 1}, {1, 0}, size};
    }
    const Int2 corner = Reserve(picture.size);
    // Taken after Reserve, which may add a page and so move the vector's elements.
    Page& page = pages[sharedPage];
    for (int y = 0; y < picture.size.y; ++y) {
        std::copy_n(&picture.At(0, y), picture.size.x, &page.bitmap.At(corner.x, corner.y + y));
    }
    // The rows of the gap go along: the filter reads them.
    const int top = corner.y - Gap;
    // Equal bounds mean that no rows are pending. On a fresh page, a picture 10 high at row 1
    // marks rows 0 to 11.
    page.changedBegin = page.changedBegin == page.changedEnd ? top : std::min(page.changedBegin, top);
    page.changedEnd = std::max(page.changedEnd, corner.y + picture.size.y + Gap);
    const Vec2 bottomLeft = Vec2(corner) + Vec2(0, size.y);
    const Vec2 topRight = Vec2(corner) + Vec2(size.x, 0);
    return {sharedPage, bottomLeft / float{SharedPageSize}, topRight / float{SharedPageSize}, size};
}

Int2 Atlas::Reserve(Int2 size) {
    const Int2 needed = size + Gap;
    // At 1500, a width of 600 needs 601 and passes 2048, so a new shelf starts below the tallest
    // picture of this one.
    if (shelfCursor.x + needed.x > SharedPageSize) {
        shelfCursor = {Gap, shelfCursor.y + shelfHeight};
        shelfHeight = 0;
    }
    // A shared picture measures at most 600 pixels a side, so it fits on an empty page. The page
    // left behind is not filled further.
    if (sharedPage < 0 || shelfCursor.y + needed.y > SharedPageSize) {
        sharedPage = static_cast<int>(pages.size());
        pages.push_back({Bitmap(Int2(SharedPageSize))});
        shelfCursor = Int2(Gap);
        shelfHeight = 0;
    }
    const Int2 corner = shelfCursor;
    shelfCursor.x += needed.x;
    shelfHeight = std::max(shelfHeight, needed.y);
    return corner;
}

}  // namespace Veldra
