/*
 * Blends pseudo-random values at the corners of a square lattice into continuous noise, then sums
 * three such layers of shrinking size, each with its own seed.
 */
#include "platform/terrain/noise.h"

namespace Veldra::Noise {

float Smooth(Vec2 point, float size, int seed) {
    // Turned, so that the lattice does not line up with the terrain's grid.
    const float x = (point.x * 0.8f + point.y * 0.6f) / size;
    const float y = (point.y * 0.8f - point.x * 0.6f) / size;
    // A cast cuts toward zero, so negatives step down one more: -0.3 gives cell -1 and leaves 0.7
    // of the way across it.
    const int cellX = static_cast<int>(x) - (x < 0);
    const int cellY = static_cast<int>(y) - (y < 0);
    const auto ease = [](float t) { return t * t * (3 - 2 * t); };
    const float alongX = ease(x - static_cast<float>(cellX));
    const float alongY = ease(y - static_cast<float>(cellY));
    const float low = Lerp(Hash(cellX, cellY, seed), Hash(cellX + 1, cellY, seed), alongX);
    const float high = Lerp(Hash(cellX, cellY + 1, seed), Hash(cellX + 1, cellY + 1, seed), alongX);
    return Lerp(low, high, alongY) * 2 - 1;
}

float Fractal(Vec2 point, float size, int seed) {
    // The weights add up to 1, which keeps the sum within [-1, 1].
    return Smooth(point, size, seed) * 0.62f + Smooth(point, size * 0.43f, seed + 1) * 0.26f +
           Smooth(point, size * 0.19f, seed + 2) * 0.12f;
}

}  // namespace Veldra::Noise
