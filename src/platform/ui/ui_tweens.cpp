/*
 * Builds each tween by handing To a component, a getter and setter of its class, the target value
 * and the duration, so the tween works through the component's accessors and not on its fields.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace Veldra::Tweens {

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween Fade(Graphic& graphic, float alpha, float duration) {
    return To(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween Tint(Graphic& graphic, Color color, float duration) {
    return To(graphic, &Graphic::GetColor, &Graphic::SetColor, color, duration);
}

Tween AnchoredMove(RectTransform& rect, Vec2 position, float duration) {
    return To(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position, duration);
}

}  // namespace Veldra::Tweens
