#pragma once

#include <optional>
#include <vector>

#include "platform/physics/physics.h"

namespace Veldra {

class PieceBehaviour;
struct PieceSocket;

/// Where a piece is about to go.
struct PieceSite {
    Vec3 PointAt(Vec3 local) const { return position + rotation * local; }

    Vec3 position;
    Quat rotation;
    /// A site is on a socket, on a surface, or in the air.
    const PieceSocket* socket = nullptr;
    std::optional<RaycastHit> surface;
};

class PlacementCondition : public Object {
public:
    virtual bool Allows(const PieceBehaviour& piece, const PieceSite& site) const = 0;
};

/// The piece needs free room and, unless it is snapped, something level to stand on.
class ExternalCollisionCondition : public PlacementCondition {
public:
    static void Describe(Schema<ExternalCollisionCondition>& schema);

    /// True: the ground will do. False: only another piece's floor.
    bool RequireBuildableSurface() const { return requireBuildableSurface; }
    bool Allows(const PieceBehaviour& piece, const PieceSite& site) const override;

private:
    bool CanStandOn(const RaycastHit& surface) const;

    bool requireBuildableSurface = true;
    /// The room that must be free; by default the piece's own, less a margin.
    std::optional<Vec3> center, size;
    LayerMask blockedBy{Layer::Default, Layer::Building};
};

/// The piece must be carried by the ground, or by pieces that are.
class ExternalPhysicsCondition : public PlacementCondition {
public:
    struct Support {
        bool ground = false;
        std::vector<const PieceBehaviour*> pieces;
    };

    static void Describe(Schema<ExternalPhysicsCondition>& schema);

    bool Allows(const PieceBehaviour& piece, const PieceSite& site) const override;
    Support FindSupport(const PieceBehaviour& piece, const PieceSite& site) const;

    /// A sleeping piece stands whatever becomes of its support.
    bool IsSleeping() const { return sleeping; }
    void SetSleeping(bool value) { sleeping = value; }

    Event<> OnAffectedByPhysics;

private:
    /// Where its support must reach; by default a slab around its base.
    std::optional<Vec3> center, size;
    bool sleeping = false;
};

}  // namespace Veldra
