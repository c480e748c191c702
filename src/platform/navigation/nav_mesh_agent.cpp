#include "platform/navigation/nav_mesh_agent.h"

#include "platform/navigation/navigation.h"
#include "platform/terrain/terrain.h"

namespace Veldra {
namespace {

/// How far from the mesh an agent may be put and still find it.
constexpr float PlacementReach = 6;
/// A destination that has moved less than this keeps its path.
constexpr float RepathDistance = 0.25f;
constexpr float CornerReach = 0.3f, ArrivalReach = 0.03f;
/// The speed at which two agents in one spot part.
constexpr float SeparationSpeed = 2.5f;
constexpr float SqrRestingSpeed = 1e-4f;
/// The mesh only approximates the terrain; this close to it, an agent stands on the terrain itself.
constexpr float TerrainSnap = 0.7f;

float FlatDistance(Vec3 a, Vec3 b) { return Distance(Flat(a), Flat(b)); }

Vec3 Footing(Vec3 meshPoint) {
    const Terrain* terrain = Terrain::Active();
    if (!terrain) return meshPoint;
    const HeightField& field = terrain->Field();
    const float surface =
        std::max(field.HeightAt(meshPoint.x, meshPoint.z), field.WaterLevelAt(meshPoint.x, meshPoint.z));
    return std::abs(surface - meshPoint.y) < TerrainSnap ? Vec3(meshPoint.x, surface, meshPoint.z) : meshPoint;
}

}  // namespace

VELDRA_TYPE(NavMeshAgent);

void NavMeshAgent::Describe(Schema<NavMeshAgent>& schema) {
    schema.Field(VELDRA_MEMBER(NavMeshAgent, speed));
    schema.Field(VELDRA_MEMBER(NavMeshAgent, angularSpeed));
    schema.Field(VELDRA_MEMBER(NavMeshAgent, acceleration));
    schema.Field(VELDRA_MEMBER(NavMeshAgent, stoppingDistance));
    schema.Field(VELDRA_MEMBER(NavMeshAgent, radius));
    schema.Field(VELDRA_MEMBER(NavMeshAgent, baseOffset));
    schema.Field(VELDRA_MEMBER(NavMeshAgent, updateRotation));
}

void NavMeshAgent::OnEnable() {
    Engine::Get<Navigation>().agents.push_back(this);
    destination = Owner().Position();
    objectPosition.reset();
    isStopped = false;
}

void NavMeshAgent::OnDisable() {
    std::erase(Engine::Get<Navigation>().agents, this);
    ResetPath();
    velocity = {};
}

bool NavMeshAgent::SetDestination(Vec3 target) {
    if (!IsActiveAndEnabled()) return false;
    destination = target;
    const bool pathServes = !path.corners.empty() && objectPosition == Owner().Position() &&
                            pathRevision == Navigation::Mesh().Revision() &&
                            Distance(target, pathTarget) < RepathDistance &&
                            (HasPath() || FlatDistance(meshPosition, path.corners.back()) < RepathDistance);
    if (!pathServes) pathPending = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    path.corners.clear();
    nextCorner = 0;
    pathPending = false;
}

bool NavMeshAgent::Warp(Vec3 point) {
    ResetPath();
    velocity = {};
    if (!PlaceAt(point)) Owner().SetPosition(point);
    return isOnMesh;
}

bool NavMeshAgent::CalculatePath(Vec3 target, NavMeshPath& result) const {
    return Navigation::CalculatePath(Owner().Position() - Axis::Up * baseOffset, target, result);
}

float NavMeshAgent::RemainingDistance() const {
    float distance = 0;
    Vec3 from = meshPosition;
    for (std::size_t i = nextCorner; i < path.corners.size(); ++i) {
        distance += FlatDistance(from, path.corners[i]);
        from = path.corners[i];
    }
    return distance;
}

void NavMeshAgent::Step(float deltaTime, std::span<NavMeshAgent* const> crowd) {
    const bool displaced = objectPosition != Owner().Position();
    if (displaced) {
        // On ground whose tiles are still being built, the agent stands until they are in.
        const Vec3 feet = Owner().Position() - Axis::Up * baseOffset;
        if (!Navigation::Mesh().Ready(feet, feet, PlacementReach)) return;
        PlaceAt(feet);
    }
    if (pathPending || (HasPath() && (displaced || pathRevision != Navigation::Mesh().Revision()))) {
        pathPending = true;
        FindPath();
    }
    if (!isOnMesh) return;

    velocity = MoveTowards(velocity, DesiredVelocity(deltaTime), acceleration * deltaTime);
    const Vec3 motion = velocity + Separation(crowd);
    if (SqrLength(motion) < SqrRestingSpeed) return;
    const std::optional<Vec3> reached = Navigation::Mesh().Move(meshPosition, meshPosition + motion * deltaTime);
    if (!reached) {
        // Something was built on the spot: find the mesh again next frame.
        objectPosition.reset();
        return;
    }
    const bool blocked = FlatDistance(*reached, meshPosition) < glm::length(velocity) * deltaTime / 4;
    meshPosition = *reached;
    if (blocked && HasPath()) {
        FindPath();
        // Turning early is what runs it into an edge, so it works its way right up to the corner.
        if (HasPath()) meshPosition = MoveTowards(meshPosition, path.corners[nextCorner], speed * deltaTime);
    }
    if (updateRotation && SqrLength(velocity) > SqrRestingSpeed) Face(velocity, deltaTime);
    MoveObject();
}

bool NavMeshAgent::PlaceAt(Vec3 point) {
    const std::optional<Vec3> found = Navigation::SamplePosition(point, PlacementReach);
    isOnMesh = found.has_value();
    meshPosition = found.value_or(point);
    objectPosition = Owner().Position();
    if (isOnMesh) MoveObject();
    return isOnMesh;
}

void NavMeshAgent::FindPath() {
    NavMesh& mesh = Navigation::Mesh();
    bool complete = true;
    // The path stays pending while its ground is being built, and the agent keeps what it had meanwhile.
    if (!mesh.TryCalculatePath(meshPosition, destination, path, complete)) return;
    pathPending = !complete;
    pathTarget = destination;
    pathRevision = mesh.Revision();
    nextCorner = 1;
}

Vec3 NavMeshAgent::DesiredVelocity(float deltaTime) {
    while (HasPath()) {
        const bool isLast = nextCorner + 1 == path.corners.size();
        const float reach = isLast ? ArrivalReach : std::max(CornerReach, speed * deltaTime);
        if (FlatDistance(meshPosition, path.corners[nextCorner]) > reach) break;
        ++nextCorner;
        if (isLast) velocity = {};
    }
    const float toGo = RemainingDistance() - stoppingDistance;
    if (isStopped || !HasPath() || toGo <= 0) return {};
    // Braking at half strength leaves some in hand, so that the agent never overshoots.
    const float safeSpeed = std::min(std::sqrt(acceleration * toGo), toGo / deltaTime);
    return Normalized(Flat(path.corners[nextCorner] - meshPosition)) * std::min(speed, safeSpeed);
}

Vec3 NavMeshAgent::Separation(std::span<NavMeshAgent* const> crowd) const {
    if (isStopped && SqrLength(velocity) < SqrRestingSpeed) return {};
    Vec3 push;
    bool comesFirst = false;
    for (const NavMeshAgent* other : crowd) {
        if (other == this) comesFirst = true;
        const Vec3 offset = meshPosition - other->meshPosition;
        const float contact = radius + other->radius;
        if (other == this || !other->isOnMesh || SqrLength(offset) >= contact * contact) continue;
        const Vec3 away =
            SqrLength(Flat(offset)) > 0 ? Normalized(Flat(offset)) : Axis::Right * (comesFirst ? 1.0f : -1.0f);
        // A sidestep keeps two that meet head on from pushing each other for ever.
        const Vec3 aside = HasPath() ? glm::cross(away, Axis::Up) : Vec3();
        push += (away + aside) * (1 - glm::length(offset) / contact) * SeparationSpeed;
    }
    return push;
}

void NavMeshAgent::Face(Vec3 direction, float deltaTime) {
    Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation(direction), angularSpeed * deltaTime));
}

void NavMeshAgent::MoveObject() {
    Owner().SetPosition(Footing(meshPosition) + Axis::Up * baseOffset);
    objectPosition = Owner().Position();
}

}  // namespace Veldra
