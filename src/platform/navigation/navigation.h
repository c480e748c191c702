#pragma once

#include "platform/core/engine.h"
#include "platform/navigation/nav_mesh.h"

namespace Veldra {

class Collider;
class NavMeshAgent;

/// Keeps a navigation mesh of the loaded world and walks the agents over it. Nothing is baked: the mesh follows the
/// terrain, the surface of water and the solid scenery, so a wall blocks from the moment it is built and a door for
/// as long as its collider is on.
class Navigation : public System {
public:
    Navigation();

    /// The nearest walkable point no farther than `maxDistance`.
    static std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);
    /// False when the path is invalid.
    static bool CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path);

private:
    friend NavMeshAgent;

    /// The mesh, brought up to date with the colliders.
    static NavMesh& Mesh();
    void NoteChange(Collider& collider, const Bounds& bounds);
    void Step();

    NavMesh mesh;
    std::vector<Bounds> changes;
    /// The enabled agents, which enter and leave by themselves.
    std::vector<NavMeshAgent*> agents;
};

}  // namespace Veldra
