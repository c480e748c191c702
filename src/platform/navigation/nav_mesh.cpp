/*
 * Builds navigation tiles on demand, joins them to one Detour mesh, and answers position, path and
 * step queries on it. SamplePosition, CalculatePath and Move block in RequireAround until the
 * tiles they need are in. Ready and PrepareAround instead start builds that wait in `prepared`
 * until Collect or Require joins them. The maps, mesh and scratch arrays in State are used without
 * locks, so calls must not overlap; the other threads just run NavTile::Build on geometry gathered
 * beforehand.
 */
#include "platform/navigation/nav_mesh.h"

#include <array>
#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <thread>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace Veldra {
namespace {

/// Together these fill the 22 bits that Detour has for naming a polygon.
constexpr int MaxTiles = 1 << 12, MaxPolygonsPerTile = 1 << 10;
/// A search for an unreachable target uses up all its nodes, so short walks get few.
constexpr int NearSearchNodes = 1024, FarSearchNodes = 16384;
constexpr float NearDistance = 50;
// These size the shared result buffers. A path that fills all 512 corners is treated as cut short.
constexpr int MaxPathPolygons = 2048, MaxCorners = 512;
/// How far beside the straight line a path looks for ground at first, and when that was not enough.
constexpr float NarrowMargin = 8, WideMargin = 40;
/// Nothing farther from the origin is walkable; this also bounds the tiles that a wild query can ask for.
constexpr float WorldReach = 1100;
constexpr float SampleStartRadius = 4;
// Two tiles each way from the centre, a square of 5 by 5.
constexpr int PreparedRing = 2;
// Half extents of the search box, as Detour takes them: this one is 8 wide, 12 high and 8 deep.
const Vec3 PathEndReach{4, 6, 4};
const Vec3 FootReach{0.6f, 1.5f, 0.6f};

using TileKey = std::pair<int, int>;
using TileData = std::vector<unsigned char>;

struct Tile {
    /// Detour reads and links this in place.
    TileData data;
    // Stays zero for a tile without ground, which has nothing in the mesh to remove.
    dtTileRef reference = 0;
};

/// A tile under way on another thread.
struct Pending {
    // The future comes from std::async, so destroying it waits for the build to end.
    std::future<TileData> data;
    /// The collection that it was asked for before.
    int askedAt = 0;
};

struct MeshPoint {
    dtPolyRef polygon = 0;
    Vec3 position;
};

Int2 TileNear(Vec3 point) { return NavTile::At(glm::clamp(point, -WorldReach, WorldReach)); }

}  // namespace

struct NavMesh::State {
    std::optional<MeshPoint> Nearest(Vec3 point, Vec3 reach) const {
        MeshPoint found;
        // Detour reads and writes three floats from each address, so Vec3 must keep x, y and z
        // side by side. Polygon 0 means that nothing was found.
        nearQuery.findNearestPoly(&point.x, &reach.x, &filter, &found.polygon, &found.position.x);
        return found.polygon ? std::optional(found) : std::nullopt;
    }

    // Declared before `mesh` and so destroyed after it, because the mesh works on the bytes held
    // here.
    std::map<TileKey, Tile> tiles;
    std::map<TileKey, Pending> prepared;
    int collections = 0;
    TileKey lastPrepared;
    dtNavMesh mesh;
    dtNavMeshQuery nearQuery, farQuery;
    dtQueryFilter filter;
    // Scratch space that the next search or step overwrites; results must be copied out before
    // then.
    std::array<dtPolyRef, MaxPathPolygons> polygons;
    std::array<Vec3, MaxCorners> corners;
};

NavMesh::NavMesh(GeometrySource source) : source(std::move(source)), state(std::make_unique<State>()) {
    const dtNavMeshParams params{{0, 0, 0}, NavTile::Size, NavTile::Size, MaxTiles, MaxPolygonsPerTile};
    state->mesh.init(&params);
    state->nearQuery.init(&state->mesh, NearSearchNodes);
    state->farQuery.init(&state->mesh, FarSearchNodes);
}

// Defined here because State is incomplete in the header, and unique_ptr needs the whole type to
// delete it.
NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance) {
    // Widening by steps spares building distant tiles when ground is close by.
    for (float radius = std::min(SampleStartRadius, maxDistance);; radius = std::min(radius * 2, maxDistance)) {
        RequireAround(point, point, radius);
        const auto found = state->Nearest(point, Vec3(radius));
        // The search covers a box, whose corners lie beyond the radius: at radius 4, a point
        // offset by 3.5 on both x and z is about 4.9 away and has to wait for a wider pass.
        if (found && Distance(found->position, point) <= radius) return found->position;
        // For a maxDistance of 10 the radii are 4, 8 and 10. The negated comparison also ends the
        // loop when maxDistance is NaN.
        if (!(radius < std::min(maxDistance, WorldReach))) return std::nullopt;
    }
}

bool NavMesh::CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path) {
    RequireAround(from, to, NarrowMargin);
    FindPath(from, to, path);
    if (path.status == NavMeshPathStatus::Partial) {
        const std::size_t known = state->tiles.size();
        // A detour may lie outside the narrow strip. Ends 100 apart get a margin of 40, ends 200
        // apart get 50.
        RequireAround(from, to, std::max(WideMargin, Distance(from, to) / 4));
        // Without new tiles a second search would give the same answer.
        if (state->tiles.size() > known) FindPath(from, to, path);
    }
    return path.status != NavMeshPathStatus::Invalid;
}

bool NavMesh::TryCalculatePath(Vec3 from, Vec3 to, NavMeshPath& path, bool& complete) {
    complete = true;
    // A false answer has already started the missing tiles, so asking again after a Collect makes
    // progress.
    if (!Ready(from, to, NarrowMargin)) return false;
    FindPath(from, to, path);
    if (path.status == NavMeshPathStatus::Partial) {
        // The same widening as CalculatePath, once the wider ground is in; until then the narrow answer serves.
        const std::size_t known = state->tiles.size();
        complete = Ready(from, to, std::max(WideMargin, Distance(from, to) / 4));
        if (complete && state->tiles.size() > known) FindPath(from, to, path);
    }
    return true;
}

bool NavMesh::Ready(Vec3 a, Vec3 b, float margin) {
    // In a tile's Int2, y holds the index along z.
    const Int2 first = TileNear(glm::min(a, b) - margin), last = TileNear(glm::max(a, b) + margin);
    bool ready = true;
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const TileKey key{x, z};
            // A tile in `prepared` still counts as missing, even when its build is done, until it
            // is joined.
            if (state->tiles.contains(key)) continue;
            ready = false;
            if (!state->prepared.contains(key)) {
                // Gather is an argument here, so it runs on the calling thread and the source
                // needs no locking. The async policy matters too: a deferred build would never
                // report itself ready to wait_for.
                state->prepared[key] = {std::async(std::launch::async, NavTile::Build, Int2(x, z), Gather({x, z})),
                                        state->collections};
            }
        }
    }
    return ready;
}

void NavMesh::Collect(bool steady) {
    ++state->collections;
    for (auto entry = state->prepared.begin(); entry != state->prepared.end();) {
        std::future<TileData>& data = entry->second.data;
        // A steady run goes by age alone: a tile asked for at collection 3 joins at collection 11,
        // however fast the threads are. If it is not done by then, get() below waits for it.
        const bool due = steady ? state->collections - entry->second.askedAt >= SteadyDelay
                                : data.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (!due) {
            ++entry;
            continue;
        }
        Join({entry->first.first, entry->first.second}, data.get());
        entry = state->prepared.erase(entry);
    }
}

void NavMesh::Join(Int2 key, TileData data) {
    const auto [entry, isNew] = state->tiles.try_emplace({key.x, key.y});
    // The mesh may be linked to the bytes of a tile that is already in, so those are never
    // replaced.
    if (!isNew) return;
    Tile& tile = entry->second;
    tile.data = std::move(data);
    // Empty data means a tile without ground. Its entry stays in `tiles`, so it is not built again
    // for each query.
    if (tile.data.empty()) return;
    // With flags of 0 Detour does not take ownership; the bytes stay with the Tile, whose map node
    // does not move.
    state->mesh.addTile(tile.data.data(), static_cast<int>(tile.data.size()), 0, 0, &tile.reference);
}

void NavMesh::FindPath(Vec3 from, Vec3 to, NavMeshPath& path) {
    path.status = NavMeshPathStatus::Invalid;
    path.corners.clear();
    const auto start = state->Nearest(from, PathEndReach);
    auto end = state->Nearest(to, PathEndReach);
    if (!start || !end) return;

    const dtNavMeshQuery& query = Distance(from, to) < NearDistance ? state->nearQuery : state->farQuery;
    int polygonCount = 0;
    query.findPath(start->polygon, end->polygon, &start->position.x, &end->position.x, &state->filter,
                   state->polygons.data(), &polygonCount, MaxPathPolygons);
    if (polygonCount == 0) return;

    const dtPolyRef last = state->polygons[polygonCount - 1];
    // When the target cannot be reached, Detour's path stops at another polygon. The end is moved
    // onto that one, so that the corners stay within the polygons found.
    if (last != end->polygon) query.closestPointOnPoly(last, &to.x, &end->position.x, nullptr);
    int cornerCount = 0;
    query.findStraightPath(&start->position.x, &end->position.x, state->polygons.data(), polygonCount,
                           &state->corners[0].x, nullptr, nullptr, &cornerCount, MaxCorners);
    if (cornerCount == 0) return;
    // The first corner is the start itself, which is why an agent heads for corner 1.
    path.corners.assign(state->corners.begin(), state->corners.begin() + cornerCount);
    const bool arrives = last == end->polygon && cornerCount < MaxCorners;
    path.status = arrives ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
}

std::optional<Vec3> NavMesh::Move(Vec3 from, Vec3 to) {
    RequireAround(from, to, FootReach.x);
    const auto start = state->Nearest(from, FootReach);
    if (!start) return std::nullopt;
    Vec3 end = start->position;
    int visited = 0;
    state->nearQuery.moveAlongSurface(start->polygon, &start->position.x, &to.x, &state->filter, &end.x,
                                      state->polygons.data(), &visited, MaxPathPolygons);
    Vec3 onSurface = end;
    // Detour's move does not follow the height of the surface, so the result is projected onto the
    // last polygon visited.
    if (visited > 0) state->nearQuery.closestPointOnPoly(state->polygons[visited - 1], &end.x, &onSurface.x, nullptr);
    return onSurface;
}

void NavMesh::Invalidate(const Bounds& bounds) {
    // Tests the same box that Gather reads, so a tile goes when anything it was built from may
    // have changed.
    const auto affected = [&](TileKey key) { return NavTile::Surroundings({key.first, key.second}).Overlaps(bounds); };
    // Builds under way hold the old geometry, so they are dropped as well, and dropping one waits
    // for it to finish.
    std::erase_if(state->prepared, [&](const auto& entry) { return affected(entry.first); });
    std::erase_if(state->tiles, [&](const auto& entry) {
        if (!affected(entry.first)) return false;
        // The tile has to leave the mesh before erasing it frees the bytes that the mesh uses.
        if (entry.second.reference) state->mesh.removeTile(entry.second.reference, nullptr, nullptr);
        // Rises once for each joined tile dropped, with ground or without. Agents compare it with
        // the revision of their path to know when to search again.
        ++revision;
        return true;
    });
}

void NavMesh::PrepareAround(Vec3 point) {
    const auto last = state->prepared.find(state->lastPrepared);
    // This looks just at the last tile started here, not at those from Ready. One that is done but
    // not yet collected does not hold up the next.
    if (last != state->prepared.end() &&
        last->second.data.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    const Int2 center = TileNear(point);
    for (int z = center.y - PreparedRing; z <= center.y + PreparedRing; ++z) {
        for (int x = center.x - PreparedRing; x <= center.x + PreparedRing; ++x) {
            const TileKey key{x, z};
            if (state->tiles.contains(key) || state->prepared.contains(key)) continue;
            state->prepared[key] = {std::async(std::launch::async, NavTile::Build, Int2(x, z), Gather({x, z})),
                                    state->collections};
            state->lastPrepared = key;
            return;
        }
    }
}

void NavMesh::RequireAround(Vec3 a, Vec3 b, float margin) {
    Require(TileNear(glm::min(a, b) - margin), TileNear(glm::max(a, b) + margin));
}

void NavMesh::Require(Int2 first, Int2 last) {
    // The caller needs every tile before it can answer, so those missing are built side by side, and joined in order.
    std::vector<Int2> missing;
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            if (!state->tiles.contains({x, z})) missing.emplace_back(x, z);
        }
    }
    if (missing.empty()) return;
    // Runs parallel to `missing`: started[i] is valid for a tile that was already under way; for
    // the rest, geometries[i] is the input and built[i] the output.
    std::vector<std::future<TileData>> started(missing.size());
    std::vector<NavGeometry> geometries(missing.size());
    std::vector<std::size_t> unstarted;
    for (std::size_t i = 0; i < missing.size(); ++i) {
        // Extracting takes the entry out of `prepared`, so a later Collect does not come across it
        // again.
        auto prepared = state->prepared.extract(TileKey{missing[i].x, missing[i].y});
        if (prepared) {
            started[i] = std::move(prepared.mapped().data);
        } else {
            geometries[i] = Gather(missing[i]);
            unstarted.push_back(i);
        }
    }
    std::vector<TileData> built(missing.size());
    std::atomic<std::size_t> next = 0;
    const auto build = [&] {
        // The atomic counter hands out each position once, so no two threads write the same
        // built[i].
        for (std::size_t taken; (taken = next++) < unstarted.size();) {
            const std::size_t i = unstarted[taken];
            built[i] = NavTile::Build(missing[i], geometries[i]);
        }
    };
    // The main thread builds too, as it would otherwise only wait.
    const std::size_t threads = std::max(1u, std::thread::hardware_concurrency());
    // The calling thread counts as one: 3 tiles on 8 threads need 2 helpers, 20 tiles need 7. The
    // test for empty keeps the unsigned subtraction from wrapping below zero.
    const std::size_t helpers = unstarted.empty() ? 0 : std::min(unstarted.size(), threads) - 1;
    std::vector<std::future<void>> workers;
    workers.reserve(helpers);
    for (std::size_t i = 0; i < helpers; ++i) workers.push_back(std::async(std::launch::async, build));
    build();
    // Every helper must be done before `built` is read; get() also passes on an exception from a
    // build.
    for (std::future<void>& worker : workers) worker.get();
    for (std::size_t i = 0; i < missing.size(); ++i) {
        // Joining follows the row order of `missing`, whichever build finished first.
        Join(missing[i], started[i].valid() ? started[i].get() : std::move(built[i]));
    }
}

NavGeometry NavMesh::Gather(Int2 tile) const {
    NavGeometry geometry;
    source(NavTile::Surroundings(tile), geometry);
    return geometry;
}

}  // namespace Veldra
