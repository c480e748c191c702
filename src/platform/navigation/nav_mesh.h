#pragma once

#include <functional>
#include <memory>

#include "platform/navigation/nav_mesh_path.h"
#include "platform/navigation/nav_tile.h"

namespace Veldra {

/// The walkable ground of whatever world a source describes. A tile joins the mesh when a query first needs it, so
/// answers never depend on how far background work has got.
class NavMesh {
public:
    using GeometrySource = std::function<void(const Bounds&, NavGeometry&)>;

    explicit NavMesh(GeometrySource source);
    ~NavMesh();

    /// The nearest walkable point no farther than `maxDistance`.
    std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);
    /// False when the path is invalid. The ends may lie a few metres off the mesh.
    bool CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path);
    /// Where a short step from a point of the mesh ends, sliding along edges; nothing when `from` is off the mesh.
    std::optional<Vec3> Move(Vec3 from, Vec3 to);

    /// Forgets the tiles that a change to the world within the bounds affects.
    void Invalidate(const Bounds& bounds);
    /// Counts the invalidations that took ground out of the mesh.
    int Revision() const { return revision; }
    /// Starts on one missing tile near the point on another thread, unless one is already under way.
    void PrepareAround(Vec3 point);
    /// Whether every tile within the margin of the box from a to b has joined the mesh. Those missing are started on
    /// other threads, so that a caller that can wait a frame never builds on its own.
    bool Ready(Vec3 a, Vec3 b, float margin);
    /// How many collections a steady run lets a tile take.
    static constexpr int SteadyDelay = 8;
    /// Joins the tiles built on other threads to the mesh: those that are done, or, for a run that must repeat
    /// itself, those asked for `SteadyDelay` collections ago, waiting for them if need be.
    void Collect(bool steady);
    /// Like CalculatePath, but false without touching the path while it still needs tiles that are not in, and
    /// `complete` false when a wider search will be worth trying once more tiles are in.
    bool TryCalculatePath(Vec3 from, Vec3 to, NavMeshPath& path, bool& complete);

private:
    struct State;

    void Require(Int2 first, Int2 last);
    void RequireAround(Vec3 a, Vec3 b, float margin);
    void Join(Int2 tile, std::vector<unsigned char> data);
    void FindPath(Vec3 from, Vec3 to, NavMeshPath& path);
    NavGeometry Gather(Int2 tile) const;

    GeometrySource source;
    std::unique_ptr<State> state;
    int revision = 0;
};

}  // namespace Veldra
