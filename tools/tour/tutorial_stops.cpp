#include "driver/tutorial_driver.h"
#include "framework/models/models_holder.h"
#include "framework/views/views_system.h"
#include "tour/tour.h"

namespace Veldra {
namespace {

/// One picture for each thing the tutorial says, in each of the three screen shapes in turn.
VELDRA_TOUR_STOP(Tutorial) {
    tour.tutorial = true;
    tour.BootWorld();
    TutorialDriver newcomer(tour);
    std::set<std::string> seen;
    newcomer.onHint = [&] {
        if (!UiDriver::IsShown("Words")) return;
        if (!seen.insert(UiDriver::TextOf("Words") + (UiDriver::IsShown("Hub") ? " in the hub" : "")).second) return;
        const Int2 size = std::array{Tour::Wide, Tour::Tablet, Tour::UltraWide}[seen.size() % 3];
        const std::string name = fmt::format("tutorial_{:02}", seen.size());
        // The hint takes a moment to follow its control to where that is now.
        tour.Resize(size);
        tour.RunFor(0.7);
        tour.TakePicture(name, size);
    };
    newcomer.PlayThrough(10);

    tour.ui.Tap("Hub/Close");
    GameViews().Show(Views::ViewConfigID::BowTutorial);
    tour.RunFor(1);
    tour.TakePicture("tutorial_bow");
}

}  // namespace
}  // namespace Veldra
