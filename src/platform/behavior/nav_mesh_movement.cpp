/*
 * Movement tasks steer a NavMeshAgent found on their own object: starting a task writes its
 * settings to the agent, ticks ask whether it has arrived, and ending may halt it. Beside them
 * stand a task that turns the object directly, without the agent, and a condition that measures
 * distance. Values are fetched through `Get` at the moment of use.
 */
#include "platform/behavior/nav_mesh_movement.h"

#include "platform/navigation/nav_mesh_agent.h"
#include "platform/scene/game_object.h"

namespace Veldra {
namespace {

/// Walks to a fixed place.
class Seek : public NavMeshMovement {
public:
    static void Describe(Schema<Seek>& schema) {
        schema.Base<NavMeshMovement>();
        schema.Field(VELDRA_MEMBER(Seek, position)).Required();
    }

protected:
    void OnStart() override {
        // The base call readies the agent with this task's settings before it gets a destination.
        NavMeshMovement::OnStart();
        // The place is read once per start; a variable that changes later does not redirect the
        // walk.
        SetDestination(Get(position));
    }

    TaskStatus OnUpdate() override {
        // Unlike the destination, the speed is read again in each tick, so a changed variable
        // takes effect on the way.
        Agent().SetSpeed(Get(speed));
        return HasArrived() ? TaskStatus::Success : TaskStatus::Running;
    }

private:
    SharedVector3 position;
};

/// Turns on the spot towards an object, and succeeds once it faces it.
class FaceObject : public ActionTask {
public:
    static void Describe(Schema<FaceObject>& schema) {
        schema.Field(VELDRA_MEMBER(FaceObject, target)).Required();
        schema.Field(VELDRA_MEMBER(FaceObject, angularSpeed));
    }

protected:
    TaskStatus OnUpdate() override {
        constexpr float FacingAngle = 5;
        const Ref<GameObject> other = Get(target);
        if (!other) return TaskStatus::Failure;
        const Quat facing = LookRotation(Flat(other->Position() - Self().Position()));
        // The step is scaled by frame time. At 360 and a frame of 0.02 seconds it is at most 7.2
        // degrees; from 90 degrees away, twelve ticks leave 3.6, which is within FacingAngle and
        // succeeds.
        Self().SetRotation(RotateTowards(Self().Rotation(), facing, Get(angularSpeed) * Time::Delta()));
        return Angle(Self().Rotation(), facing) <= FacingAngle ? TaskStatus::Success : TaskStatus::Running;
    }

private:
    SharedGameObject target;
    SharedFloat angularSpeed = 360.0f;
};

/// Holds while the tree's object is at most `distance` from the target or, without one, from where the tree started.
class WithinDistance : public Conditional {
public:
    static void Describe(Schema<WithinDistance>& schema) {
        schema.Field(VELDRA_MEMBER(WithinDistance, target));
        schema.Field(VELDRA_MEMBER(WithinDistance, distance)).Required();
    }

protected:
    TaskStatus OnUpdate() override {
        const Ref<GameObject> other = Get(target);
        // An empty target is no failure here, so a target that is lost also moves the measuring
        // point to the start position.
        const Vec3 point = other ? other->Position() : Tree().StartPosition();
        return SucceedIf(Distance(Self().Position(), point) <= Get(distance));
    }

private:
    SharedGameObject target;
    SharedFloat distance;
};

}  // namespace

VELDRA_TYPE(Seek);
VELDRA_TYPE(FaceObject);
VELDRA_TYPE(WithinDistance);

void NavMeshMovement::Describe(Schema<NavMeshMovement>& schema) {
    schema.Field(VELDRA_MEMBER(NavMeshMovement, speed));
    schema.Field(VELDRA_MEMBER(NavMeshMovement, angularSpeed));
    schema.Field(VELDRA_MEMBER(NavMeshMovement, arriveDistance));
    schema.Field(VELDRA_MEMBER(NavMeshMovement, stopOnTaskEnd));
    schema.Field(VELDRA_MEMBER(NavMeshMovement, updateRotation));
}

void NavMeshMovement::OnAwake() { agent = Self().GetComponent<NavMeshAgent>(); }

// Tasks on one object share its agent, so each start writes all the settings again rather than
// inheriting those of the task before. It also lifts the stop that an earlier OnEnd may have left.
void NavMeshMovement::OnStart() {
    agent->SetSpeed(Get(speed));
    agent->SetAngularSpeed(Get(angularSpeed));
    agent->SetUpdateRotation(Get(updateRotation));
    agent->SetIsStopped(false);
}

void NavMeshMovement::OnEnd() {
    // With `stopOnTaskEnd` off, the agent is left to walk on after the task has ended.
    if (agent && Get(stopOnTaskEnd)) agent->SetIsStopped(true);
}

NavMeshAgent& NavMeshMovement::Agent() const { return *agent; }

void NavMeshMovement::SetDestination(Vec3 destination) {
    agent->SetIsStopped(false);
    agent->SetDestination(destination);
}

bool NavMeshMovement::HasArrived() {
    // The distance counts only once the path is ready; until then the answer is no, however small
    // the distance.
    return !agent->PathPending() && agent->RemainingDistance() <= Get(arriveDistance);
}

}  // namespace Veldra
