#include "monetization/ads/ad_revenue.h"

#include "monetization/ads/ads_main_thread.h"
#include "monetization/analytics/analytics.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/services/services.h"

namespace Veldra::Ads {
namespace {

constexpr double MicrosPerUnit = 1'000'000;

/// Read at each impression: a banner is filled anew as it refreshes, and has no source before its first load.
AdResponseInfo SourceOf(const std::shared_ptr<Ad>& ad, AdFormat format) {
    AdResponseInfo source{"AdMob", "unknown"};
    if (!ad) return source;
    Log::Guarded("Reading an ad's source", [&] {
        const AdResponseInfo info = ad->ResponseInfo();
        if (format != AdFormat::Banner && !info.adSourceName.empty()) source.adSourceName = info.adSourceName;
        if (!info.adapterClassName.empty()) source.adapterClassName = info.adapterClassName;
    });
    return source;
}

}  // namespace

void TrackRevenue(const std::shared_ptr<Ad>& ad, AdFormat format, const std::string& unitId) {
    // The ad holds this callback, so it is held weakly here.
    ad->onPaid = [paidBy = std::weak_ptr(ad), format, unitId](const AdValue& value) {
        AdsMainThread::Run([paidBy, format, unitId, value] {
            if (value.micros < 0) return;
            const AdResponseInfo source = SourceOf(paidBy.lock(), format);
            const double revenue = static_cast<double>(value.micros) / MicrosPerUnit;
            OrvaneFirebaseAnalytics::Instance().AdPaid(source.adapterClassName, ToLower(NameOf(format)), unitId,
                                                       revenue, value.currencyCode);
            Services().metrics->AdEvent(format, source.adSourceName, unitId, revenue);
        });
    };
}

}  // namespace Veldra::Ads
