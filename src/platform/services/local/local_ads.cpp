/*
 * Stands in for an ad network without using one: loading hands out test ads, and showing them
 * draws on the local `Screen`. The name passed with a request, such as "show" or "reward", selects
 * the entry in the ads settings that decides whether it fails. Callbacks to the game go through
 * `CallFromOtherThread`, so the game meets the threading that the interface warns of. Unit ids are
 * ignored.
 */
#include "platform/services/ads_service.h"
#include "platform/services/local/local_host.h"
#include "platform/services/local/local_providers.h"
#include "platform/services/local/local_screen.h"

namespace Veldra::Local {
namespace {

const AdResponseInfo TestAdSource{"Test ads", "LocalAds"};

/// A test ad earns nothing, but is reported like any other.
void ReportImpression(Host& host, const Ad& ad) {
    // The callback is copied, so the report depends neither on the ad's life nor on later changes
    // to `onPaid`.
    if (ad.onPaid) host.CallFromOtherThread([paid = ad.onPaid] { paid({0, "USD"}); });
}

// It has to be owned by a `shared_ptr` before `Show`, since pending answers and the screen's
// callbacks keep it alive through `shared_from_this`.
class TestAd : public FullScreenAd, public std::enable_shared_from_this<TestAd> {
public:
    TestAd(Host& host, AdFormat format) : host(host), format(format) {}

    AdResponseInfo ResponseInfo() const override { return TestAdSource; }
    bool CanShowAd() const override { return !used; }

    void Show(std::function<void()> rewarded) override {
        // Set before the answer comes, so `CanShowAd` is false while the request is pending, and
        // stays so if showing fails.
        used = true;
        host.Respond(host.settings.ads, "show", [self = shared_from_this(), rewarded](bool failed) {
            if (failed) return self->Notify([report = self->onFailed] { report("the test ad cannot be shown"); });
            self->Present(rewarded);
        });
    }

    void Destroy() override {
        used = true;
        destroyed = true;
        if (onScreen) Engine::Get<Screen>().CloseAd();
    }

private:
    void Present(const std::function<void()>& rewarded) {
        // `Destroy` may have come between `Show` and its answer; the ad must not appear then.
        if (destroyed || onScreen) return;
        onScreen = true;
        const auto self = shared_from_this();
        const auto watchedOut = [self, rewarded] { self->Report("reward", rewarded); };
        const auto closed = [self] {
            // Cleared before the report, so that a `Destroy` made in response to the closing
            // leaves the screen alone.
            self->onScreen = false;
            self->Report("close", self->onClosed);
        };
        Engine::Get<Screen>().ShowAd(format, watchedOut, closed);
        ReportImpression(host, *this);
    }

    // Reward and closing have settings of their own. If "reward" fails and "close" does not, the
    // game hears just of the closing.
    void Report(const std::string& call, const std::function<void()>& callback) {
        host.RespondAtOnce(host.settings.ads, call, [self = shared_from_this(), callback](bool failed) {
            if (!failed) self->Notify(callback);
        });
    }

    void Notify(const std::function<void()>& callback) {
        if (callback && !destroyed) host.CallFromOtherThread(callback);
    }

    Host& host;
    AdFormat format;
    bool used = false;
    bool onScreen = false;
    bool destroyed = false;
};

// Loading and showing may come in either order. `Show` before the load sets `wanted` but displays
// nothing; the load then sets `loaded`, and `Refresh` brings the banner up.
class TestBanner : public BannerAd, public std::enable_shared_from_this<TestBanner> {
public:
    explicit TestBanner(Host& host) : host(host) {}

    /// As with a real network, nobody has filled the banner before it has loaded.
    AdResponseInfo ResponseInfo() const override { return loaded ? TestAdSource : AdResponseInfo{}; }

    void LoadAd() override {
        host.Respond(host.settings.ads, "loadBanner", [self = shared_from_this()](bool failed) {
            if (failed) return;
            self->loaded = true;
            self->Refresh();
            ReportImpression(self->host, *self);
        });
    }

    void Show() override { SetWanted(true); }
    void Hide() override { SetWanted(false); }
    void Destroy() override { Hide(); }

private:
    void SetWanted(bool value) {
        wanted = value;
        Refresh();
    }

    void Refresh() const { Engine::Get<Screen>().SetBannerShown(loaded && wanted); }

    Host& host;
    bool loaded = false;
    bool wanted = false;
};

class LocalAds : public AdsService {
public:
    explicit LocalAds(Host& host) : host(host) {}

    void Initialize(std::function<void(bool)> done) override {
        // Captures the host instead of `this`, so the answer does not need the service itself.
        host.Respond(host.settings.ads, "initialize", [&host = host, done](bool failed) {
            host.CallFromOtherThread([done, failed] { done(!failed); });
        });
    }

    void Load(AdFormat format, const std::string&, LoadCallback done) override {
        const char* call = format == AdFormat::Rewarded ? "loadRewarded" : "loadInterstitial";
        host.Respond(host.settings.ads, call, [&host = host, format, done](bool failed) {
            // The callback gets either an error with a null ad, or an ad without an error.
            if (failed) return host.CallFromOtherThread([done] { done(nullptr, "no fill"); });
            host.CallFromOtherThread([done, ad = std::make_shared<TestAd>(host, format)] { done(ad, std::nullopt); });
        });
    }

    std::shared_ptr<BannerAd> CreateBanner(const std::string&) override { return std::make_shared<TestBanner>(host); }

private:
    Host& host;
};

}  // namespace

std::unique_ptr<AdsService> MakeAds(Host& host) { return std::make_unique<LocalAds>(host); }

}  // namespace Veldra::Local
