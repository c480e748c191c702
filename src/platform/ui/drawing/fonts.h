#pragma once

#include <memory>

#include "platform/ui/drawing/bitmap.h"

namespace Veldra {

enum class FontWeight { Regular, Bold };

struct GlyphPicture {
    Bitmap bitmap;
    /// From the pen on the baseline to the picture's bottom left corner, in pixels.
    Vec2 offset;
};

/// The interface's typeface. Its measures are unhinted, so a text breaks at the same words on every screen.
class Fonts {
public:
    /// As shares of the font size.
    static constexpr float LineHeight = 1.2f, Ascent = 0.95f;

    /// Throws when the typeface is not installed.
    Fonts();
    ~Fonts();

    /// How far the character moves the pen, as a share of the font size.
    float Advance(char32_t character, FontWeight weight);
    /// `spread` thickens the strokes by that many pixels on each side, for outlines.
    GlyphPicture Rasterize(char32_t character, FontWeight weight, int pixelSize, float spread);

private:
    struct Faces;
    std::unique_ptr<Faces> faces;
};

}  // namespace Veldra
