#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Veldra {

enum class AdFormat { Interstitial, Rewarded, Banner };

/// What one impression earned.
struct AdValue {
    int64_t micros = 0;
    std::string currencyCode;
};

/// Who filled an ad. A field is empty when the service does not say.
struct AdResponseInfo {
    std::string adSourceName;
    std::string adapterClassName;
};

/// An ad of any format. Its callbacks may come on any thread.
class Ad {
public:
    virtual ~Ad() = default;

    virtual AdResponseInfo ResponseInfo() const = 0;
    /// Takes the ad off the screen for good.
    virtual void Destroy() = 0;

    std::function<void(const AdValue&)> onPaid;
};

/// An interstitial or a rewarded video. It can be shown once.
class FullScreenAd : public Ad {
public:
    virtual bool CanShowAd() const = 0;
    /// `rewarded` is called when a rewarded video has been watched out.
    virtual void Show(std::function<void()> rewarded) = 0;

    std::function<void()> onClosed;
    std::function<void(const std::string& error)> onFailed;
};

/// A strip at the bottom of the screen.
class BannerAd : public Ad {
public:
    virtual void LoadAd() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// An ad network. Any call may throw, and any callback may come on another thread, late, twice or never.
class AdsService {
public:
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<std::string> error)>;

    virtual ~AdsService() = default;

    virtual void Initialize(std::function<void(bool hasStatus)> done) = 0;
    virtual void Load(AdFormat format, const std::string& unitId, LoadCallback done) = 0;
    virtual std::shared_ptr<BannerAd> CreateBanner(const std::string& unitId) = 0;
};

}  // namespace Veldra
