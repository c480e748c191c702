#pragma once

#include <functional>
#include <string>

namespace Veldra {

/// A question with two buttons, or with one when `negative` is empty. It cannot be dismissed in any other way.
struct Alert {
    std::string title;
    std::string message;
    std::string positive;
    std::string negative;
};

/// What the game asks of the device's own system.
class DeviceService {
public:
    virtual ~DeviceService() = default;

    virtual std::string UniqueIdentifier() const = 0;
    /// May throw. `clicked` comes on another thread.
    virtual void ShowAlert(const Alert& alert, std::function<void(bool positive)> clicked) = 0;
    /// Opens an http or https address in the browser. Anything else is logged and refused.
    virtual bool OpenWebAddress(const std::string& address) = 0;
};

}  // namespace Veldra
