/*
 * Two independent tests of a PieceSite: one asks for a socket or a fit surface and for free room,
 * the other for something underneath that carries the piece. Both measure with boxes turned to the
 * site's rotation, sized from the piece's bounds unless content gives its own. FindSupport serves
 * placed pieces too, when BuildManager looks for those that have lost their hold.
 */
#include "platform/building/conditions.h"

#include <array>

#include "platform/building/piece.h"

namespace Veldra {
namespace {

constexpr float SteepestSurface = 35;
/// Lets pieces stand close together.
constexpr float RoomShare = 0.8f;
constexpr float BaseSlabHeight = 0.4f;
/// These count even as triggers.
constexpr LayerMask Occupants{Layer::Player, Layer::Enemy, Layer::Water};

}  // namespace

VELDRA_TYPE(ExternalCollisionCondition);
VELDRA_TYPE(ExternalPhysicsCondition);

void ExternalCollisionCondition::Describe(Schema<ExternalCollisionCondition>& schema) {
    schema.Field(VELDRA_MEMBER(ExternalCollisionCondition, requireBuildableSurface));
    schema.Field(VELDRA_MEMBER(ExternalCollisionCondition, center));
    schema.Field(VELDRA_MEMBER(ExternalCollisionCondition, size));
    schema.Field(VELDRA_MEMBER(ExternalCollisionCondition, blockedBy));
}

bool ExternalCollisionCondition::Allows(const PieceBehaviour& piece, const PieceSite& site) const {
    // A socket is enough by itself; the surface is then not examined.
    if (!site.socket && !(site.surface && CanStandOn(*site.surface))) return false;

    const Vec3 middle = site.PointAt(center.value_or(piece.LocalBounds().Center()));
    // OverlapBox takes half sizes. A piece 2 wide is tested 0.8 to each side of the middle,
    // leaving 0.2 free at either edge. A `size` from content is not shrunk by RoomShare.
    const Vec3 extents = size.value_or(piece.LocalBounds().Size() * RoomShare) * 0.5f;
    // One slot will do, as only whether something was found matters.
    std::array<Collider*, 1> found{};
    return Physics::OverlapBox(middle, extents, site.rotation, found, blockedBy, Triggers::Ignore) == 0 &&
           Physics::OverlapBox(middle, extents, site.rotation, found, Occupants) == 0;
}

bool ExternalCollisionCondition::CanStandOn(const RaycastHit& surface) const {
    // A slope of exactly 35 degrees still passes.
    if (Angle(surface.normal, Axis::Up) > SteepestSurface) return false;
    const GameObject& object = surface.collider->Owner();
    // For a surface that belongs to a piece, BearsWeight decides alone; its layer is not
    // consulted.
    if (const auto* floor = object.GetComponentInParent<PieceBehaviour>()) return floor->BearsWeight();
    return requireBuildableSurface && object.GetLayer() == Layer::Terrain;
}

void ExternalPhysicsCondition::Describe(Schema<ExternalPhysicsCondition>& schema) {
    schema.Field(VELDRA_MEMBER(ExternalPhysicsCondition, center));
    schema.Field(VELDRA_MEMBER(ExternalPhysicsCondition, size));
}

bool ExternalPhysicsCondition::Allows(const PieceBehaviour& piece, const PieceSite& site) const {
    const Support support = FindSupport(piece, site);
    // This asks only for direct contact. Whether the carrying pieces stand themselves is followed
    // up in BuildManager::UnsupportedPieces.
    return support.ground || !support.pieces.empty();
}

ExternalPhysicsCondition::Support ExternalPhysicsCondition::FindSupport(const PieceBehaviour& piece,
                                                                        const PieceSite& site) const {
    const Vec3 footprint = piece.LocalBounds().Size() * RoomShare;
    // By default a flat slab around the piece's origin: bounds of 2 by 3 by 2 give 1.6 by 0.4 by
    // 1.6, reaching 0.2 above and below.
    const Vec3 extents = size.value_or(Vec3(footprint.x, BaseSlabHeight, footprint.z)) * 0.5f;
    std::array<Collider*, 64> found{};
    const int count = Physics::OverlapBox(site.PointAt(center.value_or(Vec3())), extents, site.rotation, found,
                                          {Layer::Terrain, Layer::Building}, Triggers::Ignore);
    Support support;
    for (const Collider* collider : std::span(found).first(count)) {
        const auto* other = collider->Owner().GetComponentInParent<PieceBehaviour>();
        // Whatever belongs to no piece counts as ground, on the Building layer as well as on
        // Terrain.
        if (!other) {
            support.ground = true;
        } else if (other != &piece && other->BearsWeight() && other->State() == PieceState::Placed) {
            support.pieces.push_back(other);
        }
    }
    return support;
}

}  // namespace Veldra
