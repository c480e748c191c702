/*
 * Turns linear progress into eased progress. Only the slow-starting form of a curve is written
 * out; `Out` and `InOut` derive the others by mirroring it, so a new curve needs just its `In`
 * form and its cases in `Evaluate`.
 */
#include "platform/tween/ease.h"

#include "platform/core/math.h"

namespace Veldra {
namespace {

using Curve = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * Pi / 2); }

template <int Exponent>
float Power(float t) {
    return static_cast<float>(std::pow(t, Exponent));
}

float Back(float t) {
    constexpr float Overshoot = 1.70158f;
    // Dips below 0 before it rises: at 0.5 it gives 0.25 * (1.351 - 1.702), about -0.088.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

// Turns the curve by half a turn: quadratic at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(Curve in, float t) { return 1 - in(1 - t); }

// Two half-size copies that meet at 0.5: quadratic gives 0.125 at 0.25 and 0.875 at 0.75.
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Evaluate(Ease ease, float progress) {
    // Makes the ends exact, since `InExpo` alone would start at 2^-10, and clamps progress outside
    // the range.
    if (progress <= 0 || progress >= 1) return Clamp01(progress);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return Sine(progress);
        case Ease::OutSine: return Out(Sine, progress);
        case Ease::InOutSine: return InOut(Sine, progress);
        case Ease::InQuad: return Power<2>(progress);
        case Ease::OutQuad: return Out(Power<2>, progress);
        case Ease::InOutQuad: return InOut(Power<2>, progress);
        case Ease::InCubic: return Power<3>(progress);
        case Ease::OutCubic: return Out(Power<3>, progress);
        case Ease::InOutCubic: return InOut(Power<3>, progress);
        case Ease::InQuart: return Power<4>(progress);
        case Ease::OutQuart: return Out(Power<4>, progress);
        case Ease::InOutQuart: return InOut(Power<4>, progress);
        case Ease::InExpo: return std::exp2(10 * (progress - 1));
        case Ease::InBack: return Back(progress);
        case Ease::OutBack: return Out(Back, progress);
        case Ease::InOutBack: return InOut(Back, progress);
    }
    return progress;
}

}  // namespace Veldra
