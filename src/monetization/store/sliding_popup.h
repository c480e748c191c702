#pragma once

#include "framework/views/view_base.h"
#include "platform/ui/canvas.h"

namespace Veldra::Views {

/// A popup that rises into place and sinks away again, also while the game is paused.
class SlidingPopupView : public ClosableViewBase {
public:
    static void Describe(Schema<SlidingPopupView>& schema);

    void PlayShowAnimation();
    /// Does nothing while it is already on its way out.
    void PlayHideAnimation(const Listener<>& done);

protected:
    void Awake() override { originalPopupPosition = popupTransform->AnchoredPosition(); }

private:
    Vec2 LoweredPosition() const { return originalPopupPosition - Vec2(0, shiftY); }
    void Slide(Vec2 position, float alpha, const Listener<>& done);

    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> popupTransform;
    float shiftY = 50;
    Vec2 originalPopupPosition;
    bool hidding = false;
};

}  // namespace Veldra::Views
