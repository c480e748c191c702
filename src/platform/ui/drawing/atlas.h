#pragma once

#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "platform/ui/drawing/fonts.h"

namespace Veldra {

class Sprite;

/// Where a picture lies in the atlas.
struct AtlasRegion {
    int page = 0;
    /// Texture coordinates of the picture's bottom left and top right corners.
    Vec2 uvMin, uvMax;
    Vec2 size;
    /// For a glyph: from the pen to the bottom left corner, in pixels.
    Vec2 offset;

    Vec2 UvAt(Vec2 share) const { return glm::mix(uvMin, uvMax, share); }
};

/// Glyphs, sprites and rounded corners, each rasterised on first use at the size it has on screen. Small pictures share
/// pages, so that most of the interface is one draw call; an illustration gets a page of its own.
class Atlas {
public:
    struct Page {
        Bitmap bitmap;
        /// The rows that the texture has not seen yet.
        int changedBegin = 0, changedEnd = 0;
    };

    const AtlasRegion& Glyph(Fonts& fonts, char32_t character, FontWeight weight, int pixelSize, bool outlined);
    const AtlasRegion& Picture(const Sprite& sprite, Int2 size);
    /// A disc, or a ring when `border` is above 0, whose edge fades over `softness`. Measures are pixels. Its quarters
    /// are the corners of a rounded box, and its middle row and column stretch into the sides.
    const AtlasRegion& Disc(int radius, float border, int softness);

    /// Forgets everything once too many pixels lie on pages that are not in use. Call it only before a draw list is
    /// rebuilt.
    void Trim(const std::function<bool(int page)>& isInUse);
    std::vector<Page>& Pages() { return pages; }

private:
    AtlasRegion Add(const Bitmap& picture);
    Int2 Reserve(Int2 size);

    std::vector<Page> pages;
    int sharedPage = -1;
    Int2 shelfCursor;
    int shelfHeight = 0;
    std::map<std::tuple<char32_t, FontWeight, int, bool>, AtlasRegion> glyphs;
    std::map<std::tuple<const Sprite*, int, int>, AtlasRegion> pictures;
    std::map<std::tuple<int, float, int>, AtlasRegion> discs;
};

}  // namespace Veldra
