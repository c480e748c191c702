#pragma once

#include "platform/core/math.h"

// Only integer and basic float operations are used, so every machine gets the same landscape.
namespace Veldra::Noise {

/// A number in [0, 1) that depends on the arguments alone.
inline float Hash(int x, int y, int seed) {
    auto bits = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u ^
                static_cast<std::uint32_t>(seed) * 0xC2B2AE3Du;
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    return static_cast<float>((bits ^ bits >> 16) >> 8) / (1 << 24);
}

/// Smooth noise in [-1, 1] whose bumps are about `size` across.
float Smooth(Vec2 point, float size, int seed);
/// Smooth noise with two finer layers on top.
float Fractal(Vec2 point, float size, int seed);

}  // namespace Veldra::Noise
