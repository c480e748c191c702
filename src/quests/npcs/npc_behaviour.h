#pragma once

#include "quests/npcs/npc_interaction.h"

namespace Veldra {

class Animator;
class NavMeshAgent;

/// Something an NPC does for a while at one place.
struct NPCTaskData {
    static void Describe(Schema<NPCTaskData>& schema);

    /// Where to stand and which way to face.
    Ref<GameObject> taskPosition;
    std::string startTaskAnimationTrigger;
    float minTaskTime = 10;
    float maxTaskTime = 20;
};

/// A partner who walks from task to task, by day and by night, and turns to the player to talk.
class NpcBehaviour : public NpcBase {
public:
    static void Describe(Schema<NpcBehaviour>& schema);

    void StartPlayerInteraction() override;
    void StopPlayerInteraction() override;
    /// These two leave a conversation undisturbed.
    void StartWatchPlayer();
    void StopWatchPlayer() { ResumeTasks(); }

private:
    void OnEnable() override;
    void OnDisable() override { activity.Stop(); }
    void Update() override;
    void Check(ContentCheck& check) const override;

    void ResumeTasks();
    void StartTasks();
    const NPCTaskData& GetTask();
    void StartActivity(Routine routine);

    Routine DoTask(NPCTaskData task);
    Routine GetReadyToTalk();
    Routine WatchPlayer();
    Routine LeaveTask();
    Routine ResetTriggers();

    bool HasArrived(Vec3 place) const;
    Quat FacingPlayer() const;
    /// One frame's turn; answers whether it now faces that way.
    bool TurnTowards(Quat rotation);

    std::vector<NPCTaskData> dayTasks, nightTasks;
    Ref<NavMeshAgent> agent;
    Ref<Animator> animator;
    std::string exitTaskTrigger = "ExitTask";
    std::string moveTrigger = "Move";
    std::string moveStateName = "Move";
    float arriveDistance = 0.1f;
    float completeRotationAngle = 0.5f;
    float rotationSpeed = 10;
    float startTaskDelay = 2;
    float exitTaskTime = 2;

    /// Shared by both lists.
    int taskIndex = -1;
    /// The task, the turn to the player or the watch: only one runs at a time.
    RoutineHandle activity;
    bool isPlayerInteraction = false;
};

}  // namespace Veldra
