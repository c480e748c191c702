#include "bench/bench.h"
#include "framework/hub/main_menu_view_model.h"
#include "framework/purchases/coins_model.h"

namespace Veldra {

VELDRA_BENCH_SCENE(hub) { GameModels().mainMenuViewModel->Show(MainMenuTabs::Inventory); }

/// The worst case of the interface: its largest window is laid out and painted anew in every frame.
VELDRA_BENCH_SCENE(hub_changing) {
    GameModels().mainMenuViewModel->Show(MainMenuTabs::Inventory);
    bench.beforeEachFrame = [] { GameModels().coinsModel->AddCoins(1); };
}

}  // namespace Veldra
