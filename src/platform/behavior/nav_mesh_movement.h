#pragma once

#include "platform/behavior/behavior_task.h"

namespace Veldra {

class NavMeshAgent;

/// Base of the tasks that walk the tree's object with its navigation agent.
class NavMeshMovement : public ActionTask {
public:
    static void Describe(Schema<NavMeshMovement>& schema);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnEnd() override;

    NavMeshAgent& Agent() const;
    void SetDestination(Vec3 destination);
    /// No path is pending, and at most `arriveDistance` of it remains.
    virtual bool HasArrived();

    SharedFloat speed = 3.5f;
    SharedFloat angularSpeed = 360.0f;
    SharedFloat arriveDistance = 0.2f;
    SharedBool stopOnTaskEnd = true;
    SharedBool updateRotation = true;

private:
    Ref<NavMeshAgent> agent;
};

}  // namespace Veldra
