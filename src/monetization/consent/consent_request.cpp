#include "framework/startup/initializable_behaviour.h"
#include "monetization/consent/ads_consent.h"

namespace Veldra {

/// Begins the consent flow at start-up, and reports once its first run has completed.
class UMpConsentRequest : public InitializableBehaviour {
public:
    bool IsConsentRequest() const override { return true; }

protected:
    void Start() override {
        Ads::AdsConsent::Instance().Begin();
        StartRoutine(WaitForConsent());
    }

private:
    static constexpr double CheckSeconds = 0.1;

    Routine WaitForConsent() {
        while (!Ads::AdsConsent::Instance().Resolved()) co_await RealSeconds(CheckSeconds);
        SetIsInitialized(true);
    }
};

VELDRA_TYPE(UMpConsentRequest);

}  // namespace Veldra
