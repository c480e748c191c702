/*
 * Turns an interaction with a bed into the sleep window. The sleeping model is asked about the
 * cooldown first, and a refusal ends in a red message; otherwise the window opens with the bed as
 * its data.
 */
#include "framework/messages/message_view_model.h"
#include "framework/views/cursor.h"
#include "platform/localization/localization.h"
#include "player/sleep/sleep_window.h"
#include "player/sleep/sleeping_model.h"
#include "world/day_night/day_night_cycle_model.h"

namespace Veldra::Views {

class SleepCursorViewController : public CursorViewController<SleepCursorDataViewController> {
    void Interact(GameObject& object) override {
        const Models::DayNightCycleModel& clock = *GameModels().dayNightCycleModel;
        if (!GameModels().sleepingModel->CanSleepAt(clock.Day(), clock.Time())) {
            GameModels().messageViewModel->ShowMessage(Localize(Tables::Other, "Key_Cant_Sleep"), MessageColor::Red);
            return;
        }
        auto* bed = object.GetComponent<BuildingBad>();
        // Nothing happens for an object without the component, or while the window is already
        // shown.
        if (bed && !GameViews().IsShow(ViewConfigID::Sleep))
            GameViews().Show(ViewConfigID::Sleep, SleepDataViewController(*bed));
    }
};

VELDRA_TYPE(SleepCursorViewController);

}  // namespace Veldra::Views
