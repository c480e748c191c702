/*
 * Takes a consent run from the update, through a form where one is needed, to its completion, and
 * works out when a failed one may be tried again. Each callback carries the number of its run, and
 * Finish moves the number on, so an answer that comes afterwards no longer matches. Time and focus
 * have to be fed in through Tick, SetFocused and SetPaused. The recovery half only keeps state and
 * returns a delay or a step, which the caller has to carry out.
 */
#include "monetization/consent/consent_sequence.h"

#include <algorithm>
#include <array>

#include "platform/services/service_calls.h"

namespace Veldra::Ads::Flow {

ConsentSequence::ConsentSequence(IConsentClient& client, ConsentCallback completed, std::function<double()> clock)
    : client(client), completed(std::move(completed)), clock(std::move(clock)) {}

void ConsentSequence::Run(double now, bool allowForm, std::function<bool()> formStillWanted) {
    if (running) return;
    this->allowForm = allowForm;
    this->formStillWanted = std::move(formStillWanted);
    timedOut = false;
    formDeferred = false;
    lateGeneration = NoGeneration;
    running = true;
    startedAt = now;
    lastNow = now;
    deadline = now + TimeoutSeconds;
    // The first run gets number 1, its end makes that 2, and the next run gets 3, so no two runs
    // share a number.
    const int run = ++generation;
    client.Update(FirstAnswer([this, run](const ConsentError& error) { OnUpdated(run, error); }));
}

void ConsentSequence::OnUpdated(int run, const ConsentError& error) {
    if (!AcceptAnswer(run, error)) return;
    if (error) {
        Finish(run, error);
    } else if (!allowForm && client.FormRequired()) {
        DeferForm(run);
    } else {
        client.LoadRequiredForm(FirstAnswer([this, run](const ConsentError& loadError, const ConsentForm& form) {
            OnFormLoaded(run, loadError, form);
        }));
    }
}

void ConsentSequence::OnFormLoaded(int run, const ConsentError& error, const ConsentForm& form) {
    if (!AcceptAnswer(run, error)) return;
    if (error || !form) {
        Finish(run, error);
    } else if (formStillWanted && !formStillWanted()) {
        DeferForm(run);
    } else {
        BeginForm();
        form([this, run](const ConsentError& dismissal) { Finish(run, dismissal); });
    }
}

bool ConsentSequence::AcceptAnswer(int run, const ConsentError& error) {
    if (run == generation) return true;
    if (run == lateGeneration && !running) LateAnswer(error);
    return false;
}

void ConsentSequence::BeginForm() {
    interrupted = false;
    showingForm = true;
    deadline = (clock ? clock() : lastNow) + FormTimeoutSeconds;
}

void ConsentSequence::DeferForm(int run) {
    formDeferred = true;
    Finish(run, FormDeferredMessage);
}

void ConsentSequence::Tick(double now) {
    lastNow = now;
    if (!running || now < deadline) return;
    if (showingForm) {
        Finish(generation, "UMP form fallback after 120 seconds; using current CanRequestAds");
        return;
    }
    // Both fields must be set before Finish, which moves the generation on and reads timedOut so
    // as not to count this run as initialized.
    timedOut = true;
    lateGeneration = generation;
    Finish(generation, "UMP timed out after 10 seconds; ads wait for a late answer or a retry");
}

void ConsentSequence::Finish(int run, const ConsentError& error) {
    if (!running || run != generation) return;
    interrupted = false;
    showingForm = false;
    running = false;
    ++generation;
    if (!timedOut && client.CanRequestAds()) initialized = true;
    // The run is already closed here, so the callback may start the next one at once.
    completed(error);
}

// An error leaves the run timed out. Otherwise no form is loaded any more: one that is still
// required is reported as deferred, and the completion callback is called a second time for the
// same run.
void ConsentSequence::LateAnswer(const ConsentError& error) {
    lateGeneration = NoGeneration;
    if (error) return;
    timedOut = false;
    const bool adsAllowed = client.CanRequestAds();
    if (adsAllowed) initialized = true;
    formDeferred = !adsAllowed && client.FormRequired();
    completed(formDeferred ? ConsentError(FormDeferredMessage) : std::nullopt);
}

void ConsentSequence::SetFocused(bool value) {
    focused = value;
    RecoverOnReturn(!focused);
}

void ConsentSequence::SetPaused(bool value) {
    paused = value;
    RecoverOnReturn(paused);
}

void ConsentSequence::RecoverOnReturn(bool lostActivity) {
    if (!running || !showingForm) return;
    if (lostActivity) interrupted = true;
    // Regaining the focus is not enough while the application is still paused, so the later of the
    // two events ends the form.
    if (interrupted && focused && !paused) {
        Finish(generation, "UMP form fallback after application return; using current CanRequestAds");
    }
}

// Attempts 0 to 3 give 30, 60, 120 and 300 seconds; attempt 7 is clamped to 3 and gives 300.
int ConsentRecovery::DelaySeconds(int attempt) {
    constexpr std::array RetryDelaysSeconds = {30, 60, 120, 300};
    return RetryDelaysSeconds[std::clamp<int>(attempt, 0, RetryDelaysSeconds.size() - 1)];
}

std::optional<int> ConsentRecovery::Fail() {
    pending = true;
    if (retryScheduled) return std::nullopt;
    retryScheduled = true;
    return DelaySeconds(attempt++);
}

void ConsentRecovery::Succeed(bool adsAllowed) {
    pending = false;
    if (adsAllowed) attempt = 0;
}

ConsentRecovery::Step ConsentRecovery::RetryDue(double now, bool busy, bool adsAllowed) {
    retryScheduled = false;
    if (adsAllowed) pending = false;
    if (!pending) return Step::None;
    // Wait leaves the failure pending with nothing scheduled, so the caller has to arrange the
    // next check. After an attempt at 100, a retry due at 120 has to wait, as 20 is less than 30.
    if (MustWait(now, busy)) return Step::Wait;
    lastAttemptAt = now;
    return Step::Attempt;
}

ConsentRecovery::Step ConsentRecovery::Returned(double now, bool busy, bool adsAllowed) {
    if (MustWait(now, busy)) return Step::None;
    if (adsAllowed) pending = false;
    if (!pending) return Step::None;
    lastAttemptAt = now;
    return Step::Attempt;
}

}  // namespace Veldra::Ads::Flow
