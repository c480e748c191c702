#include "platform/navigation/navigation.h"

#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/physics.h"
#include "platform/physics/terrain_collider.h"
#include "platform/terrain/terrain.h"

namespace Veldra {
namespace {

constexpr LayerMask SceneryLayers{Layer::Default, Layer::Terrain, Layer::Building, Layer::Water};

bool ShapesTheMesh(const Collider& collider) {
    const GameObject& object = collider.Owner();
    return SceneryLayers.Contains(object.GetLayer()) && !object.GetComponentInParent<NavMeshAgent>();
}

bool IsConvex(const Collider& collider) {
    return dynamic_cast<const BoxCollider*>(&collider) || dynamic_cast<const SphereCollider*>(&collider) ||
           dynamic_cast<const CapsuleCollider*>(&collider);
}

/// Creatures swim at the surface, so where water covers the ground, the water is what they walk on.
void GatherTerrain(const HeightField& field, const Bounds& region, NavGeometry& geometry) {
    const Int2 first = glm::max(Int2(Vec2(region.min.x, region.min.z) / field.cellSize), 0);
    const Int2 last = glm::min(Int2(Vec2(region.max.x, region.max.z) / field.cellSize), field.cellsPerSide - 1);
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            for (Vec3 corner : field.CellTriangles(x, z)) {
                geometry.surfaces.emplace_back(corner.x, std::max(corner.y, field.WaterLevelAt(corner.x, corner.z)),
                                               corner.z);
            }
        }
    }
}

void GatherWorld(const Bounds& region, NavGeometry& geometry) {
    for (Collider* collider : Physics::CollidersIn(region, SceneryLayers)) {
        if (!ShapesTheMesh(*collider) || dynamic_cast<WaterCollider*>(collider)) continue;
        if (dynamic_cast<TerrainCollider*>(collider)) {
            GatherTerrain(collider->Owner().GetComponentInParent<Terrain>()->Field(), region, geometry);
        } else {
            collider->AppendTriangles(IsConvex(*collider) ? geometry.solids.emplace_back() : geometry.surfaces, region);
        }
    }
}

}  // namespace

Navigation::Navigation() : mesh(GatherWorld) {
    Engine::Phase(FramePhase::Navigation).Add(this, &Navigation::Step);
    Physics::OnSolidChanged().Add(this, &Navigation::NoteChange);
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float maxDistance) {
    return Mesh().SamplePosition(point, maxDistance);
}

bool Navigation::CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path) { return Mesh().CalculatePath(from, to, path); }

NavMesh& Navigation::Mesh() {
    Navigation& navigation = Engine::Get<Navigation>();
    Physics::Settle();
    for (const Bounds& bounds : navigation.changes) navigation.mesh.Invalidate(bounds);
    navigation.changes.clear();
    return navigation.mesh;
}

void Navigation::NoteChange(Collider& collider, const Bounds& bounds) {
    if (ShapesTheMesh(collider)) changes.push_back(bounds);
}

void Navigation::Step() {
    // Also without agents, or the changes would pile up.
    Mesh();
    // A run that must repeat itself takes each tile a fixed number of frames after asking, however long it takes.
    mesh.Collect(Engine::Current().Options().headless);
    if (Time::Delta() <= 0 || agents.empty()) return;
    for (NavMeshAgent* agent : agents) agent->Step(Time::Delta(), agents);
    if (Engine::Current().Options().headless) return;
    // One agent a frame gets a head start on the ground it may walk next.
    mesh.PrepareAround(agents[static_cast<std::size_t>(Time::Frame()) % agents.size()]->Position());
}

}  // namespace Veldra
