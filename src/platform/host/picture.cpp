/*
 * Writes a picture as a PNG file, fully opaque whatever alpha the drawing left behind.
 */
#include "platform/host/picture.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace Veldra {

void Picture::SavePng(const std::filesystem::path& path) const {
    constexpr int BitsPerPixel = 32;
    // Alpha is changed in a copy, as the picture itself must stay as it is.
    std::vector<PackedColor> opaque = pixels;
    for (PackedColor& pixel : opaque) pixel.back() = UINT8_MAX;
    const int pitch = size.x * static_cast<int>(sizeof(PackedColor));
    // The surface borrows the pixels of `opaque`, which is declared first and therefore outlives
    // it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), size.x, size.y, BitsPerPixel, pitch, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path.string() + ": " + SDL_GetError());
    }
}

}  // namespace Veldra
