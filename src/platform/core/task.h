#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

namespace Veldra {

/// The way onto the main thread from any other. It may outlive its engine; what is posted then is dropped.
class MainThreadQueue {
public:
    /// Runs `callback` on the main thread at the beginning of the next frame. What it throws is logged.
    void Post(std::function<void()> callback);

private:
    friend class Engine;

    void Drain();
    void Close();

    std::mutex mutex;
    std::vector<std::function<void()>> waiting;
    bool closed = false;
};

template <class T>
class Promise;

/// What waiting for a task that was called off throws.
class TaskCanceled : public std::runtime_error {
public:
    TaskCanceled() : std::runtime_error("the task was cancelled") {}
};

/// A result that comes later, perhaps from another thread. A routine waits for it on the main thread:
/// `T value = co_await task;` (which rethrows a failure), or `if (co_await Within(6, task))` with a time limit.
/// A `Task<>` carries no value.
template <class T = std::monostate>
class Task {
public:
    bool IsDone() const { return state->done; }
    /// Failed for a reason of its own; a cancelled task has not failed.
    bool HasFailed() const { return IsDone() && state->failure && !state->canceled; }
    /// Called off by its answering end: it is done, with neither a value nor a failure of its own.
    bool IsCanceled() const { return IsDone() && state->canceled; }

    /// The value of a task that is done; rethrows its failure, and throws `TaskCanceled` for one called off.
    T& Result() const {
        if (!IsDone()) throw std::logic_error("the task is not done yet");
        if (state->failure) std::rethrow_exception(state->failure);
        std::optional<T>& value = state->value;
        if (!value) throw std::logic_error("the task finished without a value");
        return *value;
    }

    /// Blocks the thread until the task is done.
    void Wait() const { state->done.wait(false); }

private:
    friend Promise<T>;

    struct State {
        std::atomic<bool> answered = false;
        std::atomic<bool> done = false;
        std::optional<T> value;
        std::exception_ptr failure;
        bool canceled = false;
    };

    Task() = default;

    std::shared_ptr<State> state = std::make_shared<State>();
};

/// The answering end of a task. Copies answer the same task, from any thread; only the first answer counts.
template <class T = std::monostate>
class Promise {
public:
    Task<T> GetTask() const { return task; }

    void Resolve(T value = {}) const {
        if (task.state->answered.exchange(true)) return;
        task.state->value = std::move(value);
        Publish();
    }

    void Fail(std::exception_ptr failure) const {
        if (task.state->answered.exchange(true)) return;
        task.state->failure = std::move(failure);
        Publish();
    }

    void Cancel() const {
        if (task.state->answered.exchange(true)) return;
        task.state->canceled = true;
        task.state->failure = std::make_exception_ptr(TaskCanceled());
        Publish();
    }

private:
    void Publish() const {
        task.state->done = true;
        task.state->done.notify_all();
    }

    Task<T> task;
};

namespace Detail {
void QueueBackgroundWork(std::function<void()> work);
}

/// Runs `work` on a worker thread, where it must touch no `Object`. The engine finishes all such work before it stops.
template <class Work>
auto RunInBackground(Work work) {
    constexpr bool returnsNothing = std::is_void_v<std::invoke_result_t<Work&>>;
    Promise<std::conditional_t<returnsNothing, std::monostate, std::invoke_result_t<Work&>>> promise;
    Detail::QueueBackgroundWork([promise, work = std::move(work)]() mutable {
        try {
            if constexpr (returnsNothing) {
                work();
                promise.Resolve();
            } else {
                promise.Resolve(work());
            }
        } catch (...) {
            promise.Fail(std::current_exception());
        }
    });
    return promise.GetTask();
}

}  // namespace Veldra
