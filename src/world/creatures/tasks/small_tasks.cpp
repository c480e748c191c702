/*
 * Provides a task that triggers a creature's sound and a decorator that repeats its child a random
 * number of times. The decorator draws its count on start, then decides before each repeat from
 * the tally and status that the child's last run left.
 */
#include "world/creatures/tasks/small_tasks.h"

namespace Veldra::AI::BehaviourTasks {

VELDRA_TYPE(PlaySound);

void PlaySound::Describe(Schema<PlaySound>& schema) {
    schema.Field(VELDRA_MEMBER(PlaySound, enemySoundID));
    schema.Field(VELDRA_MEMBER(PlaySound, delayTime));
}

TaskStatus PlaySound::OnUpdate() {
    if (EnemySound* sound = Self().GetComponentInChildren<EnemySound>()) {
        sound->PlaySoundAfter(enemySoundID, Get(delayTime));
    } else {
        Log::Warning("EnemySound is not found");
    }
    // Does not wait for the delay or the clip, and a missing EnemySound does not fail the branch
    // either.
    return TaskStatus::Success;
}

VELDRA_TYPE(RandomCountRepeater);

void RandomCountRepeater::Describe(Schema<RandomCountRepeater>& schema) {
    schema.Base<Decorator>();
    schema.Field(VELDRA_MEMBER(RandomCountRepeater, countMin));
    schema.Field(VELDRA_MEMBER(RandomCountRepeater, countMax));
    schema.Field(VELDRA_MEMBER(RandomCountRepeater, repeatForever));
    schema.Field(VELDRA_MEMBER(RandomCountRepeater, endOnFailure));
}

void RandomCountRepeater::OnStart() {
    // The upper bound is exclusive, hence the + 1: limits of 2 and 4 draw 2, 3 or 4.
    count = Random().Range(Get(countMin), Get(countMax) + 1);
    executions = 0;
    // Otherwise a failure left from the previous run could end this one before its child runs.
    lastStatus = TaskStatus::Inactive;
}

bool RandomCountRepeater::CanExecute() {
    // Comes first, so that a failure can stop even an endless repeat.
    if (Get(endOnFailure) && lastStatus == TaskStatus::Failure) return false;
    return Get(repeatForever) || executions < count;
}

void RandomCountRepeater::OnChildExecuted(TaskStatus status) {
    ++executions;
    lastStatus = status;
}

}  // namespace Veldra::AI::BehaviourTasks
