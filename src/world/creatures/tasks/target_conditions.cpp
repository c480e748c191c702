/*
 * Answers yes-or-no questions about targets for the creatures' behaviour trees. The targets to
 * judge come from shared tree variables, and a missing one counts as failure, not as an error. The
 * search for enemies differs: it goes through the model's active targets and writes the one it
 * finds back to shared variables. Questions of faction go through one model of group relations,
 * with the creature's own group read once on awake.
 */
#include "world/creatures/tasks/target_conditions.h"

#include "framework/models/models_holder.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/physics.h"

namespace Veldra::AI::BehaviourTasks {
namespace {

constexpr int UpdatesPerScan = 5;

// An object without a `Target` belongs to no group, so callers need no null test.
GroupID GroupOf(const GameObject& object) {
    const Target* target = object.GetComponent<Target>();
    return target ? target->GetGroupID() : GroupID::None;
}

Relation RelationTo(GroupID own, const Target& other) {
    return GameModels().aiTargetGoupsModel->GetRelation(own, other.GetGroupID());
}

}  // namespace

VELDRA_TYPE(CanReachTarget);

void CanReachTarget::Describe(Schema<CanReachTarget>& schema) {
    schema.Field(VELDRA_MEMBER(CanReachTarget, targetObject));
    schema.Field(VELDRA_MEMBER(CanReachTarget, reachDistance));
}

TaskStatus CanReachTarget::OnUpdate() {
    const NavMeshAgent* agent = Self().GetComponent<NavMeshAgent>();
    const Ref<GameObject> object = Get(targetObject);
    if (!agent || !object || !agent->CalculatePath(object->Position(), path)) return TaskStatus::Failure;
    if (path.status == NavMeshPathStatus::Complete) return TaskStatus::Success;
    // A path that stops short still counts if its last corner is near enough: with a
    // `reachDistance` of 1, an end 0.8 from the target succeeds and one 1.5 away fails.
    return SucceedIf(Distance(path.corners.back(), object->Position()) <= Get(reachDistance));
}

VELDRA_TYPE(CompareRelation);

void CompareRelation::Describe(Schema<CompareRelation>& schema) {
    schema.Field(VELDRA_MEMBER(CompareRelation, target));
    schema.Field(VELDRA_MEMBER(CompareRelation, compareTo));
}

void CompareRelation::OnAwake() { groupID = GroupOf(Self()); }

TaskStatus CompareRelation::OnUpdate() {
    const Ref<Target> other = Get(target);
    return SucceedIf(other && RelationTo(groupID, *other) == compareTo);
}

VELDRA_TYPE(EnemiesWithinDistance);

void EnemiesWithinDistance::Describe(Schema<EnemiesWithinDistance>& schema) {
    schema.Field(VELDRA_MEMBER(EnemiesWithinDistance, magnitude));
    schema.Field(VELDRA_MEMBER(EnemiesWithinDistance, lineOfSight));
    schema.Field(VELDRA_MEMBER(EnemiesWithinDistance, sightObstaclesLayerMask));
    schema.Field(VELDRA_MEMBER(EnemiesWithinDistance, offset));
    schema.Field(VELDRA_MEMBER(EnemiesWithinDistance, targetOffset));
    schema.Field(VELDRA_MEMBER(EnemiesWithinDistance, currentTargetObject));
    schema.Field(VELDRA_MEMBER(EnemiesWithinDistance, currentTarget));
}

void EnemiesWithinDistance::OnAwake() {
    groupID = GroupOf(Self());
    lastStatus = TaskStatus::Failure;
}

// A random starting count keeps creatures that start together from all scanning in the same
// update. From 3, the first update makes it 4 and repeats `lastStatus`, and the second makes it 5
// and scans.
void EnemiesWithinDistance::OnStart() { updateCounter = Random().Range(0, UpdatesPerScan); }

TaskStatus EnemiesWithinDistance::OnUpdate() {
    if (++updateCounter < UpdatesPerScan) return lastStatus;
    updateCounter = 0;
    lastStatus = TaskStatus::Failure;
    for (Target* candidate : GameModels().targetsModel->ActiveTargets()) {
        if (!candidate || !Qualifies(*candidate)) continue;
        // Both variables are written only on a find, so after a failed scan they still name the
        // earlier target; go by the status.
        Set(currentTargetObject, &candidate->Owner());
        Set(currentTarget, candidate);
        lastStatus = TaskStatus::Success;
        break;
    }
    return lastStatus;
}

bool EnemiesWithinDistance::Qualifies(const Target& candidate) {
    // The cheap tests come first, so that the linecast runs just for hostile candidates in range.
    // Distances are compared squared to spare a root: a `magnitude` of 5 gives 25, and a candidate
    // at exactly 5 is out.
    if (candidate.GetGroupID() == groupID || RelationTo(groupID, candidate) != Relation::Aggressive) return false;
    const GameObject& body = candidate.TargetTransform();
    const float range = Get(magnitude);
    if (SqrDistance(Self().Position() + Get(offset), body.Position()) >= range * range) return false;
    if (!Get(lineOfSight)) return true;
    const Vec3 eye = Self().TransformPoint(Get(offset));
    return !Physics::Linecast(eye, body.TransformPoint(Get(targetOffset)), sightObstaclesLayerMask, Triggers::Ignore);
}

VELDRA_TYPE(TargetAlive);

void TargetAlive::Describe(Schema<TargetAlive>& schema) { schema.Field("Target", &TargetAlive::target); }

TaskStatus TargetAlive::OnUpdate() {
    // A creature that went back to the pool in good health is no more to be fought than a dead one.
    const Ref<Target> other = Get(target);
    return SucceedIf(other && other->IsActiveAndEnabled() && !other->Health().IsEmpty());
}

VELDRA_TYPE(TargetNotNull);

void TargetNotNull::Describe(Schema<TargetNotNull>& schema) {
    schema.Field(VELDRA_MEMBER(TargetNotNull, targetGO));
    schema.Field(VELDRA_MEMBER(TargetNotNull, target));
}

}  // namespace Veldra::AI::BehaviourTasks
