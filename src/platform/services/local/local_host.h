#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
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
    /// The file's bytes; nothing when it is missing, or when it is there but closed to us: such a file is logged once
    /// and left as it is, and nothing is written in its place. May run on any thread.
    std::optional<std::string> ReadBytes(const std::filesystem::path& file);
    /// Whether a file was found that must not be written over: one that was damaged and could not be set aside, or
    /// one that could not be opened.
    bool IsStuck(const std::filesystem::path& file) const;
    /// Null when the file is missing or damaged. A damaged one, which holds no JSON object or one that `isGood`
    /// refuses, is set aside first, so that what it held is never written over.
    Json ReadJson(const std::filesystem::path& file, const std::function<bool(const Json&)>& isGood = {});
    /// Both refuse, with an error in the log, a file that was found damaged and could not be set aside.
    bool WriteJson(const std::filesystem::path& file, const Json& json) const { return WriteBytes(file, json.Dump()); }
    bool WriteBytes(const std::filesystem::path& file, std::string_view bytes) const;
    /// Moves a file that cannot be read, or not wholly, out of the way of the next write. May run on any thread.
    void SetAside(const std::filesystem::path& file);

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
    /// Damaged files that stayed in place, as named to `WriteJson`.
    std::set<std::filesystem::path> stuck;
    mutable std::mutex stuckMutex;
    std::vector<DueReply> replies;
    std::vector<std::function<void()>> otherThreadCalls;
    std::jthread otherThread;
};

}  // namespace Veldra::Local
