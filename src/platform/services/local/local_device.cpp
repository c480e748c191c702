#include <algorithm>
#include <array>
#include <cctype>
#include <csignal>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/services/device_service.h"
#include "platform/services/local/local_host.h"
#include "platform/services/local/local_providers.h"
#include "platform/services/local/local_screen.h"

namespace Veldra::Local {
namespace {

bool IsWebAddress(std::string_view address) {
    const bool printable = std::ranges::all_of(address, [](unsigned char letter) { return std::isgraph(letter); });
    return printable && (address.starts_with("https://") || address.starts_with("http://"));
}

/// The address is one argument of the desktop's opener; no shell ever reads it as a command.
bool LaunchBrowser(std::string address) {
    std::string opener = "xdg-open";
    const std::array<char*, 3> arguments{opener.data(), address.data(), nullptr};
    // The game ignores the signals of a closed pipe and of a file past its size limit; the opener and the browser
    // start with them as usual.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t usual;
    sigemptyset(&usual);
    sigaddset(&usual, SIGPIPE);
    sigaddset(&usual, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &usual);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    const int error = posix_spawnp(&child, opener.c_str(), nullptr, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error) {
        Log::Warning("Cannot start {}: {}", opener, std::strerror(error));
        return false;
    }
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

class LocalDevice : public DeviceService {
public:
    explicit LocalDevice(Host& host) : host(host) {}

    std::string UniqueIdentifier() const override { return host.settings.device.deviceId; }

    void ShowAlert(const Alert& alert, std::function<void(bool)> clicked) override {
        host.Require(host.settings.device, "showAlert");
        Engine::Get<Screen>().ShowDialog(alert, [&host = host, clicked](bool positive) {
            host.CallFromOtherThread([clicked, positive] { clicked(positive); });
        });
    }

    bool OpenWebAddress(const std::string& address) override {
        if (!IsWebAddress(address)) {
            Log::Warning("Not opening \"{}\": only http and https addresses are opened", address);
            return false;
        }
        Log::Info("Opening {}", address);
        return Engine::Current().Options().headless || LaunchBrowser(address);
    }

private:
    Host& host;
};

}  // namespace

std::unique_ptr<DeviceService> MakeDevice(Host& host) { return std::make_unique<LocalDevice>(host); }

}  // namespace Veldra::Local
