#pragma once

#include "platform/behavior/behavior_task.h"
#include "platform/navigation/nav_mesh_path.h"
#include "player/damage/target.h"

namespace Veldra::AI::BehaviourTasks {

using SharedTarget = Shared<Ref<Target>>;

/// Holds when a path leads to the target, or to within `reachDistance` of it.
class CanReachTarget : public Conditional {
public:
    static void Describe(Schema<CanReachTarget>& schema);

private:
    TaskStatus OnUpdate() override;

    SharedGameObject targetObject;
    SharedFloat reachDistance = 1.0f;

    NavMeshPath path;
};

/// Holds when the creature's faction regards the target's as `compareTo`.
class CompareRelation : public Conditional {
public:
    static void Describe(Schema<CompareRelation>& schema);

private:
    void OnAwake() override;
    TaskStatus OnUpdate() override;

    SharedTarget target;
    Relation compareTo = Relation::Friendly;

    GroupID groupID = GroupID::None;
};

/// Holds when a hostile target is near, and stores the first it finds. It looks only on every fifth update, and
/// repeats its last answer in between.
class EnemiesWithinDistance : public Conditional {
public:
    static void Describe(Schema<EnemiesWithinDistance>& schema);

private:
    void OnAwake() override;
    void OnStart() override;
    TaskStatus OnUpdate() override;
    bool Qualifies(const Target& candidate);

    SharedFloat magnitude = 5.0f;
    SharedBool lineOfSight = true;
    LayerMask sightObstaclesLayerMask = Layer::IgnoreRaycast;
    SharedVector3 offset, targetOffset;
    SharedGameObject currentTargetObject;
    SharedTarget currentTarget;

    GroupID groupID = GroupID::None;
    int updateCounter = 0;
    TaskStatus lastStatus = TaskStatus::Failure;
};

class TargetAlive : public Conditional {
public:
    static void Describe(Schema<TargetAlive>& schema);

private:
    TaskStatus OnUpdate() override;

    SharedTarget target;
};

class TargetNotNull : public Conditional {
public:
    static void Describe(Schema<TargetNotNull>& schema);

private:
    TaskStatus OnUpdate() override { return SucceedIf(Get(targetGO) && Get(target)); }

    SharedGameObject targetGO;
    SharedTarget target;
};

}  // namespace Veldra::AI::BehaviourTasks
