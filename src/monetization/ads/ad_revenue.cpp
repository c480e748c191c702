#include "monetization/ads/ad_revenue.h"

#include "monetization/ads/ads_main_thread.h"
#include "monetization/analytics/analytics.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/services/services.h"

namespace Veldra::Ads {
namespace {

constexpr double MicrosPerUnit = 1'000'000;

AdResponseInfo SourceOf(const Ad& ad, AdFormat format) {
    AdResponseInfo source{"AdMob", "unknown"};
    Log::Guarded("Reading an ad's source", [&] {
        const AdResponseInfo info = ad.ResponseInfo();
        if (format != AdFormat::Banner && !info.adSourceName.empty()) source.adSourceName = info.adSourceName;
        if (!info.adapterClassName.empty()) source.adapterClassName = info.adapterClassName;
    });
    return source;
}

}  // namespace

void TrackRevenue(Ad& ad, AdFormat format, const std::string& unitId) {
    ad.onPaid = AdsMainThread::Relay([source = SourceOf(ad, format), format, unitId](const AdValue& value) {
        if (value.micros < 0) return;
        const double revenue = static_cast<double>(value.micros) / MicrosPerUnit;
        OrvaneFirebaseAnalytics::Instance().AdPaid(source.adapterClassName, ToLower(NameOf(format)), unitId, revenue,
                                                   value.currencyCode);
        Services().metrics->AdEvent(format, source.adSourceName, unitId, revenue);
    });
}

}  // namespace Veldra::Ads
