#pragma once

#include <memory>
#include <string>

#include "platform/services/ads_service.h"

namespace Veldra::Ads {

/// Has every paid impression of `ad` reported to both analytics services, with the source that filled that impression.
void TrackRevenue(const std::shared_ptr<Ad>& ad, AdFormat format, const std::string& unitId);

}  // namespace Veldra::Ads
