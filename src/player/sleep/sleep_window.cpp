/*
 * Lets the player pick a waking hour, fades to black and moves the world clock while the screen is
 * dark. The view only raises events for the clicks and for the middle and end of the fade; the
 * controller decides what they mean. A choice leads from SleepUntil through the fade to WakeAt,
 * which changes the clock, the sleeping model and the health, and the end of the fade closes the
 * window.
 */
#include "player/sleep/sleep_window.h"

#include "framework/views/view_controller_base.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"
#include "player/sleep/sleeping_model.h"
#include "player/vitals/vitals.h"
#include "world/day_night/day_night_cycle_model.h"

namespace Veldra::Views {
namespace {

/// Four hours to wake at, and the darkness in between.
class SleepView : public ViewBase {
public:
    static void Describe(Schema<SleepView>& schema) {
        schema.Field(VELDRA_MEMBER(SleepView, darkImage)).Required();
        schema.Field(VELDRA_MEMBER(SleepView, popup)).Required();
        schema.Method(VELDRA_MEMBER(SleepView, MorningClick));
        schema.Method(VELDRA_MEMBER(SleepView, NoonClick));
        schema.Method(VELDRA_MEMBER(SleepView, EveningClick));
        schema.Method(VELDRA_MEMBER(SleepView, MidnightClick));
        schema.Method(VELDRA_MEMBER(SleepView, CloseClick));
    }

    void MorningClick() { OnMorningClick.Raise(); }
    void NoonClick() { OnNoonClick.Raise(); }
    void EveningClick() { OnEveningClick.Raise(); }
    void MidnightClick() { OnMidnightClick.Raise(); }
    void CloseClick() { OnCloseClick.Raise(); }

    // Undoes what an earlier fade leaves behind: a hidden popup and an active, transparent image.
    void ResetView() {
        sequence.Kill();
        popup->SetActive(true);
        darkImage->Owner().SetActive(false);
        darkImage->SetColor({0, 0, 0, 0});
    }

    // Takes 0.35 s to full black and 0.35 s back, 0.7 s in all. A fade still running is killed
    // first, so that two never drive the colour at once.
    void PlayDarkAnimation() {
        constexpr float FadeSeconds = 0.35f;
        darkImage->Owner().SetActive(true);
        sequence.Kill();
        sequence = Tweens::Sequence(this);
        sequence.Append(Tweens::Fade(*darkImage, 1, FadeSeconds).OnComplete(this, &SleepView::ReachDarkness));
        sequence.Append(Tweens::Fade(*darkImage, 0, FadeSeconds));
        sequence.OnComplete(this, [this] { OnDarkAnimationlFinished.Raise(); });
    }

    Event<> OnMorningClick, OnNoonClick, OnEveningClick, OnMidnightClick, OnCloseClick;
    Event<> OnDarkAnimationlMid, OnDarkAnimationlFinished;

private:
    void OnDisable() override { sequence.Kill(); }

    // Runs at full black, so neither the jump of the clock nor the vanishing popup is seen.
    void ReachDarkness() {
        OnDarkAnimationlMid.Raise();
        popup->SetActive(false);
    }

    Ref<Image> darkImage;
    Ref<GameObject> popup;
    Tween sequence;
};

class SleepViewController : public ViewControllerBase<SleepView, SleepDataViewController> {
    void Show() override {
        const Models::SleepingModel* hours = GameModels().sleepingModel;
        Listen(View().OnMorningClick, this, [this, hours] { SleepUntil(hours->MorningTime()); });
        Listen(View().OnNoonClick, this, [this, hours] { SleepUntil(hours->NoonTime()); });
        Listen(View().OnEveningClick, this, [this, hours] { SleepUntil(hours->EveningTime()); });
        Listen(View().OnMidnightClick, this, [this, hours] { SleepUntil(hours->MidnightTime()); });
        CloseOn(View().OnCloseClick);
        CloseOn(GameModels().playerHealthModel->OnDeath);
        View().ResetView();
    }

    void CloseOn(Event<>& event) {
        Listen(event, this, [this] { Close(); });
    }

    void SleepUntil(float time) {
        if (!Data().buildingBad) return Close();
        // The first choice is final: from here on no button is heard.
        StopListening();
        Listen(View().OnDarkAnimationlMid, this, [this, time] { WakeAt(time); });
        CloseOn(View().OnDarkAnimationlFinished);
        // Set again after StopListening, so that death still closes the window during the fade.
        CloseOn(GameModels().playerHealthModel->OnDeath);
        View().PlayDarkAnimation();
    }

    void WakeAt(float time) {
        Models::DayNightCycleModel& clock = *GameModels().dayNightCycleModel;
        // An hour earlier than the present one lies in the next day: on day 3 at 0.8, morning at
        // 0.275 means day 4, but at 0.1 it is still day 3. This must come before SetTime, which
        // overwrites the hour compared here.
        if (time < clock.Time()) clock.SetDay(SaturatingAdd(clock.Day(), 1));
        clock.SetTime(time);
        // Read back after both clock changes, so the cooldown counts from the waking and not from
        // going to bed.
        GameModels().sleepingModel->SetLastSleepedDay(clock.Day());
        GameModels().sleepingModel->SetLastSleepedTime(clock.Time());

        Models::PlayerHealthModel& health = *GameModels().playerHealthModel;
        // The bed gives a share of the full health: with 200 full and a rate of 0.25, 50 is added.
        if (const BuildingBad* bed = Data().buildingBad)
            health.SetHealth(health.Health() + health.FullHealth() * bed->HealthRestoreRate());
    }
};

}  // namespace

VELDRA_TYPE(SleepView);
VELDRA_TYPE(SleepViewController);

}  // namespace Veldra::Views
