#include "platform/navigation/navigation.h"

#include "platform/navigation/nav_mesh_agent.h"
#include "platform/scene/scenes.h"
#include "platform/terrain/terrain.h"

namespace Veldra {
namespace {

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
    if (const Terrain* terrain = Terrain::Active()) GatherTerrain(terrain->Field(), region, geometry);
}

}  // namespace

Navigation::Navigation() : mesh(GatherWorld) {
    Engine::Phase(FramePhase::Navigation).Add(this, &Navigation::Step);
    Engine::Get<Scenes>().OnSceneLoaded.Add(this, &Navigation::ForgetWorld);
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float maxDistance) {
    return Mesh().SamplePosition(point, maxDistance);
}

bool Navigation::CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path) { return Mesh().CalculatePath(from, to, path); }

void Navigation::ForgetWorld(int) { mesh.Invalidate(Bounds::Around({}, Vec3(std::numeric_limits<float>::max()))); }

void Navigation::Step() {
    if (Time::Delta() <= 0 || agents.empty()) return;
    for (NavMeshAgent* agent : agents) agent->Step(Time::Delta(), agents);
    if (Engine::Current().Options().headless) return;
    // One agent a frame gets a head start on the ground it may walk next.
    mesh.PrepareAround(agents[static_cast<std::size_t>(Time::Frame()) % agents.size()]->Position());
}

}  // namespace Veldra
