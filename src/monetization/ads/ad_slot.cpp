/*
 * Keeps one ad of a format loaded. Load sends a request and starts a watchdog beside it; the
 * answer comes back through the main thread to OnAnswer, which accepts the ad or backs off and
 * tries again. Each request has a ticket number, by which late answers are told from the awaited
 * one.
 */
#include "monetization/ads/ad_slot.h"

#include <algorithm>

#include "monetization/ads/ad_revenue.h"
#include "monetization/ads/ads_main_thread.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/services/services.h"

namespace Veldra::Ads {
namespace {

constexpr double LoadWatchdogSeconds = 90;
constexpr double RetryAfterTimeoutSeconds = 5;
/// The back-off is 2 to the power of the failures in a row, kept between these.
constexpr int LowestBackOffPower = 2, HighestBackOffPower = 7;

}  // namespace

AdSlot::AdSlot(AdFormat format, std::string unitId, Callback<bool()> ready)
    : format(format), unitId(std::move(unitId)), ready(std::move(ready)) {}

void AdSlot::LoadAfter(double seconds) { RunRoutine(this, Load(seconds)); }

void AdSlot::Empty() {
    // The slot is emptied before Destroy runs, so anything that call sets off finds no ad here.
    if (ad) std::exchange(ad, nullptr)->Destroy();
}

Routine AdSlot::Load(double delay) {
    co_await RealSeconds(delay);
    // Tested after the delay, since another load may have started or finished during it.
    if (!ready() || loading || ad || IsBlank(unitId)) co_return;

    const int request = ++ticket;
    loading = true;
    Log::Info("[ADS-GMA] {} request", format);
    RunRoutine(this, WatchLoad(request));
    const auto answered = [slot = Ref(this), request](const LoadedAd& answer, const std::optional<std::string>& error) {
        AdsMainThread::Run([slot, request, answer, error] {
            if (slot) {
                slot->OnAnswer(request, answer, error);
            } else if (answer) {
                // With the slot gone nobody would take the ad, so it is destroyed here.
                answer->Destroy();
            }
        });
    };
    try {
        Services().ads->Load(format, unitId, answered);
    } catch (const std::exception& exception) {
        // A throw counts as a failed answer and goes through the same back-off.
        OnAnswer(request, nullptr, exception.what());
    }
}

Routine AdSlot::WatchLoad(int request) {
    co_await RealSeconds(LoadWatchdogSeconds);
    if (!loading || request != ticket) co_return;
    // Makes the request outdated: an ad that still arrives for it is destroyed in OnAnswer.
    ++ticket;
    loading = false;
    Log::Warning("[ADS-GMA] {} load timed out; retrying", format);
    LoadAfter(RetryAfterTimeoutSeconds);
}

void AdSlot::OnAnswer(int request, const LoadedAd& answer, const std::optional<std::string>& error) {
    // The ticket is compared first, so an outdated answer leaves the loading flag of a newer
    // request alone.
    const bool awaited = request == ticket && std::exchange(loading, false);
    if (awaited && answer && !error) return Accept(answer);
    // Spares the ad in use if the same one is delivered twice.
    if (answer && answer != ad) answer->Destroy();
    if (awaited) BackOff(error.value_or(""));
}

void AdSlot::Accept(const LoadedAd& loaded) {
    ad = loaded;
    failedInARow = 0;
    Log::Info("[ADS-GMA] {} loaded", format);
    TrackRevenue(ad, format, unitId);
    // Weak, because the ad holds these callbacks and would otherwise keep itself alive.
    const std::weak_ptr<FullScreenAd> sender = ad;
    ad->onClosed = [slot = Ref(this), sender] {
        AdsMainThread::Run([slot, sender] {
            if (slot && slot->Holds(sender)) slot->OnClosed.Raise();
        });
    };
    ad->onFailed = [slot = Ref(this), sender](const std::string& error) {
        AdsMainThread::Run([slot, sender, error] {
            if (!slot || !slot->Holds(sender)) return;
            Log::Warning("[ADS-GMA] {} show failed: {}", slot->format, error);
            slot->OnShowFailed.Raise();
        });
    };
    OnLoaded.Raise();
}

void AdSlot::BackOff(const std::string& error) {
    ++failedInARow;
    ++failedTotal;
    Log::Warning("[ADS-GMA] {} load failed: {}", format, error);
    // The first two failures wait 4 s, the third 8 s, and from the seventh on it stays at 128 s.
    LoadAfter(1 << std::clamp(failedInARow, LowestBackOffPower, HighestBackOffPower));
}

}  // namespace Veldra::Ads
