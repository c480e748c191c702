#pragma once

#include <functional>
#include <memory>

#include "platform/core/engine.h"
#include "platform/core/task.h"

namespace Veldra::Ads {

/// Brings the callbacks of outside services onto the main thread. Make it there; then it may be used from any thread,
/// even after its engine has gone.
class AdsMainThread {
public:
    /// Runs `action` at the beginning of a later frame, also when called on the main thread. What it throws is logged.
    void Run(std::function<void()> action) const {
        if (action) context->Post(std::move(action));
    }

    /// A callback for a service to call on any thread. It passes copies of its arguments to `callback` through `Run`.
    template <class F>
    static auto Relay(F callback) {
        return [mainThread = AdsMainThread(), callback = std::move(callback)](auto... answer) {
            mainThread.Run([callback = callback, ... answer = std::move(answer)]() mutable { callback(answer...); });
        };
    }

    /// As above, but the answer is dropped once `owner` is gone.
    template <class F>
    static auto Relay(const Object* owner, F callback) {
        return Relay(WhileAlive(owner, std::move(callback)));
    }

private:
    std::shared_ptr<MainThreadQueue> context = Engine::Current().MainThread();
};

}  // namespace Veldra::Ads
