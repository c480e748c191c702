#include "platform/animation/animator.h"
#include "platform/behavior/behavior_task.h"
#include "platform/core/random.h"
#include "platform/scene/game_object.h"

// Tasks on time, variables, events and the animator, which any tree may want. Only content names them.
namespace Veldra {
namespace {

/// Runs for `seconds` of game time, and by chance up to `extra` more.
class WaitSeconds : public ActionTask {
public:
    static void Describe(Schema<WaitSeconds>& schema) {
        schema.Field(VELDRA_MEMBER(WaitSeconds, seconds)).Required();
        schema.Field(VELDRA_MEMBER(WaitSeconds, extra));
    }

protected:
    void OnStart() override { end = Time::Now() + Get(seconds) + Random().Range(0.0f, Get(extra)); }
    TaskStatus OnUpdate() override { return Time::Now() < end ? TaskStatus::Running : TaskStatus::Success; }

private:
    SharedFloat seconds, extra;
    double end = 0;
};

class IsTrue : public Conditional {
public:
    static void Describe(Schema<IsTrue>& schema) { schema.Field(VELDRA_MEMBER(IsTrue, value)).Required(); }

protected:
    TaskStatus OnUpdate() override { return SucceedIf(Get(value)); }

private:
    SharedBool value;
};

/// Writes `value` into `variable`.
template <class T>
class SetVariable : public ActionTask {
public:
    static void Describe(Schema<SetVariable>& schema) {
        schema.Field(VELDRA_MEMBER(SetVariable, variable)).Required();
        schema.Field(VELDRA_MEMBER(SetVariable, value)).Required();
    }

protected:
    TaskStatus OnUpdate() override {
        Set(variable, Get(value));
        return TaskStatus::Success;
    }

private:
    Shared<T> variable, value;
};

class SetBool : public SetVariable<bool> {};
class SetObject : public SetVariable<Ref<Object>> {};

/// Holds during the one tick that follows the event, and stores the event's arguments.
class HasReceivedEvent : public Conditional {
public:
    static void Describe(Schema<HasReceivedEvent>& schema) {
        schema.Field(VELDRA_MEMBER(HasReceivedEvent, event)).Required();
        schema.Field(VELDRA_MEMBER(HasReceivedEvent, first));
        schema.Field(VELDRA_MEMBER(HasReceivedEvent, second));
    }

protected:
    TaskStatus OnUpdate() override {
        const BehaviorTree::Message* message = Tree().Received(event);
        if (!message) return TaskStatus::Failure;
        Set(first, message->first);
        Set(second, message->second);
        return TaskStatus::Success;
    }

private:
    std::string event;
    SharedObject first, second;
};

/// Sends an event to its own tree, with the tree's object as the argument.
class SendEvent : public ActionTask {
public:
    static void Describe(Schema<SendEvent>& schema) { schema.Field(VELDRA_MEMBER(SendEvent, event)).Required(); }

protected:
    TaskStatus OnUpdate() override {
        Tree().SendEvent(event, &Self());
        return TaskStatus::Success;
    }

private:
    std::string event;
};

/// Base of the tasks that write a parameter of the first animator on or below the tree's object.
class AnimatorTask : public ActionTask {
public:
    static void Describe(Schema<AnimatorTask>& schema) {
        schema.Field(VELDRA_MEMBER(AnimatorTask, parameter)).Required();
    }

protected:
    void OnAwake() override { animator = Self().GetComponentInChildren<Animator>(); }

    std::string parameter;
    Ref<Animator> animator;
};

class SetAnimatorTrigger : public AnimatorTask {
protected:
    TaskStatus OnUpdate() override {
        if (animator) animator->SetTrigger(parameter);
        return TaskStatus::Success;
    }
};

/// Keeps a parameter true until the task is cut short; it never ends by itself.
class HoldAnimatorBool : public AnimatorTask {
protected:
    void OnStart() override { Write(true); }
    TaskStatus OnUpdate() override { return TaskStatus::Running; }
    void OnEnd() override { Write(false); }

private:
    void Write(bool value) {
        if (animator) animator->SetBool(parameter, value);
    }
};

}  // namespace

VELDRA_TYPE(WaitSeconds);
VELDRA_TYPE(IsTrue);
VELDRA_TYPE(SetBool);
VELDRA_TYPE(SetObject);
VELDRA_TYPE(HasReceivedEvent);
VELDRA_TYPE(SendEvent);
VELDRA_TYPE(SetAnimatorTrigger);
VELDRA_TYPE(HoldAnimatorBool);

}  // namespace Veldra
