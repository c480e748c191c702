#pragma once

#include <string>

#include "platform/services/ads_service.h"

namespace Veldra::Ads {

/// Has every paid impression of `ad` reported to both analytics services.
void TrackRevenue(Ad& ad, AdFormat format, const std::string& unitId);

}  // namespace Veldra::Ads
