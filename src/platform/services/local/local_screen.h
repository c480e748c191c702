#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "platform/core/engine.h"
#include "platform/services/ads_service.h"
#include "platform/services/device_service.h"

namespace Veldra {
class GameObject;
}

namespace Veldra::Local {

/// One of the local providers' own texts, in the player's language.
std::string Text(std::string_view key);

/// What the local providers have put over the game; `ServiceOverlay` draws it. A device stops the game under such
/// screens, so game time is held while a dialog or a full-screen ad is up.
class Screen : public System {
public:
    static constexpr float RewardedSeconds = 5;

    struct ShownAd {
        AdFormat format = AdFormat::Interstitial;
        std::function<void()> watchedOut;
        std::function<void()> closed;
        float secondsLeft = 0;
    };

    Screen();

    /// Dialogs are shown one at a time, in the order they were asked for.
    void ShowDialog(Alert alert, std::function<void(bool positive)> answered);
    const Alert* Dialog() const { return dialogs.empty() ? nullptr : &dialogs.front().alert; }
    void AnswerDialog(bool positive);

    void ShowAd(AdFormat format, std::function<void()> watchedOut, std::function<void()> closed);
    const ShownAd* CurrentAd() const { return ad ? &*ad : nullptr; }
    void CloseAd();

    bool IsBannerShown() const { return bannerShown; }
    void SetBannerShown(bool shown);

    Event<> OnChanged;

private:
    struct WaitingDialog {
        Alert alert;
        std::function<void(bool)> answered;
    };

    void CountDown();
    void Changed();

    std::deque<WaitingDialog> dialogs;
    std::optional<ShownAd> ad;
    bool bannerShown = false;
    Ref<GameObject> overlay;
};

}  // namespace Veldra::Local
