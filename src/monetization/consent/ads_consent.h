#pragma once

#include <functional>
#include <memory>
#include <string>

#include "monetization/consent/consent_sequence.h"
#include "platform/core/engine.h"
#include "platform/core/routine.h"

namespace Veldra::Ads {

/// The only place where the game asks about the player's consent to ads.
class AdsConsent : public System {
public:
    static AdsConsent& Instance() { return Engine::Get<AdsConsent>(); }

    AdsConsent();
    ~AdsConsent() override;

    /// Starts the first run, which may show the form. Later calls do nothing.
    void Begin();
    /// The player wants an ad: tries again, with the form if one is needed.
    void RequestOnUserDemand();
    /// Shows the form that changes an earlier answer. Where there is none, `done` is called at once.
    void ShowPrivacyOptions(ConsentCallback done = {});

    /// The first run has completed, whatever came of it.
    bool Resolved() const { return resolved; }
    bool IsBusy() const { return isBusy; }
    bool TimedOut() const { return sequence && sequence->TimedOut(); }
    bool CanRequestAds() const;
    /// Only the player's answer stands between the game and its ads.
    bool ConsentNeedsPlayer() const;
    /// The player has said no to ads.
    bool Declined() const;
    bool PrivacyOptionsRequired() const;
    /// The error of the last run or privacy form, for the log.
    std::string LastError() const { return lastError.value_or("none"); }

    /// A run started or completed, or the player changed their answer.
    Event<> Changed;
    /// Whether a tap on a video button still waits. Counts as true while nothing was ever bound, and as false once
    /// what was bound has gone, since no tap can wait then.
    Delegate<bool()> PlayerWaiting;

private:
    class UmpClient;

    void Request(bool allowForm, std::function<bool()> formStillWanted = {});
    void RequestForPlayer();
    bool PlayerStillWaiting() const { return PlayerWaiting == Delegate<bool()>() || PlayerWaiting(); }
    Routine Watch();
    void Complete(const ConsentError& error);

    void ScheduleRetry(std::string_view reason);
    Routine RetryAfter(int seconds);
    void RunStep(Flow::ConsentRecovery::Step step, std::string_view reason);

    void FocusChanged(bool focused);
    void PauseChanged(bool paused);
    void Returned();

    std::unique_ptr<UmpClient> client;
    std::unique_ptr<Flow::ConsentSequence> sequence;
    Flow::ConsentRecovery recovery;
    RoutineHandle watch;
    ConsentError lastError;
    bool resolved = false;
    bool isBusy = false;
    bool userDemandWaiting = false;
};

}  // namespace Veldra::Ads
