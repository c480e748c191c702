#pragma once

namespace Veldra {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    InBack,
    OutBack,
    InOutBack,
};

inline constexpr Ease DefaultEase = Ease::OutQuad;

/// The curve's value at `progress`: exactly 0 at 0 and 1 at 1. The Back curves overshoot in between.
float Evaluate(Ease ease, float progress);

}  // namespace Veldra
