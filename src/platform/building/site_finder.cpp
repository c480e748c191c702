#include "platform/building/site_finder.h"

#include <algorithm>
#include <limits>

#include "platform/building/build_manager.h"
#include "platform/building/piece.h"

namespace Veldra {
namespace {

constexpr LayerMask Surfaces{Layer::Terrain, Layer::Building, Layer::Default};
/// How far ahead a piece is held when the viewer looks at nothing near, beyond its own depth.
constexpr float HoldDistance = 3.5f;
constexpr float SnapReach = 9;
/// How far from the line of sight, and how far behind what blocks it, a snapped piece's middle may be.
constexpr float SnapRadius = 1.9f;
constexpr float LongestDrop = 6;
constexpr float SameSpot = 0.3f;
/// What a socket's score loses for each metre away, and for facing the viewer; a metre off the line costs 1.
constexpr float DistancePenalty = 0.08f, FacingPenalty = 0.05f;

std::optional<RaycastHit> Cast(Vec3 from, Vec3 direction, float distance, LayerMask layers = Surfaces) {
    return Physics::Raycast(from, direction, distance, layers, Triggers::Ignore);
}

bool IsTaken(const PieceBehaviour& piece, Vec3 position) {
    return std::ranges::any_of(BuildManager::Instance->PlacedPieces(), [&](const PieceBehaviour* placed) {
        return SqrDistance(placed->Position(), position) < SameSpot * SameSpot &&
               placed->SocketKind() == piece.SocketKind();
    });
}

PieceSite SiteOf(const PieceBehaviour& host, const PieceSocket& socket, int way) {
    const float angle = 360.0f * static_cast<float>(way) / static_cast<float>(socket.ways);
    const Quat side = host.Owner().Rotation() * AngleAxis(angle, Axis::Up);
    return {host.Position() + side * socket.position, side * AngleAxis(socket.yaw, Axis::Up), &socket, {}};
}

/// Lower is better; none for a site that is not looked at.
std::optional<float> Score(const PieceBehaviour& piece, const PieceSite& site, const Ray& sight, float reach) {
    // A platform is aimed at by its top, since most of it is underground.
    const Vec3 middle = piece.Clearance() > 0 ? site.position : site.PointAt(piece.LocalBounds().Center());
    const float along = glm::dot(middle - sight.origin, sight.direction);
    const float off = Distance(middle, sight.PointAt(along));
    if (along < 0 || along > reach || off > SnapRadius) return std::nullopt;
    return off + along * DistancePenalty - glm::dot(site.rotation * Axis::Forward, sight.direction) * FacingPenalty;
}

std::optional<PieceSite> FindSocketSite(const PieceBehaviour& piece, const Ray& sight) {
    const auto blocker = Cast(sight.origin, sight.direction, SnapReach);
    const float reach = blocker ? std::min(blocker->distance + SnapRadius, SnapReach) : SnapReach;

    std::optional<PieceSite> best;
    float bestScore = std::numeric_limits<float>::infinity();
    for (const PieceBehaviour* host : BuildManager::Instance->PlacedPieces()) {
        if (Distance(host->Position(), sight.origin) > 2 * SnapReach) continue;
        for (const PieceSocket& socket : host->Sockets()) {
            if (socket.kind != piece.SocketKind()) continue;
            for (int way = 0; way < socket.ways; ++way) {
                const PieceSite site = SiteOf(*host, socket, way);
                const std::optional<float> score = Score(piece, site, sight, reach);
                if (!score || *score >= bestScore || IsTaken(piece, site.position)) continue;
                best = site;
                bestScore = *score;
            }
        }
    }
    return best;
}

/// The highest ground under the corners of a platform.
float HighestGround(const PieceBehaviour& piece, const PieceSite& site) {
    const Vec3 extents = piece.LocalBounds().Extents();
    float highest = site.position.y;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        const Vec3 above = site.PointAt({corner.x * extents.x, LongestDrop / 2, corner.y * extents.z});
        if (const auto ground = Cast(above, -Axis::Up, LongestDrop, Layer::Terrain)) {
            highest = std::max(highest, ground->point.y);
        }
    }
    return highest;
}

PieceSite FindFreeSite(const PieceBehaviour& piece, const Ray& sight, Quat turn) {
    const float depth = piece.LocalBounds().Extents().z;
    PieceSite site;
    site.rotation = AngleAxis(Yaw(sight.direction) + 180, Axis::Up) * turn;
    site.position = sight.PointAt(HoldDistance + depth);
    site.surface = Cast(sight.origin, sight.direction, HoldDistance + depth);

    // From the air, or from the face of a wall, it sinks to what lies below.
    if (!site.surface || site.surface->normal.y < 0.5f) {
        if (site.surface) site.position = site.surface->point + Flat(site.surface->normal) * (depth + 0.05f);
        site.surface = Cast(site.position, -Axis::Up, LongestDrop);
    }
    if (!site.surface) return site;

    site.position = site.surface->point;
    if (piece.Clearance() > 0) site.position.y = HighestGround(piece, site) + piece.Clearance();
    return site;
}

}  // namespace

PieceSite FindPieceSite(const PieceBehaviour& piece, const Ray& sight, Quat turn) {
    if (!piece.SocketKind().empty()) {
        if (const std::optional<PieceSite> snapped = FindSocketSite(piece, sight)) return *snapped;
    }
    return FindFreeSite(piece, sight, turn);
}

}  // namespace Veldra
