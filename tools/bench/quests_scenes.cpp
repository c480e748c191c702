#include "bench/bench.h"
#include "quests/pointers/world_targets.h"

namespace Veldra {

/// Standing in Maren's camp with a pointer on the screen.
VELDRA_BENCH_SCENE(guided) {
    bench.player.PlaceAt({408, 28.7f, 356});
    GameModels().worldTargetsModel->ShowTarget(WorldTargetType::Palm);
}

VELDRA_BENCH_SCENE(map) { bench.ui.Tap("Map Button"); }

}  // namespace Veldra
