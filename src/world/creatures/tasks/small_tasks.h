#pragma once

#include "platform/behavior/behavior_task.h"
#include "world/creatures/enemy_sound.h"

namespace Veldra::AI::BehaviourTasks {

/// Has the creature make a sound after a delay, and succeeds at once.
class PlaySound : public ActionTask {
public:
    static void Describe(Schema<PlaySound>& schema);

private:
    TaskStatus OnUpdate() override;

    EnemySoundID enemySoundID = EnemySoundID::Idle;
    SharedFloat delayTime;
};

/// Runs its child a number of times drawn from `countMin` to `countMax`, both included.
class RandomCountRepeater : public Decorator {
public:
    static void Describe(Schema<RandomCountRepeater>& schema);

private:
    void OnStart() override;
    bool CanExecute() override;
    void OnChildExecuted(TaskStatus status) override;

    SharedInt countMin = 1;
    SharedInt countMax = 2;
    SharedBool repeatForever;
    SharedBool endOnFailure = true;

    int count = 0;
    int executions = 0;
    TaskStatus lastStatus = TaskStatus::Inactive;
};

}  // namespace Veldra::AI::BehaviourTasks
