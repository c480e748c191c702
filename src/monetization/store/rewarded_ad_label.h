#pragma once

#include <string>
#include <string_view>

/// The caption of rewarded-video buttons.
namespace Veldra::Views::RewardedAdLabel {

std::string_view WatchAd(std::string_view localeCode);
/// In the selected language, followed by the amount when it is above 0.
std::string Get(int amount = 0);

}  // namespace Veldra::Views::RewardedAdLabel
