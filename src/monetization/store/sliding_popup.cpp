/*
 * Slides a popup into place while fading it in, and reverses both to hide it.
 */
#include "monetization/store/sliding_popup.h"

#include "platform/ui/ui_tweens.h"

namespace Veldra::Views {

void SlidingPopupView::Describe(Schema<SlidingPopupView>& schema) {
    schema.Base<ClosableViewBase>();
    schema.Link(VELDRA_MEMBER(SlidingPopupView, canvasGroup)).Required();
    schema.Field(VELDRA_MEMBER(SlidingPopupView, popupTransform)).Required();
    schema.Field(VELDRA_MEMBER(SlidingPopupView, shiftY));
}

void SlidingPopupView::PlayShowAnimation() {
    hidding = false;
    popupTransform->SetAnchoredPosition(LoweredPosition());
    canvasGroup->SetAlpha(0);
    Slide(originalPopupPosition, 1, {});
}

void SlidingPopupView::PlayHideAnimation(const Listener<>& done) {
    // The first call starts the slide; repeated ones are dropped along with their done listener
    // until the popup is shown again.
    if (!std::exchange(hidding, true)) Slide(LoweredPosition(), 0, done);
}

void SlidingPopupView::Slide(Vec2 position, float alpha, const Listener<>& done) {
    constexpr float SlideSeconds = 0.25f;
    // A slide still running would keep pulling towards its old target, as when the popup is closed
    // while opening.
    Tweens::Kill(popupTransform);
    Tweens::Kill(canvasGroup);
    Tweens::AnchoredMove(*popupTransform, position, SlideSeconds).SetUnscaled();
    // Both tweens last equally long, so done is attached to one of them and is not called twice.
    Tweens::Fade(*canvasGroup, alpha, SlideSeconds).SetUnscaled().OnComplete(done);
}

}  // namespace Veldra::Views
