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
        schema.Link("canvasGroup", &FishingResultView::canvasGroup).Required();
        schema.Field("winRoot", &FishingResultView::winRoot).Required();
        schema.Field("loseRoot", &FishingResultView::loseRoot).Required();
        schema.Field("itemIcon", &FishingResultView::itemIcon).Required();
        schema.Field("itemCountText", &FishingResultView::itemCountText).Required();
        schema.Field("showAnimationTime", &FishingResultView::showAnimationTime);
        schema.Field("showTime", &FishingResultView::showTime);
        schema.Field("hideAnimationTime", &FishingResultView::hideAnimationTime);
    }

    void ShowAnimation() {
        constexpr float UntilTheWindowHasClosed = 0.25f;
        Tweens::Kill(canvasGroup);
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
        if (Data().success) {
            View().itemIcon->SetSprite(Data().itemIcon);
            View().itemCountText->SetText("x1");
        }
        View().ShowAnimation();
        StartRoutine(HideLater());
    }

    Routine HideLater() {
        co_await Seconds(View().showTime);
        View().HideAnimation({this, &FishingResultViewController::Close});
    }
};

VELDRA_TYPE(FishingResultView);
VELDRA_TYPE(FishingResultViewController);

}  // namespace Veldra::Views
