#pragma once

#include "platform/behavior/nav_mesh_movement.h"
#include "platform/navigation/nav_mesh_path.h"

namespace Veldra::AI::BehaviourTasks {

/// Stores a reachable point away from the target, or failing that the place where the tree started. Always succeeds.
class FindRunAwayPoint : public ActionTask {
public:
    static void Describe(Schema<FindRunAwayPoint>& schema);

private:
    TaskStatus OnUpdate() override;
    Vec3 FindPoint();

    SharedGameObject targetObject;
    SharedVector3 runAwayPoint;
    SharedFloat runAwayDistance;

    NavMeshPath path;
};

/// Base of the tasks that walk about within a radius of an object, or of the place where the tree started.
class AreaMovement : public NavMeshMovement {
public:
    static void Describe(Schema<AreaMovement>& schema);

protected:
    Vec3 Center();
    /// The walkable point nearest to `offset` from the centre, if a whole path leads there.
    std::optional<Vec3> WaypointNear(Vec3 offset);

    SharedFloat areaRadius;

private:
    SharedGameObject areaCenter;
    NavMeshPath path;
};

/// Walks to one point of its area, at a run if it is outside; fails if that takes too long.
class MoveToPointInArea : public AreaMovement {
public:
    static void Describe(Schema<MoveToPointInArea>& schema);

private:
    void OnStart() override;
    TaskStatus OnUpdate() override;
    Vec3 PickWaypoint();
    bool LiesTowardsCenter(Vec3 point);

    SharedFloat runSpeed;
    SharedFloat timeForReachPoint = 10.0f;
    SharedBool avoidCenter;

    float timer = 0;
};

/// Walks from point to point of its area. A later run carries on where the last one stopped.
class PatrolArea : public AreaMovement {
public:
    static void Describe(Schema<PatrolArea>& schema);

private:
    void OnAwake() override;
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void HeadForNewWaypoint();

    SharedFloat waypointPauseDuration;
    SharedBool patrolForever;
    SharedInt patrolWaypointsCount;

    std::optional<Vec3> waypoint;
    std::optional<double> waypointReachedTime;
    int waypointsReached = 0;
};

/// Chases an object. Where no path reaches it, getting within `attackDistance` in a straight line counts as arriving.
class SeekToAttack : public NavMeshMovement {
public:
    static void Describe(Schema<SeekToAttack>& schema);

private:
    void OnStart() override;
    TaskStatus OnUpdate() override;
    bool HasArrived() override;
    Vec3 ChasePoint();

    SharedFloat attackDistance = 2.0f;
    SharedGameObject target;
    SharedVector3 targetPosition;
};

/// Moves the creature to one of several places, never the same twice running.
class TeleportToPoint : public ActionTask {
public:
    static void Describe(Schema<TeleportToPoint>& schema);

private:
    TaskStatus OnUpdate() override;

    std::vector<Vec3> teleportPoints;
    /// Makes the points offsets from where the tree started, for a creature that may be spawned anywhere.
    bool aroundStart = false;

    int lastIndex = -1;
};

}  // namespace Veldra::AI::BehaviourTasks
