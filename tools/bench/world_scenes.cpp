#include "bench/bench.h"
#include "platform/terrain/terrain.h"

namespace Veldra {
namespace {

void Stand(Bench& bench, Vec2 place, float yaw) {
    constexpr float EyeHeight = 1.7f;
    const Vec3 eye = Terrain::Active()->GroundAt({place.x, 0, place.y}) + Axis::Up * EyeHeight;
    bench.LookFrom(eye, eye + AngleAxis(yaw, Axis::Up) * Axis::Forward);
}

}  // namespace

/// The view that a new game opens on.
VELDRA_BENCH_SCENE(start) {}

/// The densest wood, looked through lengthwise.
VELDRA_BENCH_SCENE(forest) { Stand(bench, {300, 330}, 20); }

/// Half the picture is sea.
VELDRA_BENCH_SCENE(shore) { Stand(bench, {464, 55}, 240); }

}  // namespace Veldra
