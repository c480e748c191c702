/*
 * Carries work between threads. Three workers take background work from one queue, while
 * `MainThreadQueue` gathers callbacks from any thread until `Drain` runs them. Each queue has its
 * own mutex, held only to change the queue and not while work or callbacks run.
 */
#include "platform/core/task.h"

#include <condition_variable>
#include <deque>
#include <thread>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace Veldra {
namespace {

class Workers : public System {
public:
    Workers() {
        // Started in the body, once all members are initialised, since the threads use them at
        // once.
        for (int i = 0; i < ThreadCount; ++i) threads.emplace_back(&Workers::Work, this);
    }

    ~Workers() override {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    void Queue(std::function<void()> work) {
        {
            const std::scoped_lock lock(mutex);
            queue.push_back(std::move(work));
        }
        changed.notify_one();
    }

private:
    static constexpr int ThreadCount = 3;

    void Work() {
        for (;;) {
            std::unique_lock lock(mutex);
            changed.wait(lock, [this] { return stopping || !queue.empty(); });
            // An empty queue here means stopping; work still queued is finished first.
            if (queue.empty()) return;
            const std::function<void()> work = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            work();
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> queue;
    std::vector<std::thread> threads;
    bool stopping = false;
};

}  // namespace

void Detail::QueueBackgroundWork(std::function<void()> work) { Engine::Get<Workers>().Queue(std::move(work)); }

void MainThreadQueue::Post(std::function<void()> callback) {
    const std::scoped_lock lock(mutex);
    if (!closed) waiting.push_back(std::move(callback));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(mutex);
        // Callbacks run without the lock, so they may post again; those wait for the next call.
        due.swap(waiting);
    }
    for (const auto& callback : due) Log::Guarded("A posted callback", callback);
}

void MainThreadQueue::Close() {
    // Declared before the lock, so the callbacks are destroyed after it is released and their
    // destructors may call `Post`.
    std::vector<std::function<void()>> dropped;
    const std::scoped_lock lock(mutex);
    closed = true;
    dropped.swap(waiting);
}

}  // namespace Veldra
