/*
 * Shows the win or lose banner, holds it for a set time, then fades it out and closes it. The
 * controller fills the view from its data and starts a routine for the timing, while the view owns
 * the fades on its canvas group.
 */
#include "world/fishing/fishing_result.h"

#include "framework/views/view_controller_base.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_tweens.h"

namespace Veldra::Views {

class FishingResultView : public ViewBase {
public:
    static void Describe(Schema<FishingResultView>& schema) {
        schema.Link(VELDRA_MEMBER(FishingResultView, canvasGroup)).Required();
        schema.Field(VELDRA_MEMBER(FishingResultView, winRoot)).Required();
        schema.Field(VELDRA_MEMBER(FishingResultView, loseRoot)).Required();
        schema.Field(VELDRA_MEMBER(FishingResultView, itemIcon)).Required();
        schema.Field(VELDRA_MEMBER(FishingResultView, itemCountText)).Required();
        schema.Field(VELDRA_MEMBER(FishingResultView, showAnimationTime));
        schema.Field(VELDRA_MEMBER(FishingResultView, showTime));
        schema.Field(VELDRA_MEMBER(FishingResultView, hideAnimationTime));
    }

    void ShowAnimation() {
        // Equals the fade length in fishing_window.cpp, so the two need to change together if the
        // banner is to wait for that window's closing fades.
        constexpr float UntilTheWindowHasClosed = 0.25f;
        Tweens::Kill(canvasGroup);
        // Hidden at once, because the fade itself starts only after the delay.
        canvasGroup->SetAlpha(0);
        Tweens::Fade(*canvasGroup, 1, showAnimationTime).SetEase(Ease::Linear).SetDelay(UntilTheWindowHasClosed);
    }

    void HideAnimation(const Listener<>& finished) {
        Tweens::Kill(canvasGroup);
        Tweens::Fade(*canvasGroup, 0, hideAnimationTime).SetEase(Ease::Linear).OnComplete(finished);
    }

    Ref<GameObject> winRoot, loseRoot;
    Ref<Image> itemIcon;
    Ref<Label> itemCountText;
    float showTime = 3;

private:
    Ref<CanvasGroup> canvasGroup;
    float showAnimationTime = 0.4f;
    float hideAnimationTime = 0.3f;
};

class FishingResultViewController : public ViewControllerBase<FishingResultView, FishingResultViewControllerData> {
    void Show() override {
        View().winRoot->SetActive(Data().success);
        View().loseRoot->SetActive(!Data().success);
        // On a loss the icon and count keep their old content, since `winRoot` is inactive then.
        if (Data().success) {
            View().itemIcon->SetSprite(Data().itemIcon);
            View().itemCountText->SetText("x1");
        }
        View().ShowAnimation();
        StartRoutine(HideLater());
    }

    Routine HideLater() {
        // Counts from Show, so the delay and the fade-in are part of it: with the defaults the
        // banner is opaque from 0.65 to 3 seconds and closes at about 3.3.
        co_await Seconds(View().showTime);
        View().HideAnimation({this, &FishingResultViewController::Close});
    }
};

VELDRA_TYPE(FishingResultView);
VELDRA_TYPE(FishingResultViewController);

}  // namespace Veldra::Views
