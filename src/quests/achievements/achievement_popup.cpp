/*
 * Carries a request for an unlock popup from the model's event to the screen and takes the popup
 * down again. The controller at the bottom turns each OnShowPopup into a GameViews().Show call,
 * with the text and sprite packed in the data struct. The view controller passes them to the view,
 * waits for the view's show time, then asks for the fade-out and closes when that fade is done.
 * The view does the animation and nothing else, so timing is split: tween lengths are constants,
 * while the waiting time is a schema field.
 */
#include "framework/controllers/controller_base.h"
#include "framework/views/view_controller_base.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "quests/achievements/achievements_model.h"

namespace Veldra::Views {

struct AchievementPopupViewControllerData : IDataViewController {
    AchievementPopupViewControllerData(std::string message, const Sprite* icon)
        : message(std::move(message)), icon(icon) {}

    // The text is held by value because the event only lends a reference to it. The sprite is only
    // pointed to and must outlive the popup.
    std::string message;
    const Sprite* icon;
};

/// A ribbon that unrolls, with an icon that then slides in.
class AchievementPopupView : public ViewBase {
public:
    static void Describe(Schema<AchievementPopupView>& schema) {
        using V = AchievementPopupView;
        schema.Link(VELDRA_MEMBER(V, canvasGroup)).Required();
        schema.Field(VELDRA_MEMBER(V, headerBack)).Required();
        schema.Field(VELDRA_MEMBER(V, headerText)).Required();
        schema.Field(VELDRA_MEMBER(V, iconImage)).Required();
        schema.Field(VELDRA_MEMBER(V, iconRectTransform)).Required();
        schema.Field(VELDRA_MEMBER(V, iconCanvasGroup)).Required();
        schema.Field(VELDRA_MEMBER(V, iconStartPosition));
        schema.Field(VELDRA_MEMBER(V, iconEndPosition));
        schema.Field(VELDRA_MEMBER(V, showTime));
    }

    float ShowTime() const { return showTime; }

    // Every animated value is put back to its start first, so the entrance looks the same whatever
    // an earlier run left behind. The ribbon then unrolls from 0 to 0.3 s, and the text and icon
    // come in from 0.3 to 0.55 s.
    void PlayShowAnimation(std::string_view message, const Sprite* icon) {
        KillTweens();
        headerText->SetText(message);
        iconImage->SetSprite(icon);
        canvasGroup->SetAlpha(1);
        // Only x starts at zero, so the ribbon grows along its width at full height.
        headerBack->SetLocalScale({0, 1, 1});
        headerText->SetAlpha(0);
        iconCanvasGroup->SetAlpha(0);
        iconRectTransform->SetAnchoredPosition(iconStartPosition);

        Tweens::Scale(*headerBack, Vec3(1), UnrollSeconds).SetEase(Ease::Linear);
        for (const Tween& entrance :
             {Tweens::Fade(*headerText, 1, FadeSeconds), Tweens::Fade(*iconCanvasGroup, 1, FadeSeconds),
              Tweens::AnchoredMove(*iconRectTransform, iconEndPosition, FadeSeconds)}) {
            entrance.SetDelay(UnrollSeconds).SetEase(Ease::Linear);
        }
    }

    // Hands back the fade so that the caller can hook its completion. Killing the tweens first
    // also stops an entrance that is still running, which happens if the show time is under 0.55
    // s.
    Tween PlayHideAnimation() {
        KillTweens();
        return Tweens::Fade(*canvasGroup, 0, FadeSeconds).SetEase(Ease::Linear);
    }

private:
    static constexpr float UnrollSeconds = 0.3f, FadeSeconds = 0.25f;

    void KillTweens() {
        // These are all the objects that the two animations tween. A tween on a further object
        // needs an entry here, or it would run on into the next animation.
        const Object* targets[] = {canvasGroup, headerBack, headerText, iconCanvasGroup, iconRectTransform};
        for (const Object* target : targets) Tweens::Kill(target);
    }

    Ref<CanvasGroup> canvasGroup, iconCanvasGroup;
    Ref<GameObject> headerBack;
    Ref<Label> headerText;
    Ref<Image> iconImage;
    Ref<RectTransform> iconRectTransform;
    Vec2 iconStartPosition, iconEndPosition;
    // In seconds, counted from the start of the entrance: at 3.5 the finished popup stands still
    // for about 2.95 s before it fades.
    float showTime = 3.5f;
};

/// Keeps the popup up for a while of game time, so one that comes during a pause is still there afterwards.
class AchievementPopupViewController
    : public ViewControllerBase<AchievementPopupView, AchievementPopupViewControllerData> {
    void Show() override {
        View().PlayShowAnimation(Data().message, Data().icon);
        StartRoutine(HideWithDelay());
    }

    Routine HideWithDelay() {
        co_await Seconds(View().ShowTime());
        // Closing waits for the fade to complete; closing straight away would cut the fade off.
        View().PlayHideAnimation().OnComplete(this, [this] { Close(); });
    }
};

VELDRA_TYPE(AchievementPopupView);
VELDRA_TYPE(AchievementPopupViewController);

}  // namespace Veldra::Views

namespace Veldra::Controllers {

class ActivateAchievementPopupViewController : public ControllerBase {
    void OnEnable() override {
        Listen(GameModels().achievementPopupViewModel->OnShowPopup, this,
               [](const std::string& message, const Sprite* icon) {
                   GameViews().Show(Views::ViewConfigID::AchievementPopup,
                                    Views::AchievementPopupViewControllerData(message, icon));
               });
    }
};

VELDRA_TYPE(ActivateAchievementPopupViewController);

}  // namespace Veldra::Controllers
