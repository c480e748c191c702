/*
 * Keeps an NPC walking between tasks drawn from a day list or a night list, and breaks off to face
 * the player for a talk or a watch. Each of these is a routine handed to StartActivity, which
 * stops the one before it, and each begins with LeaveTask so that the animator goes back to
 * walking first. A task ends by calling StartTasks, which draws the next. While
 * isPlayerInteraction is set, a change of day or a request to watch alters nothing.
 */
#include "quests/npcs/npc_behaviour.h"

#include "framework/models/models_holder.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "world/day_night/day_night_cycle_model.h"

namespace Veldra {

VELDRA_TYPE(NpcBehaviour);

void NPCTaskData::Describe(Schema<NPCTaskData>& schema) {
    schema.Field(VELDRA_MEMBER(NPCTaskData, taskPosition)).Required();
    schema.Field(VELDRA_MEMBER(NPCTaskData, startTaskAnimationTrigger)).Required();
    schema.Field(VELDRA_MEMBER(NPCTaskData, minTaskTime));
    schema.Field(VELDRA_MEMBER(NPCTaskData, maxTaskTime));
}

void NpcBehaviour::Describe(Schema<NpcBehaviour>& schema) {
    schema.Base<NpcBase>();
    schema.Field(VELDRA_MEMBER(NpcBehaviour, dayTasks));
    schema.Field(VELDRA_MEMBER(NpcBehaviour, nightTasks));
    schema.Link(VELDRA_MEMBER(NpcBehaviour, agent)).Required();
    schema.Link(VELDRA_MEMBER(NpcBehaviour, animator)).Required();
    schema.Field(VELDRA_MEMBER(NpcBehaviour, exitTaskTrigger));
    schema.Field(VELDRA_MEMBER(NpcBehaviour, moveTrigger));
    schema.Field(VELDRA_MEMBER(NpcBehaviour, moveStateName));
    schema.Field(VELDRA_MEMBER(NpcBehaviour, arriveDistance));
    schema.Field(VELDRA_MEMBER(NpcBehaviour, completeRotationAngle));
    schema.Field(VELDRA_MEMBER(NpcBehaviour, rotationSpeed));
    schema.Field(VELDRA_MEMBER(NpcBehaviour, startTaskDelay));
    schema.Field(VELDRA_MEMBER(NpcBehaviour, exitTaskTime));
}

void NpcBehaviour::Check(ContentCheck& check) const {
    // GetTask has no answer for a count of zero, so an empty list has to be caught in the content.
    if (dayTasks.empty() || nightTasks.empty()) check.Error(*this, "an NPC needs a task by day and one by night");
}

void NpcBehaviour::OnEnable() {
    isPlayerInteraction = false;
    StartTasks();
    Listen(GameModels().dayNightCycleModel->OnIsDayNowChanged, this, &NpcBehaviour::ResumeTasks);
}

void NpcBehaviour::Update() { animator->SetFloat("Speed", glm::length(agent->Velocity())); }

void NpcBehaviour::StartPlayerInteraction() {
    // A second call during a conversation ends here, so the turn is not restarted.
    if (std::exchange(isPlayerInteraction, true)) return;
    agent->SetIsStopped(true);
    StartActivity(GetReadyToTalk());
}

void NpcBehaviour::StopPlayerInteraction() {
    isPlayerInteraction = false;
    StartTasks();
}

void NpcBehaviour::StartWatchPlayer() {
    if (isPlayerInteraction) return;
    agent->SetIsStopped(true);
    StartActivity(WatchPlayer());
}

void NpcBehaviour::ResumeTasks() {
    if (!isPlayerInteraction) StartTasks();
}

void NpcBehaviour::StartTasks() {
    // Clears the old destination and the stop left by a talk or a watch, which would keep the
    // agent from walking to the new task.
    agent->ResetPath();
    agent->SetIsStopped(false);
    StartActivity(DoTask(GetTask()));
}

const NPCTaskData& NpcBehaviour::GetTask() {
    const std::vector<NPCTaskData>& tasks = GameModels().dayNightCycleModel->IsDayNow() ? dayTasks : nightTasks;
    const auto count = static_cast<int>(tasks.size());
    const int drawn = Random().Range(0, count);
    // Avoids the same index twice running: with 3 tasks, 2 used last and 2 drawn again, (2 + 1) %
    // 3 gives 0. A list of one repeats its task.
    taskIndex = drawn == taskIndex ? (drawn + 1) % count : drawn;
    return tasks[taskIndex];
}

void NpcBehaviour::StartActivity(Routine routine) {
    activity.Stop();
    activity = StartRoutine(std::move(routine));
}

// Taken by value, so the routine keeps its own copy of the task across the waits.
Routine NpcBehaviour::DoTask(NPCTaskData task) {
    co_await LeaveTask();
    co_await Seconds(startTaskDelay);
    const Vec3 place = task.taskPosition->Position();
    agent->SetDestination(place);
    co_await Until([&] { return HasArrived(place); });
    while (!TurnTowards(task.taskPosition->Rotation())) co_await NextFrame();

    co_await ResetTriggers();
    animator->SetTrigger(task.startTaskAnimationTrigger);
    co_await Seconds(Random().Range(task.minTaskTime, task.maxTaskTime));
    StartTasks();
}

Routine NpcBehaviour::GetReadyToTalk() {
    co_await LeaveTask();
    while (!TurnTowards(FacingPlayer())) co_await NextFrame();
    OnReadyForInteraction.Raise();
}

Routine NpcBehaviour::WatchPlayer() {
    co_await LeaveTask();
    while (true) {
        TurnTowards(FacingPlayer());
        co_await NextFrame();
    }
}

// An animator that does not reach moveStateName holds up the next activity for exitTaskTime, 2
// seconds by default, and no longer.
Routine NpcBehaviour::LeaveTask() {
    animator->SetTrigger(exitTaskTrigger);
    const double deadline = Time::Now() + exitTaskTime;
    co_await Until([&] { return animator->CurrentState() == moveStateName || Time::Now() >= deadline; });
    co_await ResetTriggers();
    animator->SetTrigger(moveTrigger);
}

Routine NpcBehaviour::ResetTriggers() {
    animator->ResetTrigger(exitTaskTrigger);
    animator->ResetTrigger(moveTrigger);
    // Both lists are cleared, since a trigger still set may belong to the list that was in use
    // before day or night changed.
    for (const NPCTaskData& task : dayTasks) animator->ResetTrigger(task.startTaskAnimationTrigger);
    for (const NPCTaskData& task : nightTasks) animator->ResetTrigger(task.startTaskAnimationTrigger);
    co_await NextFrame();
}

bool NpcBehaviour::HasArrived(Vec3 place) const {
    // The remaining distance counts only once the path is no longer pending. Without a complete
    // path, being within arriveDistance in a straight line is enough.
    if (!agent->PathPending() && agent->RemainingDistance() <= arriveDistance) return true;
    return agent->PathStatus() != NavMeshPathStatus::Complete && Distance(Position(), place) <= arriveDistance;
}

Quat NpcBehaviour::FacingPlayer() const { return LookRotation(Flat(GameModels().playerGO->Position() - Position())); }

bool NpcBehaviour::TurnTowards(Quat rotation) {
    // At a speed of 10, a frame of 0.02 seconds turns by at most 0.2. The angle is tested after
    // the turn.
    Owner().SetRotation(RotateTowards(Owner().Rotation(), rotation, rotationSpeed * Time::Delta()));
    return Angle(Owner().Rotation(), rotation) <= completeRotationAngle;
}

}  // namespace Veldra
