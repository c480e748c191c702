#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Veldra {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// What went wrong; nothing on success.
using ConsentError = std::optional<std::string>;
using ConsentCallback = std::function<void(const ConsentError&)>;
/// A loaded form: calling it shows the form, and `dismissed` follows when the player is done with it.
using ConsentForm = std::function<void(ConsentCallback dismissed)>;
using ConsentFormCallback = std::function<void(const ConsentError&, ConsentForm)>;

/// Gathers and keeps the player's consent to ads. Any call may throw, and any callback may come on another thread,
/// late, twice or never.
class ConsentService {
public:
    virtual ~ConsentService() = default;

    /// Finds out whether the player has to be asked.
    virtual void Update(ConsentCallback done) = 0;
    virtual void LoadForm(ConsentFormCallback done) = 0;
    /// Lets the player change an earlier answer.
    virtual void ShowPrivacyOptionsForm(ConsentCallback dismissed) = 0;

    virtual ConsentStatus Status() const = 0;
    virtual bool CanRequestAds() const = 0;
    virtual bool PrivacyOptionsRequired() const = 0;
};

}  // namespace Veldra
