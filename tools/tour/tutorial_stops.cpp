#include "driver/tutorial_driver.h"
#include "framework/models/models_holder.h"
#include "framework/views/views_system.h"
#include "platform/ui/rect_transform.h"
#include "tour/tour.h"

namespace Veldra {
namespace {

/// Each thing the tutorial says, in each of the three screen shapes.
VELDRA_TOUR_STOP(Tutorial) {
    tour.tutorial = true;
    tour.BootWorld();
    TutorialDriver newcomer(tour);
    std::set<std::string> seen;
    newcomer.onHint = [&] {
        if (!UiDriver::IsShown("Words")) return;
        // The same words may lead to another control: the slot of an item, and then the button that uses it.
        const Int2 hand = UiDriver::IsShown("Tap Hand")
                              ? Int2(RectTransform::Of(UiDriver::Target("Tap Hand").object).ScreenCenter() / 200.0f)
                              : Int2();
        const std::string hint = fmt::format("{}{} {} {}", UiDriver::TextOf("Words"),
                                             UiDriver::IsShown("Hub") ? " in the hub" : "", hand.x, hand.y);
        if (!seen.insert(hint).second) return;
        for (const auto& [shape, size] :
             {std::pair("16x9", Tour::Wide), std::pair("4x3", Tour::Tablet), std::pair("21x9", Tour::UltraWide)}) {
            // The hint takes a moment to follow its control to where that is now.
            tour.Resize(size);
            tour.RunFor(0.7);
            tour.TakePicture(fmt::format("tutorial_{:02}_{}", seen.size(), shape), size);
        }
    };
    newcomer.PlayThrough(10);

    tour.ui.Tap("Hub/Close");
    GameViews().Show(Views::ViewConfigID::BowTutorial);
    tour.RunFor(1);
    tour.TakePicture("tutorial_bow");
}

}  // namespace
}  // namespace Veldra
