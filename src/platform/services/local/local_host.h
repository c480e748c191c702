#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/task.h"
#include "platform/services/local/local_settings.h"

namespace Veldra::Local {

/// What a local provider throws, or fails a task with.
class ServiceError : public std::runtime_error {
public:
    explicit ServiceError(const std::string& call) : runtime_error("the service failed at " + call) {}
};

/// What the local providers share: their settings, their folder, and the timing and threads of their answers.
class Host : public System {
public:
    /// Works out an answer on the main thread; `failed` asks for an error.
    using Reply = std::function<void(bool failed)>;

    Host();

    /// Runs `reply` in a later frame: once, twice, late or never, as the settings say for this call. May throw instead.
    void Respond(const ServiceOptions& service, const std::string& call, Reply reply);
    /// As `Respond`, but an answer that the settings do not delay comes within the call.
    void RespondAtOnce(const ServiceOptions& service, const std::string& call, Reply reply);
    /// A task that runs `work` and ends, or fails, when `Respond` would reply.
    Task<> RespondWithTask(const ServiceOptions& service, const std::string& call, std::function<void()> work = {});
    /// For a call without an answer: throws when the settings make it fail.
    void Require(const ServiceOptions& service, const std::string& call) const;

    /// Runs `callback` on another thread during this frame or the next. What it posts to the main thread always
    /// arrives one frame after that, so that a run can be repeated exactly.
    void CallFromOtherThread(std::function<void()> callback);

    std::filesystem::path PathOf(const std::filesystem::path& file) const { return folder / file; }
    /// Null when the file is missing or damaged.
    Json ReadJson(const std::filesystem::path& file) const;
    bool WriteJson(const std::filesystem::path& file, const Json& json) const;

    /// Read at start. A change applies from the next call on.
    Settings settings;

private:
    struct DueReply {
        double time = 0;
        std::function<void()> reply;
    };

    void Dispatch(const CallOptions& options, const std::string& call, Reply reply, bool atOnce);
    void DeliverDueReplies();
    void StartOtherThread();
    void JoinOtherThread();

    std::filesystem::path folder;
    std::vector<DueReply> replies;
    std::vector<std::function<void()>> otherThreadCalls;
    std::jthread otherThread;
};

}  // namespace Veldra::Local
