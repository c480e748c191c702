#include "bench/bench.h"
#include "framework/tutorial_model.h"
#include "quests/pointers/world_targets.h"

namespace Veldra {

/// Standing in Maren's camp with a pointer on the screen.
VELDRA_BENCH_SCENE(guided) {
    bench.player.PlaceAt({408, 28.7f, 356});
    GameModels().worldTargetsModel->ShowTarget(WorldTargetType::Palm);
}

/// On the beach with the first chapter, the daily quests and the achievements all counting.
VELDRA_BENCH_SCENE(quests) {
    GameModels().TutorialModel->SetIsTutorialComplete(true);
    bench.RunFor(1);
}

VELDRA_BENCH_SCENE(map) { bench.ui.Tap("Map Button"); }

}  // namespace Veldra
