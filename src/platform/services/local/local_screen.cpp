/*
 * Holds what lies over the game: a queue of dialogs, at most one ad and a banner flag. Changes end
 * in Changed, which holds or frees game time, makes the overlay when it is first needed and tells
 * the listeners. The callbacks for an answered dialog or a closed ad run after their entry is
 * gone, so that they may open the next one.
 */
#include "platform/services/local/local_screen.h"

#include <utility>

#include "platform/localization/localization.h"
#include "platform/scene/references.h"

namespace Veldra::Local {

std::string Text(std::string_view key) { return Localize(Tables::UI, key); }

Screen::Screen() { Engine::Phase(FramePhase::Update).Add(this, &Screen::CountDown); }

void Screen::ShowDialog(Alert alert, std::function<void(bool)> answered) {
    dialogs.push_back({std::move(alert), std::move(answered)});
    Changed();
}

void Screen::AnswerDialog(bool positive) {
    if (dialogs.empty()) return;
    const auto answered = std::move(dialogs.front().answered);
    dialogs.pop_front();
    Changed();
    answered(positive);
}

void Screen::ShowAd(AdFormat format, std::function<void()> watchedOut, std::function<void()> closed) {
    CloseAd();
    ad = {format, std::move(watchedOut), std::move(closed), format == AdFormat::Rewarded ? RewardedSeconds : 0};
    Changed();
}

void Screen::CloseAd() {
    if (!ad) return;
    const auto closed = std::move(ad->closed);
    ad.reset();
    Changed();
    closed();
}

void Screen::SetBannerShown(bool shown) {
    if (std::exchange(bannerShown, shown) != shown) Changed();
}

void Screen::CountDown() {
    // Other ads start at 0 and stop here, so their `watchedOut` never runs. A rewarded one counts
    // down from 5 and runs it once, on reaching 0.
    if (!ad || ad->secondsLeft <= 0) return;
    // One long frame, as after a stay in the background, is not time spent watching.
    ad->secondsLeft = std::max(0.0f, ad->secondsLeft - std::min(Time::UnscaledDelta(), Time::MaxDelta));
    if (ad->secondsLeft <= 0) ad->watchedOut();
    Changed();
}

void Screen::Changed() {
    Time::SetHeld(ad || !dialogs.empty());
    if (!overlay && (Time::IsHeld() || bannerShown)) {
        if (const auto layout = Template<>::Named("Service Overlay")) overlay = &Instantiate(layout);
    }
    OnChanged.Raise();
}

}  // namespace Veldra::Local
