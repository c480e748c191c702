/*
 * Draws repeatable random numbers from a 64-bit state. `Next` advances the state and scrambles its
 * old value into 32 bits; the other draws are built on it, so one draw more or less shifts all
 * later results.
 */
#include "platform/core/random.h"

#include <bit>

namespace Veldra {

Rng::Rng(uint64_t seed) {
    Next();
    state += seed;
    Next();
}

uint32_t Rng::Next() {
    const uint64_t old = state;
    state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    return std::rotr(static_cast<uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

// 24 bits fit a float exactly, so the result stays below 1.
float Rng::Value() { return static_cast<float>(Next() >> 8) * 0x1p-24f; }

int Rng::Range(int low, int high) {
    if (high <= low) return low;
    // In 64 bits, because the difference may overflow an int.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(high) - low);
    // Scales the draw to the span: 0x80000000 with a span of 6 gives 3.
    return static_cast<int>(low + static_cast<int64_t>(Next() * span >> 32));
}

float Rng::Range(float low, float high) { return low + (high - low) * Value(); }

Vec2 Rng::InsideUnitCircle() {
    for (;;) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 Rng::InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

Vec3 Rng::OnUnitSphere() {
    for (;;) {
        if (const Vec3 direction = Normalized(InsideUnitSphere()); direction != Vec3{}) return direction;
    }
}

}  // namespace Veldra
