#pragma once

#include "framework/models/models_holder.h"
#include "monetization/ads/interstitial_policy.h"

namespace Veldra::Models {

/// The interstitials' own timing, which remote values override one by one. Content may leave it at the built-in
/// defaults.
class ShowInterstitialModel : public Component {
public:
    static void Describe(Schema<ShowInterstitialModel>& schema);

    const Ads::InterstitialPolicy::Settings& Settings() const { return settings; }

private:
    Ads::InterstitialPolicy::Settings settings;
};

}  // namespace Veldra::Models
