/*
 * Runs the consent flow that the ads depend on and repeats it when it fails. Begin creates the
 * sequence and Request starts a run of it; the sequence asks the consent service through UmpClient
 * and reports the end to Complete. Complete settles the shared state and then records success,
 * starts another run for a waiting player or schedules a background retry without a form. The
 * service's answers are passed to the main thread and dropped there if this object is gone, and
 * isBusy keeps runs from overlapping.
 */
#include "monetization/consent/ads_consent.h"

#include "monetization/ads/ads_main_thread.h"
#include "platform/core/log.h"
#include "platform/services/service_calls.h"
#include "platform/services/services.h"

namespace Veldra::Ads {
namespace {

/// Asks the consent service a question to which its failure is a no.
template <class Query>
bool Ask(Query query) {
    try {
        return std::invoke(query, *Services().consent);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

/// The consent service with its exceptions turned into error texts and its answers brought to the main thread.
class AdsConsent::UmpClient : public Flow::IConsentClient {
public:
    explicit UmpClient(AdsConsent& owner) : owner(owner) {}

    void Update(ConsentCallback done) override {
        try {
            Services().consent->Update([consent = Ref(&owner), done](const ConsentError& error) {
                AdsMainThread::Run([consent, done, error] {
                    if (consent) done(error);
                });
            });
        } catch (const std::exception& exception) {
            done("UMP update exception: " + ExceptionTypeName(exception));
        }
    }

    void LoadRequiredForm(ConsentFormCallback done) override {
        if (!FormRequired()) return done(std::nullopt, nullptr);
        Log::Info("[ADS-UMP] Loading consent form");
        const auto loaded = [this, done](const ConsentError& error, const ConsentForm& form) {
            // An answer with neither error nor form gets an error text, so that a null form
            // without an error keeps its one meaning, that none is required.
            if (error || !form) return done(error.value_or("UMP returned no consent form"), nullptr);
            done(std::nullopt, [this, form](const ConsentCallback& dismissed) { Show(form, dismissed); });
        };
        try {
            Services().consent->LoadForm([consent = Ref(&owner), loaded](const ConsentError& error, ConsentForm form) {
                AdsMainThread::Run([consent, loaded, error, form = std::move(form)] {
                    if (consent) loaded(error, form);
                });
            });
        } catch (const std::exception& exception) {
            done("UMP form exception: " + ExceptionTypeName(exception), nullptr);
        }
    }

    bool CanRequestAds() const override { return Ask(&ConsentService::CanRequestAds); }

    bool FormRequired() const override {
        return Ask([](const ConsentService& service) { return service.Status() == ConsentStatus::Required; });
    }

private:
    void Show(const ConsentForm& form, const ConsentCallback& dismissed) {
        Log::Info("[ADS-UMP] Showing consent form");
        const auto closed = [this, dismissed](const ConsentError& error) {
            // The run may have stopped waiting for the form, and the ads must still hear of the answer.
            const bool abandoned = !owner.IsBusy();
            // `abandoned` has to be read before this call, which can end the run through Complete
            // and clear isBusy. Read afterwards, a normal closing would look abandoned and raise
            // Changed once more.
            dismissed(error);
            if (abandoned) owner.Changed.Raise();
        };
        try {
            form([consent = Ref(&owner), closed = FirstAnswer(closed)](const ConsentError& error) {
                AdsMainThread::Run([consent, closed, error]() mutable {
                    if (consent) closed(error);
                });
            });
        } catch (const std::exception& exception) {
            dismissed("UMP form exception: " + ExceptionTypeName(exception));
        }
    }

    // The owner holds this client in its `client` member, so the reference stays valid for the
    // client's whole life.
    AdsConsent& owner;
};

AdsConsent::AdsConsent() : client(std::make_unique<UmpClient>(*this)) {}

AdsConsent::~AdsConsent() = default;

// Puts the object back to where Begin can start anew. The watch stops before the sequence it was
// given is destroyed.
void AdsConsent::ResetStatics() {
    AdsConsent& consent = Instance();
    consent.watch.Stop();
    consent.sequence.reset();
    consent.main.reset();
    consent.resolved = consent.isBusy = consent.userDemandWaiting = false;
    consent.lastError.reset();
    consent.Changed.Clear();
    consent.PlayerWaiting.Unbind();
    consent.recovery = {};
}

// Compares addresses and does not read through the pointer, so a caller may ask about a sequence
// that has since been replaced. Tick relies on this.
bool AdsConsent::IsCurrent(const Flow::ConsentSequence* sequence) {
    return sequence && Instance().sequence.get() == sequence;
}

void AdsConsent::Tick(const Flow::ConsentSequence* sequence) {
    if (IsCurrent(sequence)) Instance().sequence->Tick(Time::Unscaled());
}

void AdsConsent::Begin() {
    if (sequence) return;
    main = Engine::Current().MainThread();
    AdsMainThread::Capture(main);
    const auto completed = [this](const ConsentError& error) { Complete(error); };
    sequence = std::make_unique<Flow::ConsentSequence>(*client, completed, &Time::Unscaled);
    Request(true);
}

void AdsConsent::Request(bool allowForm, std::function<bool()> formStillWanted) {
    if (isBusy || !sequence) return;
    // Set before Changed is raised: listeners then find CanRequestAds answering no, and one that
    // asks for another run is turned away.
    isBusy = true;
    Changed.Raise();
    Log::Info("[ADS-UMP] ConsentInformation.Update{}", allowForm ? "" : " (background retry, no form)");
    sequence->Run(Time::Unscaled(), allowForm, std::move(formStillWanted));
    if (!watch.IsRunning()) watch = AdsMainThread::Watch(*sequence);
}

void AdsConsent::RequestForPlayer() {
    // The sequence gets the question rather than an answer, because the player may stop waiting
    // before the form is ready.
    Request(true, [this] { return PlayerStillWaiting(); });
}

void AdsConsent::RequestOnUserDemand() {
    if (!sequence || CanRequestAds()) return;
    // The current run may be one without a form, so the wish is noted and Complete takes it up.
    if (isBusy) {
        userDemandWaiting = true;
        return;
    }
    Log::Info("[ADS-UMP] retry on player request; last={}", LastError());
    RequestForPlayer();
}

void AdsConsent::Complete(const ConsentError& error) {
    lastError = error;
    // Cleared before the follow-up below, since Request refuses while a run is marked as busy.
    isBusy = false;
    resolved = true;
    const bool canRequest = client->CanRequestAds();
    if (TimedOut()) Log::Warning("[ADS-UMP-TIMEOUT] {}", LastError());
    Log::Info("[ADS-UMP] Resolved; canRequest={}; privacyOptions={}; timedOut={}; error={}", FlagText(canRequest),
              FlagText(PrivacyOptionsRequired()), FlagText(TimedOut()), LastError());

    const bool adsAllowed = canRequest && sequence->InitializationStarted();
    // Suppose a background run without a form ends, consent is still required and the player
    // waits. adsAllowed is false, so a new run that may show the form starts, and this outcome is
    // not handed to recovery. The wish is cleared in either case, so it leads to one further run
    // at most.
    if (std::exchange(userDemandWaiting, false) && PlayerStillWaiting() && (TimedOut() || !adsAllowed)) {
        Log::Info("[ADS-UMP] continuing with the form for the player's request");
        RequestForPlayer();
        return;
    }

    // A run that put its form off counts as settled, whatever its error, and gets no background
    // retry.
    if ((!error && !TimedOut()) || sequence->FormDeferred()) {
        recovery.Succeed(adsAllowed);
    } else {
        ScheduleRetry(TimedOut() ? "timeout" : "error");
    }
    Changed.Raise();
}

bool AdsConsent::CanRequestAds() const {
    // Before the first result, during a run and after a timeout the answer is no, without asking
    // the service.
    if (!resolved || isBusy || TimedOut()) return false;
    try {
        return Services().consent->CanRequestAds();
    } catch (const std::exception& exception) {
        Log::Warning("[ADS-UMP] CanRequestAds failed: {}", ExceptionTypeName(exception));
        return false;
    }
}

bool AdsConsent::ConsentNeedsPlayer() const {
    // A service that cannot answer either question leaves nothing for the player to do.
    return sequence && !isBusy && Ask([](const ConsentService& service) {
               return service.Status() == ConsentStatus::Required && !service.CanRequestAds();
           });
}

bool AdsConsent::Declined() const {
    return Ask([](const ConsentService& service) {
        return service.Status() == ConsentStatus::Obtained && !service.CanRequestAds();
    });
}

bool AdsConsent::PrivacyOptionsRequired() const { return Ask(&ConsentService::PrivacyOptionsRequired); }

void AdsConsent::ShowPrivacyOptions(ConsentCallback done) {
    if (!PrivacyOptionsRequired()) {
        // Nothing to show is reported like a closing without error, so a caller that waits for the
        // answer can go on.
        if (done) done(std::nullopt);
        return;
    }
    auto closed = FirstAnswer([this, done = std::move(done)](const ConsentError& error) {
        lastError = error;
        Changed.Raise();
        if (done) done(error);
    });
    try {
        Services().consent->ShowPrivacyOptionsForm([consent = Ref(this), closed](const ConsentError& error) {
            AdsMainThread::Run([consent, closed, error]() mutable {
                if (consent) closed(error);
            });
        });
    } catch (const std::exception& exception) {
        closed("UMP form exception: " + ExceptionTypeName(exception));
    }
}

void AdsConsent::ScheduleRetry(std::string_view reason) {
    const std::optional<int> delay = recovery.Fail();
    if (!delay) return;
    Log::Info("[ADS-UMP] background retry in {} s ({})", *delay, reason);
    // The busy state and the permission are read when the delay is over, not now, so recovery
    // decides on the state of that moment.
    AdsMainThread::After(*delay,
                         [this] { RunStep(recovery.RetryDue(Time::Unscaled(), isBusy, CanRequestAds()), "retry"); });
}

void AdsConsent::RunStep(Flow::ConsentRecovery::Step step, std::string_view reason) {
    if (step == Flow::ConsentRecovery::Step::Attempt) {
        Log::Info("[ADS-UMP] background attempt ({})", reason);
        Request(false);
    } else if (step == Flow::ConsentRecovery::Step::Wait) {
        // Goes back through recovery for a new delay, which may also end the retries. Steps other
        // than these two do nothing.
        ScheduleRetry(isBusy ? "busy" : "recent attempt");
    }
}

void AdsConsent::FocusChanged(bool focused) {
    if (sequence) sequence->SetFocused(focused);
    if (focused) Returned();
}

void AdsConsent::PauseChanged(bool paused) {
    if (sequence) sequence->SetPaused(paused);
    if (!paused) Returned();
}

// A return can be reported as regained focus, as the end of a pause, or as both, so recovery
// decides at each call whether an attempt is due.
void AdsConsent::Returned() {
    RunStep(recovery.Returned(Time::Unscaled(), isBusy, CanRequestAds()), "return to the game");
}

}  // namespace Veldra::Ads
