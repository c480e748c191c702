#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace Veldra {

/// A colour in bytes, already multiplied by its opacity so that filtering leaves no dark fringes.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color) {
        const auto toByte = [](float value) { return static_cast<uint8_t>(std::lround(Clamp01(value) * 255)); };
        return {toByte(color.r * color.a), toByte(color.g * color.a), toByte(color.b * color.a), toByte(color.a)};
    }
    static Pixel White(uint8_t opacity) { return {opacity, opacity, opacity, opacity}; }
};

/// A picture in memory, top row first.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(Int2 size) : size(size), pixels(static_cast<size_t>(size.x) * size.y) {}

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }

    Int2 size;
    std::vector<Pixel> pixels;
};

}  // namespace Veldra
