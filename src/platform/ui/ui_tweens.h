#pragma once

#include "platform/tween/tween.h"

namespace Veldra {

class CanvasGroup;
class Graphic;
class RectTransform;

/// The target of each of these tweens is the component it is given.
namespace Tweens {

Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Tint(Graphic& graphic, Color color, float duration);
Tween AnchoredMove(RectTransform& rect, Vec2 position, float duration);

}  // namespace Tweens
}  // namespace Veldra
