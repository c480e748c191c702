/*
 * Loads a picture as SVG text, checks that it is complete, and draws it into bitmaps of a
 * requested size. The text is kept, so each bitmap is rendered from the shapes and not scaled from
 * another bitmap.
 */
#include "platform/ui/sprite.h"

#include <fstream>

#include <SDL_image.h>

namespace Veldra {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Keeps the picture's proportions; a size of 0 leaves that axis to them.
Surface RenderSvg(const std::string& svg, Int2 size) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // The stream only borrows the text's memory, and loading does not close it; hence the separate
    // close below.
    Surface surface(stream ? IMG_LoadSizedSVG_RW(stream, size.x, size.y) : nullptr, SDL_FreeSurface);
    if (stream) SDL_RWclose(stream);
    return surface;
}

Vec2 ReadViewBoxSize(const std::string& svg) {
    const size_t start = svg.find("viewBox=");
    Vec2 size;
    // Skips the quote and the two numbers of the origin: "0 0 24 32" gives 24 by 32.
    if (start != std::string::npos) std::sscanf(&svg[start], "viewBox=%*c%*f %*f %f %f", &size.x, &size.y);
    return size;
}

}  // namespace

VELDRA_ASSET(Sprite, "sprites", "sprite", ".svg");

void Sprite::Finalize(ContentCheck& check) {
    std::ifstream stream(file, std::ios::binary);
    svg.assign(std::istreambuf_iterator<char>(stream), {});
    size = ReadViewBoxSize(svg);
    // The closing tag tells a cut-off file from a whole one. A file that cannot be read leaves the
    // text empty and fails here too.
    const bool isWhole = svg.find("<svg") != std::string::npos && svg.find("</svg>") != std::string::npos;
    if (!isWhole || !(size.x > 0 && size.y > 0)) check.Error(*this, "not a whole SVG picture with a viewBox");
}

Bitmap Sprite::Rasterize(Int2 pixelSize) const {
    Bitmap bitmap(pixelSize);
    const Surface surface = RenderSvg(svg, pixelSize.x >= pixelSize.y ? Int2(pixelSize.x, 0) : Int2(0, pixelSize.y));
    if (!surface) return bitmap;
    for (int y = 0; y < pixelSize.y; ++y) {
        // Rows are `pitch` bytes apart, which can be more than their pixels take. Beyond the
        // picture's edge its last row and column are repeated.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + std::min(y, surface->h - 1) * surface->pitch;
        for (int x = 0; x < pixelSize.x; ++x) {
            const uint8_t* rgba = row + 4 * std::min(x, surface->w - 1);
            // Colours are multiplied by alpha: 200 at alpha 128 becomes 100.
            const auto weighted = [&](int channel) { return static_cast<uint8_t>(rgba[channel] * rgba[3] / 255); };
            bitmap.At(x, y) = {weighted(0), weighted(1), weighted(2), rgba[3]};
        }
    }
    return bitmap;
}

}  // namespace Veldra
