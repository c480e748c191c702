/*
 * Plays the consent service with a dialog on the local screen and one kept answer. The status is
 * not stored but worked out on each request from the settings, the kept answer and whether an
 * update has succeeded. The form reached through `LoadForm` and the privacy options form are the
 * same dialog, so a later answer replaces the earlier one.
 */
#include "platform/services/consent_service.h"
#include "platform/services/local/local_host.h"
#include "platform/services/local/local_providers.h"
#include "platform/services/local/local_screen.h"

namespace Veldra::Local {
namespace {

constexpr const char* AnswerFile = "consent.json";

/// Asks once whether ads may be shown, and keeps the answer.
class LocalConsent : public ConsentService {
public:
    explicit LocalConsent(Host& host) : host(host), options(host.settings.consent) {
        const Json kept = host.ReadJson(AnswerFile, [](const Json& json) { return json["adsAllowed"].IsBool(); });
        // Without a usable file `adsAllowed` stays empty, which means not asked yet and differs
        // from a refusal.
        if (kept["adsAllowed"].IsBool()) adsAllowed = kept["adsAllowed"].AsBool();
    }

    void Update(ConsentCallback done) override {
        host.Respond(options, "update", [this, done](bool failed) {
            // One success is enough: a later failed update does not take it back.
            updated = updated || !failed;
            Report(done, failed);
        });
    }

    void LoadForm(ConsentFormCallback done) override {
        host.Respond(options, "loadForm", [this, done](bool failed) {
            const ConsentForm form = [this](ConsentCallback dismissed) { ShowForm(std::move(dismissed)); };
            host.CallFromOtherThread([done, form, failed] { done(ErrorIf(failed), failed ? nullptr : form); });
        });
    }

    void ShowPrivacyOptionsForm(ConsentCallback dismissed) override { ShowForm(std::move(dismissed)); }

    ConsentStatus Status() const override {
        if (options.For("status").answer == Answer::Throw) throw ServiceError("status");
        if (!options.available) return ConsentStatus::Unknown;
        // Tests whether there is an answer, not what it is, so a refusal is `Obtained` too. It
        // precedes the check of `updated`, so an answer from an earlier run counts before any
        // update.
        if (adsAllowed) return ConsentStatus::Obtained;
        if (!updated) return ConsentStatus::Unknown;
        return options.required ? ConsentStatus::Required : ConsentStatus::NotRequired;
    }

    bool CanRequestAds() const override {
        const ConsentStatus status = Status();
        // After a refusal the status is `Obtained` but the result is false. `Unknown` and
        // `Required` also give false.
        return status == ConsentStatus::Obtained ? adsAllowed.value_or(false) : status == ConsentStatus::NotRequired;
    }

    bool PrivacyOptionsRequired() const override {
        const ConsentStatus status = Status();
        return status == ConsentStatus::Required || status == ConsentStatus::Obtained;
    }

private:
    static ConsentError ErrorIf(bool failed) {
        return failed ? ConsentError("the consent service cannot be reached") : std::nullopt;
    }

    void Report(const ConsentCallback& done, bool failed) {
        host.CallFromOtherThread([done, failed] { done(ErrorIf(failed)); });
    }

    void ShowForm(ConsentCallback dismissed) {
        const Alert form{Text("Key_Consent_Title"), Text("Key_Consent_Message"), Text("Key_Consent_Allow"),
                         Text("Key_Consent_Decline")};
        Engine::Get<Screen>().ShowDialog(form, [this, dismissed = std::move(dismissed)](bool allowed) {
            // Stored before the dismissal is reported, so the game's callback sees the new answer;
            // it stands even if "dismissForm" fails.
            adsAllowed = allowed;
            KeepConsentAnswer(host, allowed);
            host.RespondAtOnce(options, "dismissForm", [this, dismissed](bool failed) { Report(dismissed, failed); });
        });
    }

    Host& host;
    const ConsentOptions& options;
    bool updated = false;
    /// Empty until the player has answered.
    std::optional<bool> adsAllowed;
};

}  // namespace

// Changes just the file. A `LocalConsent` that already exists keeps its own answer, having read
// the file in its constructor.
void KeepConsentAnswer(const Host& host, bool adsAllowed) {
    host.WriteJson(AnswerFile, Json::MakeObject({{"adsAllowed", adsAllowed}}));
}

std::unique_ptr<ConsentService> MakeConsent(Host& host) { return std::make_unique<LocalConsent>(host); }

}  // namespace Veldra::Local
