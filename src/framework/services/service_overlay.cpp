/*
 * Shows what the local Screen holds: a dialog, a test ad or a banner. Each OnChanged makes Refresh
 * redraw everything from Screen, while the player's answers go back to Screen and alter nothing
 * here directly. The overlay thus keeps no state of its own that could fall out of step.
 */
#include "platform/core/number_format.h"
#include "platform/scene/scenes.h"
#include "platform/services/local/local_screen.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"

namespace Veldra::Local {

/// Draws the local providers' dialogs and test ads over every scene.
class ServiceOverlay : public Component {
public:
    static void Describe(Schema<ServiceOverlay>& schema) {
        // Refresh and its helpers use these references without checking them, so each must be set.
        schema.Field(VELDRA_MEMBER(ServiceOverlay, dialog)).Required();
        schema.Field(VELDRA_MEMBER(ServiceOverlay, titleText)).Required();
        schema.Field(VELDRA_MEMBER(ServiceOverlay, messageText)).Required();
        schema.Field(VELDRA_MEMBER(ServiceOverlay, positiveText)).Required();
        schema.Field(VELDRA_MEMBER(ServiceOverlay, negativeText)).Required();
        schema.Field(VELDRA_MEMBER(ServiceOverlay, negativeButton)).Required();
        schema.Field(VELDRA_MEMBER(ServiceOverlay, adPanel)).Required();
        schema.Field(VELDRA_MEMBER(ServiceOverlay, adStatusText)).Required();
        schema.Field(VELDRA_MEMBER(ServiceOverlay, adProgress)).Required();
        schema.Field(VELDRA_MEMBER(ServiceOverlay, banner)).Required();
        schema.Method(VELDRA_MEMBER(ServiceOverlay, AnswerDialog));
        schema.Method(VELDRA_MEMBER(ServiceOverlay, CloseAd));
    }

    void AnswerDialog(bool positive) { Engine::Get<Screen>().AnswerDialog(positive); }
    void CloseAd() { Engine::Get<Screen>().CloseAd(); }

protected:
    // Without this the overlay would go away with the scene that it was made in.
    void Awake() override { Engine::Get<Scenes>().KeepAcrossLoads(Owner()); }

    void OnEnable() override {
        Listen(Engine::Get<Screen>().OnChanged, this, &ServiceOverlay::Refresh);
        // A dialog or an ad may already be up, and OnChanged tells only of later changes.
        Refresh();
    }

private:
    void Refresh() {
        const Screen& screen = Engine::Get<Screen>();
        dialog->SetActive(screen.Dialog());
        adPanel->SetActive(screen.CurrentAd());
        banner->SetActive(screen.IsBannerShown());
        if (screen.Dialog()) ShowDialog(*screen.Dialog());
        if (screen.CurrentAd()) ShowAd(*screen.CurrentAd());
    }

    void ShowDialog(const Alert& alert) {
        titleText->SetText(alert.title);
        messageText->SetText(alert.message);
        positiveText->SetText(alert.positive);
        negativeText->SetText(alert.negative);
        // An alert with no negative text is left with a single button.
        negativeButton->SetActive(!alert.negative.empty());
    }

    void ShowAd(const Screen::ShownAd& ad) {
        const bool rewarded = ad.format == AdFormat::Rewarded;
        adProgress->Owner().SetActive(rewarded);
        // The bar fills as the time runs down: with a quarter of RewardedSeconds left it stands at
        // 0.75, and with none left at 1.
        adProgress->SetValue(1 - ad.secondsLeft / Screen::RewardedSeconds);
        if (ad.secondsLeft > 0) {
            // Rounded up, so 0.2 seconds left still reads as 1, and the countdown does not show 0
            // while time remains.
            adStatusText->SetText(FormatText(Text("Key_Test_Ad_Countdown"), std::ceil(ad.secondsLeft)));
        } else {
            adStatusText->SetText(Text(rewarded ? "Key_Test_Ad_Earned" : "Key_Test_Ad_Closable"));
        }
    }

    Ref<GameObject> dialog, negativeButton;
    Ref<Label> titleText, messageText, positiveText, negativeText;
    Ref<GameObject> adPanel;
    Ref<Label> adStatusText;
    Ref<Bar> adProgress;
    Ref<GameObject> banner;
};

VELDRA_TYPE(ServiceOverlay);

}  // namespace Veldra::Local
