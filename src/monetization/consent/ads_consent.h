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
    /// Forgets every run and answer, before a launch's first scene.
    static void ResetStatics();
    /// Whether `sequence` is the run in charge; it may be one that has been replaced.
    static bool IsCurrent(const Flow::ConsentSequence* sequence);
    /// Lets the current run see the time, so that one whose time is up ends.
    static void Tick(const Flow::ConsentSequence* sequence);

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

    /// The application gained or lost the focus: a form may have been left behind, and a failed run may be due again.
    void FocusChanged(bool focused);
    /// The application went to the background or came back.
    void PauseChanged(bool paused);

private:
    class UmpClient;

    void Request(bool allowForm, std::function<bool()> formStillWanted = {});
    void RequestForPlayer();
    bool PlayerStillWaiting() const { return PlayerWaiting == Delegate<bool()>() || PlayerWaiting(); }
    void Complete(const ConsentError& error);

    void ScheduleRetry(std::string_view reason);
    void RunStep(Flow::ConsentRecovery::Step step, std::string_view reason);
    void Returned();

    std::unique_ptr<UmpClient> client;
    std::unique_ptr<Flow::ConsentSequence> sequence;
    /// The main thread's queue, as the first run found it.
    std::shared_ptr<MainThreadQueue> main;
    Flow::ConsentRecovery recovery;
    RoutineHandle watch;
    ConsentError lastError;
    bool resolved = false;
    bool isBusy = false;
    bool userDemandWaiting = false;
};

}  // namespace Veldra::Ads
