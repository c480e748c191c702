#pragma once

#include <span>

#include "platform/behavior/behavior_tree.h"

namespace Veldra {

enum class TaskStatus { Inactive, Failure, Success, Running };

/// A node of a behaviour tree. A run of it is `OnStart`, `OnUpdate` on every tick until it is no longer running, and
/// `OnEnd`, which also comes when the run is cut short.
class BehaviorTask : public Object {
public:
    static void Describe(Schema<BehaviorTask>&) {}

    /// Readies this task and those below it for a fresh life of the tree.
    void Initialize(BehaviorTree& owner);
    TaskStatus Tick();
    /// Ends the run of this task and of those below it, if there is one.
    void Abort();
    bool IsRunning() const { return isRunning; }

    virtual std::span<const std::unique_ptr<BehaviorTask>> Children() const { return {}; }
    /// Whether this branch should take over from a later branch of its selector.
    virtual bool WantsToInterrupt() { return false; }

protected:
    /// Runs each time the tree starts: the place to forget an earlier life.
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() = 0;
    virtual void OnEnd() {}

    BehaviorTree& Tree() const { return *tree; }
    /// The object that the tree drives.
    GameObject& Self() const;
    /// Starts a run: `OnStart`, once for each run however it is reached.
    void Begin();
    /// Whether a run has begun in this life of the tree.
    bool HasStarted() const { return hasStarted; }

    template <class T>
    T Get(Shared<T>& shared) const {
        return tree->Bind(shared).Value();
    }
    template <class T>
    void Set(Shared<T>& shared, const std::type_identity_t<T>& value) const {
        tree->Bind(shared).SetValue(value);
    }

    static TaskStatus SucceedIf(bool holds) { return holds ? TaskStatus::Success : TaskStatus::Failure; }

private:
    BehaviorTree* tree = nullptr;
    bool isRunning = false;
    bool hasStarted = false;
};

/// A task that acts (waits, moves, sets a variable, sends an event, plays a sound) rather than tests, so it is never
/// asked again while later tasks run, as a `Conditional` is.
class ActionTask : public BehaviorTask {};

/// A task that answers at once and may be asked again while later tasks run.
class Conditional : public BehaviorTask {
public:
    /// Updates the task outside a run. It starts only if no tick has started it yet: a re-evaluation goes on from the
    /// state of the last start.
    bool Reevaluate();
};

/// A task around one other, which it may run again and whose result it may change. It runs its child at most once a
/// tick.
class Decorator : public BehaviorTask {
public:
    static void Describe(Schema<Decorator>& schema) { schema.Field(VELDRA_MEMBER(Decorator, child)).Required(); }

    std::span<const std::unique_ptr<BehaviorTask>> Children() const final { return {&child, 1}; }

protected:
    TaskStatus OnUpdate() override;

    /// Asked before every run of the child.
    virtual bool CanExecute() = 0;
    virtual void OnChildExecuted(TaskStatus) {}
    /// The decorator's own result, from the child's last.
    virtual TaskStatus Decorate(TaskStatus status) const { return status; }

private:
    std::unique_ptr<BehaviorTask> child;
};

}  // namespace Veldra
