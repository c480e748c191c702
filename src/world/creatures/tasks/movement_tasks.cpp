/*
 * Holds the tasks that move a creature: fleeing, walking within an area, patrolling, chasing and
 * teleporting. Those that choose a place themselves pass it through one helper, which snaps it to
 * walkable ground and demands a complete path, and they fall back to a known place when it finds
 * none. The walking tasks set a destination on the agent and then report Running from update to
 * update until they arrive. Distances and speeds come from shared tree variables, read when they
 * are needed.
 */
#include "world/creatures/tasks/movement_tasks.h"

#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation.h"

namespace Veldra::AI::BehaviourTasks {
namespace {

/// How far from a wanted point walkable ground is looked for.
constexpr float SampleDistance = 4;
/// The same for waypoints, in radii of the area.
constexpr float AreaSampleFactor = 1.2f;
constexpr int WaypointAttempts = 5;
/// The cosine of about 22 degrees.
constexpr float TowardsCenterCosine = 0.925f;

// Snaps the wanted point to the navigation mesh, then asks the agent for a path to it. A partial
// path counts as unreachable, since it would leave the creature stuck short of the point. `path`
// is the caller's scratch space and is overwritten by each calculation.
std::optional<Vec3> ReachablePointNear(const NavMeshAgent& agent, Vec3 wanted, float maxDistance, NavMeshPath& path) {
    const std::optional<Vec3> point = Navigation::SamplePosition(wanted, maxDistance);
    const bool isReachable = point && agent.CalculatePath(*point, path) && path.status == NavMeshPathStatus::Complete;
    return isReachable ? point : std::nullopt;
}

}  // namespace

VELDRA_TYPE(FindRunAwayPoint);

void FindRunAwayPoint::Describe(Schema<FindRunAwayPoint>& schema) {
    schema.Field(VELDRA_MEMBER(FindRunAwayPoint, targetObject));
    schema.Field(VELDRA_MEMBER(FindRunAwayPoint, runAwayPoint));
    schema.Field(VELDRA_MEMBER(FindRunAwayPoint, runAwayDistance));
}

TaskStatus FindRunAwayPoint::OnUpdate() {
    Set(runAwayPoint, FindPoint());
    return TaskStatus::Success;
}

Vec3 FindRunAwayPoint::FindPoint() {
    const Ref<GameObject> threat = Get(targetObject);
    const NavMeshAgent* agent = Self().GetComponent<NavMeshAgent>();
    // With nothing to flee from, or no agent to plan with, the start of the tree serves as the
    // refuge.
    if (!threat || !agent) return Tree().StartPosition();

    const Vec3 here = Self().Position();
    const Vec3 away = Normalized(Flat(here - threat->Position())) * Get(runAwayDistance);
    // A quarter turn in the horizontal plane, of the same length: (3, 0, 4) becomes (4, 0, -3).
    const Vec3 aside{away.z, 0, -away.x};
    // The order is the preference: straight away, then to either side, and towards the threat only
    // as a last resort.
    for (const Vec3 offset : {away, aside, -aside, -away}) {
        if (const auto point = ReachablePointNear(*agent, here + offset, SampleDistance, path)) return *point;
    }
    return Tree().StartPosition();
}

void AreaMovement::Describe(Schema<AreaMovement>& schema) {
    schema.Base<NavMeshMovement>();
    schema.Field(VELDRA_MEMBER(AreaMovement, areaCenter));
    schema.Field(VELDRA_MEMBER(AreaMovement, areaRadius));
}

Vec3 AreaMovement::Center() {
    const Ref<GameObject> center = Get(areaCenter);
    return center ? center->Position() : Tree().StartPosition();
}

std::optional<Vec3> AreaMovement::WaypointNear(Vec3 offset) {
    // The search reaches past the offset by more than the radius: with a radius of 10 it looks up
    // to 12 around it, so the result may lie outside the area.
    return ReachablePointNear(Agent(), Center() + offset, Get(areaRadius) * AreaSampleFactor, path);
}

VELDRA_TYPE(MoveToPointInArea);

void MoveToPointInArea::Describe(Schema<MoveToPointInArea>& schema) {
    schema.Base<AreaMovement>();
    schema.Field(VELDRA_MEMBER(MoveToPointInArea, runSpeed));
    schema.Field(VELDRA_MEMBER(MoveToPointInArea, timeForReachPoint));
    schema.Field(VELDRA_MEMBER(MoveToPointInArea, avoidCenter));
}

void MoveToPointInArea::OnStart() {
    AreaMovement::OnStart();
    timer = 0;
    // Decided once for the whole walk, so a creature that starts outside keeps its running speed
    // after it enters the area.
    const bool isInArea = Distance(Self().Position(), Center()) < Get(areaRadius);
    Agent().SetSpeed(Get(isInArea ? speed : runSpeed));
    SetDestination(PickWaypoint());
}

TaskStatus MoveToPointInArea::OnUpdate() {
    // Tested before the timer, so an arrival in the very update where time runs out still
    // succeeds.
    if (HasArrived()) return TaskStatus::Success;
    if (timer > Get(timeForReachPoint)) return TaskStatus::Failure;
    timer += Time::Delta();
    return TaskStatus::Running;
}

Vec3 MoveToPointInArea::PickWaypoint() {
    for (int attempt = 0; attempt < WaypointAttempts; ++attempt) {
        const Vec2 offset = Random().InsideUnitCircle() * Get(areaRadius);
        const std::optional<Vec3> point = WaypointNear({offset.x, 0, offset.y});
        // Only points refused for their direction are drawn again. One failed search ends the loop
        // and sends the creature to the centre, as do five refusals.
        if (!point) break;
        if (!Get(avoidCenter) || !LiesTowardsCenter(*point)) return *point;
    }
    return Center();
}

bool MoveToPointInArea::LiesTowardsCenter(Vec3 point) {
    const Vec3 here = Self().Position();
    // The dot product of two unit vectors is the cosine of the angle between them. A point 10
    // degrees off the centre's direction gives 0.985 and is refused; one at 45 degrees gives 0.707
    // and passes.
    return glm::dot(Normalized(Flat(point - here)), Normalized(Flat(Center() - here))) >= TowardsCenterCosine;
}

VELDRA_TYPE(PatrolArea);

void PatrolArea::Describe(Schema<PatrolArea>& schema) {
    schema.Base<AreaMovement>();
    schema.Field(VELDRA_MEMBER(PatrolArea, waypointPauseDuration));
    schema.Field(VELDRA_MEMBER(PatrolArea, patrolForever));
    schema.Field(VELDRA_MEMBER(PatrolArea, patrolWaypointsCount));
}

void PatrolArea::OnAwake() {
    AreaMovement::OnAwake();
    // Progress is cleared here and not in OnStart, which has to find the old waypoint to resume
    // it.
    waypoint.reset();
    waypointReachedTime.reset();
    waypointsReached = 0;
}

void PatrolArea::OnStart() {
    AreaMovement::OnStart();
    // Other tasks may have sent the agent elsewhere since the last run.
    if (waypoint) SetDestination(*waypoint);
}

TaskStatus PatrolArea::OnUpdate() {
    if (!waypoint) HeadForNewWaypoint();
    if (!HasArrived()) return TaskStatus::Running;
    if (!Get(patrolForever) && ++waypointsReached >= Get(patrolWaypointsCount)) return TaskStatus::Success;

    // Stamped only in the first update after arrival, so the pause is measured from there:
    // arriving at 20 with a pause of 3, the creature leaves at 23.
    if (!waypointReachedTime) waypointReachedTime = Time::Now();
    if (Time::Now() >= *waypointReachedTime + Get(waypointPauseDuration)) HeadForNewWaypoint();
    return TaskStatus::Running;
}

void PatrolArea::HeadForNewWaypoint() {
    const Vec3 direction = Random().InsideUnitSphere();
    // Two random factors shorten the offset, which gathers waypoints towards the centre: with a
    // radius of 10, a vector of length 0.5 and a draw of 6 give an offset of 3. The centre itself
    // is used if no reachable point is found.
    waypoint = WaypointNear(direction * Random().Range(0.0f, Get(areaRadius))).value_or(Center());
    // An empty time means not yet arrived; without the reset the next pause would count from the
    // old arrival.
    waypointReachedTime.reset();
    SetDestination(*waypoint);
}

VELDRA_TYPE(SeekToAttack);

void SeekToAttack::Describe(Schema<SeekToAttack>& schema) {
    schema.Base<NavMeshMovement>();
    schema.Field(VELDRA_MEMBER(SeekToAttack, attackDistance));
    schema.Field(VELDRA_MEMBER(SeekToAttack, target));
    schema.Field(VELDRA_MEMBER(SeekToAttack, targetPosition));
}

void SeekToAttack::OnStart() {
    NavMeshMovement::OnStart();
    SetDestination(ChasePoint());
}

TaskStatus SeekToAttack::OnUpdate() {
    if (HasArrived()) return TaskStatus::Success;
    // Speed and destination are renewed in each update, because the target moves and the tree may
    // change the speed during the chase.
    Agent().SetSpeed(Get(speed));
    SetDestination(ChasePoint());
    return TaskStatus::Running;
}

bool SeekToAttack::HasArrived() {
    if (NavMeshMovement::HasArrived()) return true;
    const bool isCutOff = Agent().PathStatus() != NavMeshPathStatus::Complete;
    // Distance counts only when the path is not complete. With an attack distance of 2, a target
    // 1.8 away across a gap is reached, while one 1.8 away on an open path is still walked to
    // until the base class reports arrival.
    return isCutOff && Distance(Self().Position(), ChasePoint()) <= Get(attackDistance);
}

Vec3 SeekToAttack::ChasePoint() {
    const Ref<GameObject> object = Get(target);
    // Without an object, the chase goes to the stored position.
    return object ? object->Position() : Get(targetPosition);
}

VELDRA_TYPE(TeleportToPoint);

void TeleportToPoint::Describe(Schema<TeleportToPoint>& schema) {
    schema.Field(VELDRA_MEMBER(TeleportToPoint, teleportPoints));
    schema.Field(VELDRA_MEMBER(TeleportToPoint, aroundStart));
}

TaskStatus TeleportToPoint::OnUpdate() {
    if (teleportPoints.empty()) {
        Log::Error("There are not points to teleport");
        return TaskStatus::Failure;
    }
    const int count = static_cast<int>(teleportPoints.size());
    // Drawn again while it matches the last place. A single point skips the redraw, which could
    // never end, and the initial -1 matches no index, so the first draw always stands.
    int index = Random().Range(0, count);
    while (count > 1 && index == lastIndex) index = Random().Range(0, count);
    lastIndex = index;

    Vec3 point = teleportPoints[index];
    if (aroundStart) {
        // Never through a wall or off a ledge, where it could not be followed.
        const Vec3 start = Tree().StartPosition();
        const NavMeshAgent* agent = Self().GetComponent<NavMeshAgent>();
        NavMeshPath path;
        // With a start at (10, 0, 5) and an offset of (3, 0, 0), ground is sought within 4 of (13,
        // 0, 5), and the start is used if nothing there can be reached. A creature without an
        // agent goes to the exact sum, with no path check.
        point = agent ? ReachablePointNear(*agent, start + point, SampleDistance, path).value_or(start) : start + point;
    }
    Self().SetPosition(point);
    return TaskStatus::Success;
}

}  // namespace Veldra::AI::BehaviourTasks
