/*
 * Shows the icon and name of the object in the crosshair in a small hint that grows in and shrinks
 * out. Events of the view model reach the activating controller, which shows the view with a
 * record of the object, and the view's controller fills in the widgets from that record. Hiding
 * takes the opposite order: the view shrinks first, and is hidden when that tween completes.
 */
#include "player/interaction/interaction_hint.h"

#include "framework/controllers/controller_base.h"
#include "framework/views/cursor.h"
#include "platform/localization/localization.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Veldra::Models {

VELDRA_MODEL(InteractionHintViewModel, interactionHintViewModel);

}  // namespace Veldra::Models

namespace Veldra::Views {

using InteractionHintViewControllerData = CursorData;

class InteractionHintView : public ViewBase {
public:
    static void Describe(Schema<InteractionHintView>& schema) {
        schema.Field(VELDRA_MEMBER(InteractionHintView, iconImage)).Required();
        schema.Link(VELDRA_MEMBER(InteractionHintView, nameText)).Required();
        schema.Field(VELDRA_MEMBER(InteractionHintView, showAnimationTime));
        schema.Field(VELDRA_MEMBER(InteractionHintView, hideAnimationTime));
    }

    // Starts from zero each time, so a hint for another object grows in anew. A hide animation
    // still under way is stopped first, as it would pull the same scale the other way.
    void PlayShowAnimation() {
        Tweens::Kill(&Owner());
        Owner().SetLocalScale(Vec3(0));
        Tweens::Scale(Owner(), Vec3(1), showAnimationTime);
    }

    // Shrinks from whatever scale the hint has reached, so a hint hidden halfway through its
    // growth doesn't jump to full size.
    void PlayHideAnimation(const Listener<>& finished) {
        Tweens::Kill(&Owner());
        Tweens::Scale(Owner(), Vec3(0), hideAnimationTime).OnComplete(finished);
    }

    Ref<Image> iconImage;
    Ref<Label> nameText;

private:
    float showAnimationTime = 0.25f;
    float hideAnimationTime = 0.25f;
};

class InteractionHintViewController
    : public ViewControllerBase<InteractionHintView, InteractionHintViewControllerData> {
    void Show() override {
        const InteractionObject& object = *Data().interactionObject;
        View().iconImage->SetSprite(object.Icon());
        // An object without an icon would otherwise leave an image with no sprite in the hint.
        View().iconImage->Owner().SetActive(object.Icon() != nullptr);
        View().nameText->SetKey(object.LocalizationTable(), object.NameKey());
        View().PlayShowAnimation();
    }
};

VELDRA_TYPE(InteractionHintView);
VELDRA_TYPE(InteractionHintViewController);

}  // namespace Veldra::Views

namespace Veldra::Controllers {

class ActivateInteractionHintViewController : public ControllerBase {
    void OnEnable() override {
        Listen(GameModels().interactionHintViewModel->OnShow, this, &ActivateInteractionHintViewController::Show);
        Listen(GameModels().interactionHintViewModel->OnHide, this, &ActivateInteractionHintViewController::Hide);
    }

    // Wraps the object in a new record on each call, since the view takes its content from the
    // record alone.
    void Show(InteractionObject& object) {
        interactionHintView.Show(Views::ViewConfigID::InteractionHint,
                                 Views::InteractionHintViewControllerData(object));
    }

    void Hide() {
        auto* view = interactionHintView.As<Views::InteractionHintView>();
        // Nothing is done without a shown hint. That matters because the cursor controller asks to
        // hide on each refresh that has no hint, whether or not one was up.
        if (view) view->PlayHideAnimation({this, [this] { interactionHintView.Hide(); }});
    }

    Views::ShownView interactionHintView;
};

VELDRA_TYPE(ActivateInteractionHintViewController);

}  // namespace Veldra::Controllers
