#pragma once

#include <span>

#include "platform/navigation/nav_mesh_path.h"
#include "platform/scene/component.h"

namespace Veldra {

/// Walks its object over the navigation mesh while enabled. Moving the object by other means is fine: the agent
/// carries on from there.
class NavMeshAgent : public Component {
public:
    static void Describe(Schema<NavMeshAgent>& schema);

    /// The path is found later in the frame. Cheap to repeat every frame; false while the agent is disabled.
    bool SetDestination(Vec3 target);
    void ResetPath();
    /// Puts the agent on the mesh near a point and forgets its path.
    bool Warp(Vec3 point);
    /// Finds a path from here at once without following it; false when it is invalid.
    bool CalculatePath(Vec3 target, NavMeshPath& result) const;

    bool PathPending() const { return pathPending; }
    bool HasPath() const { return nextCorner < path.corners.size(); }
    NavMeshPathStatus PathStatus() const { return path.status; }
    /// Along the path; 0 without one.
    float RemainingDistance() const;
    Vec3 Velocity() const { return velocity; }

    /// A stopped agent brakes and keeps its path.
    void SetIsStopped(bool value) { isStopped = value; }
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    /// Degrees a second.
    void SetAngularSpeed(float value) { angularSpeed = value; }
    /// Whether the object turns to face where it goes.
    void SetUpdateRotation(bool value) { updateRotation = value; }
    float Radius() const { return radius; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    void Step(float deltaTime, std::span<NavMeshAgent* const> crowd);
    bool PlaceAt(Vec3 point);
    void FindPath();
    Vec3 DesiredVelocity(float deltaTime);
    Vec3 Separation(std::span<NavMeshAgent* const> crowd) const;
    void Face(Vec3 direction, float deltaTime);
    void MoveObject();

    float speed = 3.5f;
    float angularSpeed = 360;
    float acceleration = 16;
    float stoppingDistance = 0;
    float radius = 0.5f;
    /// The height of the object above the mesh.
    float baseOffset = 0;
    bool updateRotation = true;
    bool isStopped = false;

    Vec3 destination;
    NavMeshPath path;
    std::size_t nextCorner = 0;
    bool pathPending = false;
    /// The destination and the mesh's revision that the path was found for.
    Vec3 pathTarget;
    int pathRevision = 0;

    bool isOnMesh = false;
    Vec3 meshPosition;
    /// Where the agent last left its object, to notice when something else has moved it.
    std::optional<Vec3> objectPosition;
    Vec3 velocity;
};

}  // namespace Veldra
