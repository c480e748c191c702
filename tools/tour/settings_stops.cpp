/*
 * Walks through the settings window, the developer window and the quality presets, and takes
 * pictures on the way. Each tap relies on the screen that the taps before it have left.
 */
#include "framework/settings/quality_model.h"
#include "tour/tour.h"

namespace Veldra {

VELDRA_TOUR_STOP(Settings) {
    tour.options.development = true;
    tour.BootWorld();
    tour.ui.Tap("Settings Button");
    tour.TakePicture("settings-general", Tour::Tablet);
    tour.ui.Tap("Graphics Tab");
    tour.ui.Tap("Resolution/Control");
    tour.TakePicture("settings-graphics");
    tour.ui.TapAt({1, 1});
    tour.ui.Tap("Settings Window/Close");

    tour.ui.Tap("Developer Button");
    tour.TakePicture("developer-commands");
    tour.ui.Tap("Items Tab");
    tour.TakePicture("developer-items");
}

VELDRA_TOUR_STOP(Presets) {
    tour.BootWorld();
    tour.player.PlaceAt(GameModels().playerGO->Position(), 100);
    int index = 0;
    for (const char* name : {"preset-1-low", "preset-2-medium", "preset-3-high"}) {
        GameModels().qualityModel->SetSelectedQualityConfigIndex(index++);
        tour.TakePicture(name);
    }
    // The loop has left `index` at 3, so it doubles as the count: `preset` takes 0, 1 and 2, for a
    // row of three pictures.
    tour.TakeSideBySide("presets", index,
                        [](int preset) { GameModels().qualityModel->SetSelectedQualityConfigIndex(preset); });
}

}  // namespace Veldra
