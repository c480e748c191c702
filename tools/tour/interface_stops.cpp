/*
 * Pictures the intro, the hub, the popups, the messages and the notice of a failed save, several
 * of them at more than one shape of screen. The intro is played through from a boot on the shipped
 * content, while the others are called up straight from their models, views or events in a booted
 * world.
 */
#include "framework/hub/main_menu_view_model.h"
#include "framework/messages/message_view_model.h"
#include "framework/popups/quantity_picker.h"
#include "framework/popups/question_popup.h"
#include "platform/storage/save_system.h"
#include "tour/tour.h"

namespace Veldra {

VELDRA_TOUR_STOP(Intro) {
    // A step counts as shown from the start of its fade, so the picture waits until the fade is
    // over.
    constexpr double FadeInSeconds = 2;
    tour.Boot(ShippedContent());
    for (const auto& [step, picture] : {std::pair{"Voyage", "intro_1_voyage"},
                                        {"Storm", "intro_2_storm"},
                                        {"Wreck", "intro_3_wreck"},
                                        {"Shore", "intro_4_shore"}}) {
        // The steps have to come in the order of the list. One that does not appear ends the stop,
        // so the later ones are not tried.
        if (!tour.RunUntil([&] { return tour.ui.IsShown(step); })) throw std::runtime_error("the intro is stuck");
        tour.RunFor(FadeInSeconds);
        tour.TakePicture(picture);
    }
    // The world is reached before the restart, so the second start is that of a player who has the
    // intro behind them.
    tour.WaitForWorld();
    tour.Restart();
    tour.Step(2);
    tour.TakePicture("start_screen", Tour::UltraWide);
}

VELDRA_TOUR_STOP(Hub) {
    tour.BootWorld();
    GameModels().mainMenuViewModel->Show(MainMenuTabs::Inventory);
    tour.TakePicture("hub_4_3", Tour::Tablet);
    tour.TakePicture("hub_16_9");
    tour.TakePicture("hub_21_9", Tour::UltraWide);
}

VELDRA_TOUR_STOP(Popups) {
    tour.BootWorld();
    // The empty callback means that the answer has no effect in the game.
    Views::AskYesOrNo("Repair the stone axe for 20 coins?", {});
    tour.TakePicture("popup_question");
    // Closes the question before the quantity picker opens, or the two would share the second
    // picture.
    tour.ui.Tap("Question Popup/No");
    GameViews().Show(Views::ViewConfigID::QuantityPickerPopup, Views::QuantityPickerData(20));
    tour.TakePicture("popup_quantity");
}

VELDRA_TOUR_STOP(Messages) {
    tour.BootWorld();
    Models::MessageViewModel& messages = *GameModels().messageViewModel;
    // Raised with no time between them, so that the three colours stand in one picture.
    messages.ShowMessage("You can't sleep now", MessageColor::White);
    messages.ShowMessage("Quest complete", MessageColor::Green);
    messages.ShowMessage("You are carrying too much", MessageColor::Red);
    tour.RunFor(1);
    tour.TakePicture("hud_messages");
}

VELDRA_TOUR_STOP(SaveProblem) {
    tour.BootWorld();
    // As a save on a full disk ends, without filling the tour's own disk.
    Event<SaveFault>& outcome = Engine::Get<SaveSystem>().OnSaveOutcome;
    // The notice stays up until another outcome is raised, so one Raise serves the three shapes of
    // screen. NewerVersion then replaces its text, and None takes it away.
    outcome.Raise(SaveFault::NoSpace);
    tour.Step();
    tour.TakePicture("save_problem_4_3", Tour::Tablet);
    tour.TakePicture("save_problem_16_9");
    tour.TakePicture("save_problem_21_9", Tour::UltraWide);
    // The longest of the reasons, on the narrowest screen.
    outcome.Raise(SaveFault::NewerVersion);
    tour.Step();
    tour.TakePicture("save_problem_newer_4_3", Tour::Tablet);
    outcome.Raise(SaveFault::None);
    tour.RunFor(1);
    tour.TakePicture("save_problem_mended");
}

}  // namespace Veldra
