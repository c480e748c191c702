#include "platform/behavior/behavior_task.h"

// The tasks that arrange other tasks. Only content names them.
namespace Veldra {
namespace {

class Composite : public BehaviorTask {
public:
    static void Describe(Schema<Composite>& schema) { schema.Field(VELDRA_MEMBER(Composite, children)).Required(); }

    std::span<const std::unique_ptr<BehaviorTask>> Children() const final { return children; }

protected:
    std::vector<std::unique_ptr<BehaviorTask>> children;
};

/// Runs its children in turn for as long as they answer `carryOn`.
class Series : public Composite {
protected:
    void OnStart() override { current = 0; }

    TaskStatus TickWhile(TaskStatus carryOn) {
        for (; current < children.size(); ++current) {
            const TaskStatus status = children[current]->Tick();
            if (status != carryOn) return status;
        }
        return carryOn;
    }

    size_t current = 0;
};

/// What a change in the conditions at the head of a sequence cuts short.
enum class AbortType {
    None,
    /// The sequence itself fails as soon as one of them stops holding.
    Self,
    /// A later branch of the selector above gives way as soon as they all hold.
    LowerPriority,
    Both,
};

/// Succeeds when all its children have, and fails with the first that fails.
class Sequence : public Series {
public:
    static void Describe(Schema<Sequence>& schema) {
        schema.Base<Composite>();
        schema.Field("abort", &Sequence::abortType);
    }

    bool WantsToInterrupt() override { return Aborts(AbortType::LowerPriority) && !guards.empty() && GuardsHold(); }

protected:
    void OnAwake() override {
        guards.clear();
        for (const auto& child : children) {
            auto* guard = dynamic_cast<Conditional*>(child.get());
            if (!guard) break;
            guards.push_back(guard);
        }
    }

    TaskStatus OnUpdate() override {
        if (current > 0 && Aborts(AbortType::Self) && !GuardsHold()) return TaskStatus::Failure;
        return TickWhile(TaskStatus::Success);
    }

private:
    bool Aborts(AbortType type) const { return abortType == type || abortType == AbortType::Both; }
    bool GuardsHold() { return std::ranges::all_of(guards, &Conditional::Reevaluate); }

    AbortType abortType = AbortType::None;
    std::vector<Conditional*> guards;
};

/// Succeeds with the first of its children that does.
class Selector : public Series {
protected:
    TaskStatus OnUpdate() override {
        for (size_t earlier = 0; earlier < current; ++earlier) {
            if (!children[earlier]->WantsToInterrupt()) continue;
            children[current]->Abort();
            current = earlier;
        }
        return TickWhile(TaskStatus::Failure);
    }
};

/// Runs its children side by side; succeeds when all have, and fails as soon as one does.
class Parallel : public Composite {
protected:
    void OnStart() override { isFirstTick = true; }

    TaskStatus OnUpdate() override {
        const bool startAll = std::exchange(isFirstTick, false);
        for (const auto& child : children) {
            if ((startAll || child->IsRunning()) && child->Tick() == TaskStatus::Failure) return TaskStatus::Failure;
        }
        return std::ranges::any_of(children, &BehaviorTask::IsRunning) ? TaskStatus::Running : TaskStatus::Success;
    }

private:
    bool isFirstTick = true;
};

/// Runs its children side by side, and ends as the first of them to end does.
class Race : public Composite {
protected:
    TaskStatus OnUpdate() override {
        for (const auto& child : children) {
            if (const TaskStatus status = child->Tick(); status != TaskStatus::Running) return status;
        }
        return TaskStatus::Running;
    }
};

/// Runs its child again and again: for ever, or until it fails.
class Repeater : public Decorator {
public:
    static void Describe(Schema<Repeater>& schema) {
        schema.Base<Decorator>();
        schema.Field(VELDRA_MEMBER(Repeater, endOnFailure));
    }

protected:
    void OnStart() override { hasFailed = false; }
    bool CanExecute() override { return !(endOnFailure && hasFailed); }
    void OnChildExecuted(TaskStatus status) override { hasFailed = status == TaskStatus::Failure; }

private:
    bool endOnFailure = false;
    bool hasFailed = false;
};

class SingleRunDecorator : public Decorator {
protected:
    void OnStart() override { hasRun = false; }
    bool CanExecute() override { return !hasRun; }
    void OnChildExecuted(TaskStatus) override { hasRun = true; }

private:
    bool hasRun = false;
};

class Inverter : public SingleRunDecorator {
protected:
    TaskStatus Decorate(TaskStatus status) const override { return SucceedIf(status == TaskStatus::Failure); }
};

class ReturnSuccess : public SingleRunDecorator {
protected:
    TaskStatus Decorate(TaskStatus) const override { return TaskStatus::Success; }
};

}  // namespace

VELDRA_TYPE(Sequence);
VELDRA_TYPE(Selector);
VELDRA_TYPE(Parallel);
VELDRA_TYPE(Race);
VELDRA_TYPE(Repeater);
VELDRA_TYPE(Inverter);
VELDRA_TYPE(ReturnSuccess);

}  // namespace Veldra
