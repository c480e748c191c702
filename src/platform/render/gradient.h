#pragma once

#include <vector>

#include "platform/core/math.h"

namespace Veldra {

/// The value at `t` of stops spread evenly over [0, 1]. There must be at least one.
template <class T>
T SampleEvenly(const std::vector<T>& stops, float t) {
    const float position = Clamp01(t) * static_cast<float>(stops.size() - 1);
    const auto index = static_cast<size_t>(position);
    return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], position - static_cast<float>(index));
}

}  // namespace Veldra
