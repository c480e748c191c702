/*
 * Shapes each answer of a provider by its settings, and guards the files that the providers keep.
 * Respond, RespondAtOnce and RespondWithTask all lead to Dispatch, which throws, drops, runs or
 * queues the reply; the queue is served in the Posted phase. Callbacks for another thread are
 * gathered on the main thread, started together in Posted and joined in Input. Names of files that
 * must not be replaced go into a set behind a mutex, which WriteBytes asks before it writes.
 */
#include "platform/services/local/local_host.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace Veldra::Local {

Host::Host() : folder(Engine::Current().Options().dataDirectory / "services") {
    if (const auto text = ReadFile(PathOf("settings.json"))) settings = Settings::Parse(*text);
    Engine::Phase(FramePhase::Input).Add(this, &Host::JoinOtherThread);
    Engine::Phase(FramePhase::Posted).Add(this, &Host::DeliverDueReplies);
    Engine::Phase(FramePhase::Posted).Add(this, &Host::StartOtherThread);
}

void Host::Respond(const ServiceOptions& service, const std::string& call, Reply reply) {
    Dispatch(service.For(call), call, std::move(reply), false);
}

void Host::RespondAtOnce(const ServiceOptions& service, const std::string& call, Reply reply) {
    Dispatch(service.For(call), call, std::move(reply), true);
}

Task<> Host::RespondWithTask(const ServiceOptions& service, const std::string& call, std::function<void()> work) {
    const Promise<> promise;
    // Dispatch passes `failed` as false for Cancel, so the reply could not tell it from Normal and
    // has to be told here. With Throw, Respond throws before a task is returned, so the caller
    // meets the error at the call itself.
    const bool cancels = service.For(call).answer == Answer::Cancel;
    Respond(service, call, [promise, call, cancels, work = std::move(work)](bool failed) {
        if (cancels) return promise.Cancel();
        if (failed) return promise.Fail(std::make_exception_ptr(ServiceError(call)));
        if (work) work();
        promise.Resolve();
    });
    // The analyzer loses the reply's std::function once `Respond` has taken it, and calls it leaked.
    return promise.GetTask();  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)
}

void Host::Require(const ServiceOptions& service, const std::string& call) const {
    // Only failure matters here: delays, Twice, Never and Cancel have no effect. An absent service
    // gives Error, and so throws.
    const Answer answer = service.For(call).answer;
    if (answer == Answer::Error || answer == Answer::Throw) throw ServiceError(call);
}

void Host::Dispatch(const CallOptions& options, const std::string& call, Reply reply, bool atOnce) {
    if (options.answer == Answer::Throw) throw ServiceError(call);
    if (options.answer == Answer::Never) return;
    // Error calls reply(true) once, Twice calls reply(false) two times, and Normal and Cancel call
    // reply(false) once.
    auto deliver = [reply = std::move(reply), answer = options.answer] {
        reply(answer == Answer::Error);
        if (answer == Answer::Twice) reply(false);
    };
    if (atOnce && options.delaySeconds <= 0) {
        deliver();
    } else {
        // Without a delay the reply is already due when the queue is next served. Asked for at
        // 10.0 with a delay of 1.5, it waits until the time is at least 11.5.
        replies.push_back({Time::Unscaled() + options.delaySeconds, std::move(deliver)});
    }
}

void Host::DeliverDueReplies() {
    const auto isDue = [](const DueReply& waiting) { return waiting.time <= Time::Unscaled(); };
    if (std::ranges::none_of(replies, isDue)) return;
    // A reply may lead to another call, whose own reply waits for the next frame.
    std::vector<DueReply> due;
    // The due replies leave the queue before one runs, because a reply that reaches Dispatch may
    // grow `replies` and invalidate a loop over it. They run in the order of their calls, not of
    // their due times.
    std::ranges::copy_if(replies, std::back_inserter(due), isDue);
    std::erase_if(replies, isDue);
    for (const DueReply& waiting : due) Log::Guarded("A service's answer", waiting.reply);
}

void Host::CallFromOtherThread(std::function<void()> callback) { otherThreadCalls.push_back(std::move(callback)); }

void Host::StartOtherThread() {
    if (otherThreadCalls.empty()) return;
    // The thread owns its batch, and the exchange leaves an empty list behind, so calls added
    // meanwhile never touch what the thread reads.
    otherThread = std::jthread([calls = std::exchange(otherThreadCalls, {})] {
        for (const auto& call : calls) Log::Guarded("A service's callback", call);
    });
}

void Host::JoinOtherThread() {
    if (otherThread.joinable()) otherThread.join();
}

std::optional<std::string> Host::ReadBytes(const std::filesystem::path& file) {
    std::optional<std::string> text = ReadFile(PathOf(file));
    std::error_code error;
    // Only a clear no counts as missing. If the check itself fails, the file is taken to be there
    // and is marked as stuck.
    if (!text && !std::filesystem::exists(PathOf(file), error) && !error) return std::nullopt;
    if (!text) {
        // There, but closed to us: what it holds can be neither read nor written over.
        Log::Error("{} cannot be read; it is left as it is", PathOf(file).string());
        const std::scoped_lock lock(stuckMutex);
        stuck.insert(file);
    }
    return text;
}

Json Host::ReadJson(const std::filesystem::path& file, const std::function<bool(const Json&)>& isGood) {
    const std::optional<std::string> text = ReadBytes(file);
    if (!text) return Json();
    if (std::optional<Json> json = Json::Parse(*text); json && json->IsObject() && (!isGood || isGood(*json)))
        return std::move(*json);
    SetAside(file);
    return Json();
}

bool Host::WriteBytes(const std::filesystem::path& file, std::string_view bytes) const {
    {
        const std::scoped_lock lock(stuckMutex);
        if (stuck.contains(file)) {
            Log::Error("Could not write {}: a damaged file is in the way", PathOf(file).string());
            return false;
        }
    }
    return ReplaceFile(PathOf(file), bytes);
}

void Host::SetAside(const std::filesystem::path& file) {
    // Once moved away, the file leaves its name free for the next write; only a failed move has to
    // block it.
    if (SetAsideDamaged(PathOf(file))) return;
    const std::scoped_lock lock(stuckMutex);
    stuck.insert(file);
}

}  // namespace Veldra::Local
