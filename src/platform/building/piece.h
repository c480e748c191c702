#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/building/conditions.h"
#include "platform/scene/component.h"

namespace Veldra {

/// A place on a piece where another may snap.
struct PieceSocket {
    static void Describe(Schema<PieceSocket>& schema);

    /// The `socketKind` of the pieces it takes.
    std::string kind;
    Vec3 position;
    float yaw = 0;
    /// How often it repeats, evenly, around the piece's vertical.
    int ways = 1;
};

enum class PieceState { Placed, Remove, Collapsed };

/// Something that the builder can place. It stands upright, with its origin where it meets what carries it.
class PieceBehaviour : public Component {
public:
    static void Describe(Schema<PieceBehaviour>& schema);

    const std::string& Name() const { return name; }
    const std::string& SocketKind() const { return socketKind; }
    bool RequireSocket() const { return requireSocket; }
    const std::vector<PieceSocket>& Sockets() const { return sockets; }
    /// One press of the rotate button, as Euler angles.
    Vec3 RotationAxis() const { return rotationAxis; }
    /// The room it takes, in its own space.
    Bounds LocalBounds() const { return Bounds::Around(center, size); }
    /// Above 0 for a platform, which is set this far over the highest ground beneath it.
    float Clearance() const { return clearance; }
    /// Whether other pieces can stand on it or hang from it.
    bool BearsWeight() const { return bearsWeight; }

    /// The first of that class, or none.
    template <class T>
    T* FindCondition() const {
        for (const auto& condition : conditions) {
            if (T* match = dynamic_cast<T*>(condition.get())) return match;
        }
        return nullptr;
    }
    bool FitsAt(const PieceSite& site) const;

    PieceState State() const { return state; }
    /// A piece that leaves `Placed` no longer carries anything.
    void ChangeState(PieceState newState);
    /// Tells its physics condition's listeners, and gives way to tumbling debris.
    void Collapse();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string name;
    std::string socketKind;
    bool requireSocket = false;
    std::vector<PieceSocket> sockets;
    Vec3 rotationAxis{0, 30, 0};
    Vec3 center, size{1};
    float clearance = 0;
    bool bearsWeight = false;
    std::vector<std::unique_ptr<PlacementCondition>> conditions;
    PieceState state = PieceState::Placed;
};

}  // namespace Veldra
