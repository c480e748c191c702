#pragma once

#include <functional>

#include "platform/core/routine.h"

namespace Veldra::Ads::AdPresentationCap {

/// Calls `release` when a full-screen ad is still not `finished` after minutes, so that a close that the service never
/// reports cannot block the game's ads for good.
Routine Watch(std::function<bool()> finished, std::function<bool()> earned, std::function<void()> release);

}  // namespace Veldra::Ads::AdPresentationCap
