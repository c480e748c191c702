/*
 * Drives the life of behaviour tasks: `Initialize` readies a tree from the top down, `Tick` starts
 * and updates a run, and `Abort` closes it, whether it finished or was cut short.
 */
#include "platform/behavior/behavior_task.h"

#include "platform/scene/game_object.h"

namespace Veldra {

void BehaviorTask::Initialize(BehaviorTree& owner) {
    tree = &owner;
    hasStarted = false;
    // May create children, as `Include` does, so it comes before they are visited.
    OnAwake();
    for (const auto& child : Children()) child->Initialize(owner);
}

TaskStatus BehaviorTask::Tick() {
    if (!isRunning) {
        isRunning = true;
        Begin();
    }
    const TaskStatus status = OnUpdate();
    if (status != TaskStatus::Running) Abort();
    return status;
}

void BehaviorTask::Abort() {
    if (!isRunning) return;
    // Cleared first, so a call to `Abort` from within `OnEnd` does nothing. Children end before
    // their parent.
    isRunning = false;
    for (const auto& child : Children()) child->Abort();
    OnEnd();
}

GameObject& BehaviorTask::Self() const { return tree->Owner(); }

void BehaviorTask::Begin() {
    hasStarted = true;
    OnStart();
}

bool Conditional::Reevaluate() {
    // `hasStarted` outlives the run, so `OnStart` is not repeated for each re-evaluation.
    if (!HasStarted()) Begin();
    return OnUpdate() == TaskStatus::Success;
}

TaskStatus Decorator::OnUpdate() {
    if (!child->IsRunning() && !CanExecute()) return Decorate(TaskStatus::Success);
    const TaskStatus status = child->Tick();
    if (status == TaskStatus::Running) return status;
    OnChildExecuted(status);
    // If the child may run again, this reports `Running` and the next run waits for the next tick.
    return CanExecute() ? TaskStatus::Running : Decorate(status);
}

}  // namespace Veldra
