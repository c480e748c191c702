#pragma once

#include <coroutine>
#include <exception>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/time.h"

namespace Veldra {

template <class T>
class Task;

namespace Detail {
struct RoutineRun;
}

/// Code that waits across frames. It does nothing until it is started (`Component::StartRoutine`) or awaited by another
/// routine. Give it its arguments by value, and never make it a lambda with captures: both would dangle.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) noexcept;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Detail::RoutineRun* run = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend Detail::RoutineRun;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Names a started routine. An empty handle, or one whose routine has ended, does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Detail::RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait and ends there.
    void Stop();

private:
    std::weak_ptr<Detail::RoutineRun> run;
};

/// Runs `routine` up to its first wait, and from then on for as long as `owner` exists. For owners that are not
/// components; a component has `StartRoutine`. What the routine throws is logged and ends it. It joins `group` before
/// its first step, so that it can be stopped from within that step.
RoutineHandle RunRoutine(const Object* owner, Routine routine, std::vector<RoutineHandle>* group = nullptr);

/// Base of everything a routine can wait for.
class Wait {
public:
    /// The point of the frame at which the wait is tested.
    enum class Moment { AfterUpdate, AfterPhysics, EndOfFrame };

    virtual bool IsOver() const { return true; }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

protected:
    explicit Wait(Moment moment = Moment::AfterUpdate) : moment(moment) {}
    Wait(const Wait&) = default;
    ~Wait() = default;

private:
    friend Detail::RoutineRun;

    Moment moment;
};

/// Resumes in the next frame, after its first-frame and per-frame steps.
struct NextFrame final : Wait {
    NextFrame() = default;
};

struct NextFixedStep final : Wait {
    NextFixedStep() : Wait(Moment::AfterPhysics) {}
};

struct EndOfFrame final : Wait {
    EndOfFrame() : Wait(Moment::EndOfFrame) {}
};

/// Waits in game time, and at least until the next frame.
class Seconds final : public Wait {
public:
    explicit Seconds(double seconds) : end(Time::Now() + seconds) {}
    bool IsOver() const override;

private:
    double end;
};

/// Waits in real (unscaled) time, which goes on while the game is paused, and at least until the next frame.
class RealSeconds final : public Wait {
public:
    explicit RealSeconds(double seconds) : end(Time::Unscaled() + seconds) {}
    bool IsOver() const override;

private:
    double end;
};

/// Tests the condition at once, and then once a frame.
template <class Condition>
class Until : public Wait {
public:
    explicit Until(Condition condition) : condition(std::move(condition)) {}
    bool IsOver() const final { return condition(); }
    bool await_ready() const { return IsOver(); }

private:
    Condition condition;
};

/// Waits for a routine that runs by itself.
inline auto operator co_await(const RoutineHandle& handle) {
    return Until([handle] { return !handle.IsRunning(); });
}

/// Waits for a task for at most `seconds` of real time, and answers whether it is done.
template <class T>
class Within : public Wait {
public:
    Within(double seconds, Task<T> task) : task(std::move(task)), limit(seconds) {}
    bool IsOver() const final { return task.IsDone() || limit.IsOver(); }
    bool await_ready() const { return task.IsDone(); }
    bool await_resume() const { return task.IsDone(); }

protected:
    Task<T> task;

private:
    RealSeconds limit;
};

template <class T>
auto operator co_await(const Task<T>& task) {
    struct Result : Within<T> {
        using Within<T>::Within;
        T await_resume() const { return this->task.Result(); }
    };
    return Result(std::numeric_limits<double>::infinity(), task);
}

}  // namespace Veldra
