#pragma once

#include <functional>
#include <limits>
#include <optional>

#include "platform/services/consent_service.h"

namespace Veldra::Ads::Flow {

/// What a consent run needs of the consent service. It never throws and answers on the main thread.
class IConsentClient {
public:
    virtual ~IConsentClient() = default;

    virtual void Update(ConsentCallback done) = 0;
    /// Answers with neither an error nor a form when no form is required.
    virtual void LoadRequiredForm(ConsentFormCallback done) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual bool FormRequired() const = 0;
};

/// One consent run after another: update, form, completion. Every run has its own generation, which makes late and
/// repeated answers harmless.
class ConsentSequence {
public:
    static constexpr double TimeoutSeconds = 10;
    static constexpr double FormTimeoutSeconds = 120;
    static constexpr const char* FormDeferredMessage = "UMP consent form deferred until the player asks for an ad";

    /// Without a clock the sequence goes by the last time it was given.
    ConsentSequence(IConsentClient& client, ConsentCallback completed, std::function<double()> clock = {});

    void Run(double now, bool allowForm, std::function<bool()> formStillWanted = {});
    /// Ends a run whose time is up.
    void Tick(double now);
    void SetFocused(bool value);
    void SetPaused(bool value);

    bool IsRunning() const { return running; }
    bool TimedOut() const { return timedOut; }
    bool FormDeferred() const { return formDeferred; }
    /// Ads have been allowed at least once.
    bool InitializationStarted() const { return initialized; }
    double StartedAt() const { return startedAt; }

private:
    static constexpr int NoGeneration = -1;

    void OnUpdated(int run, const ConsentError& error);
    void OnFormLoaded(int run, const ConsentError& error, const ConsentForm& form);
    /// Whether the run is still going on. An answer for one that timed out is used as a late answer instead.
    bool AcceptAnswer(int run, const ConsentError& error);
    void BeginForm();
    void DeferForm(int run);
    void Finish(int run, const ConsentError& error);
    void LateAnswer(const ConsentError& error);
    void RecoverOnReturn(bool lostActivity);

    IConsentClient& client;
    ConsentCallback completed;
    std::function<double()> clock;

    bool allowForm = false;
    std::function<bool()> formStillWanted;

    bool running = false;
    bool initialized = false;
    bool showingForm = false;
    bool interrupted = false;
    bool timedOut = false;
    bool formDeferred = false;
    bool focused = true;
    bool paused = false;
    int generation = 0;
    int lateGeneration = NoGeneration;
    double startedAt = 0;
    double deadline = 0;
    double lastNow = 0;
};

/// When to try again in the background after a consent run failed or timed out.
class ConsentRecovery {
public:
    enum class Step { None, Wait, Attempt };

    static constexpr double ReturnGapSeconds = 30;
    static int DelaySeconds(int attempt);

    /// The seconds until the next retry; nothing when one is already scheduled.
    std::optional<int> Fail();
    /// Ends the retries. The delays start over only when ads came to be allowed.
    void Succeed(bool adsAllowed);
    Step RetryDue(double now, bool busy, bool adsAllowed);
    Step Returned(double now, bool busy, bool adsAllowed);

    bool Pending() const { return pending; }
    bool RetryScheduled() const { return retryScheduled; }

private:
    bool MustWait(double now, bool busy) const { return busy || now - lastAttemptAt < ReturnGapSeconds; }

    int attempt = 0;
    double lastAttemptAt = -std::numeric_limits<double>::infinity();
    bool pending = false;
    bool retryScheduled = false;
};

}  // namespace Veldra::Ads::Flow
