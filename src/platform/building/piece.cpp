/*
 * Decides whether a piece may stand at a site, and takes a piece from placed to removed or
 * collapsed. A piece signs up with the build manager when it is enabled and signs off when
 * disabled, if there is a manager at that moment. State changes go through ChangeState; Collapse
 * uses it too, before it leaves a separate debris object in place of its own.
 */
#include "platform/building/piece.h"

#include <algorithm>

#include "platform/building/build_manager.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"

namespace Veldra {
namespace {

constexpr float DebrisSeconds = 4;
/// Debris is a little smaller than its piece, so that it slips out from between its neighbours.
constexpr float DebrisShrink = 0.85f;
constexpr float DebrisSpin = 40;

}  // namespace

VELDRA_TYPE(PieceBehaviour);

void PieceSocket::Describe(Schema<PieceSocket>& schema) {
    schema.Field(VELDRA_MEMBER(PieceSocket, kind)).Required();
    schema.Field(VELDRA_MEMBER(PieceSocket, position));
    schema.Field(VELDRA_MEMBER(PieceSocket, yaw));
    schema.Field(VELDRA_MEMBER(PieceSocket, ways));
}

void PieceBehaviour::Describe(Schema<PieceBehaviour>& schema) {
    schema.Field(VELDRA_MEMBER(PieceBehaviour, name)).Required();
    schema.Field(VELDRA_MEMBER(PieceBehaviour, socketKind));
    schema.Field(VELDRA_MEMBER(PieceBehaviour, requireSocket));
    schema.Field(VELDRA_MEMBER(PieceBehaviour, sockets));
    schema.Field(VELDRA_MEMBER(PieceBehaviour, rotationAxis));
    schema.Field(VELDRA_MEMBER(PieceBehaviour, center));
    schema.Field(VELDRA_MEMBER(PieceBehaviour, size));
    schema.Field(VELDRA_MEMBER(PieceBehaviour, clearance));
    schema.Field(VELDRA_MEMBER(PieceBehaviour, bearsWeight));
    schema.Field(VELDRA_MEMBER(PieceBehaviour, conditions));
}

// The first condition to refuse settles it, so later ones may not be asked. A piece without
// conditions fits wherever its socket demand is met.
bool PieceBehaviour::FitsAt(const PieceSite& site) const {
    if (requireSocket && !site.socket) return false;
    return std::ranges::all_of(conditions, [&](const auto& condition) { return condition->Allows(*this, site); });
}

void PieceBehaviour::OnEnable() {
    if (BuildManager::Instance) BuildManager::Instance->Add(*this);
}

void PieceBehaviour::OnDisable() {
    if (BuildManager::Instance) BuildManager::Instance->Forget(*this);
}

// The state is stored before the manager hears of it, so a support check made during that call
// already sees the new state. Only `Remove` sends the notice; a collapse does not.
void PieceBehaviour::ChangeState(PieceState newState) {
    state = newState;
    if (state == PieceState::Remove) BuildManager::Instance->SupportChanged();
}

// The owner is destroyed last, because the debris copies its position, rotation and model first.
void PieceBehaviour::Collapse() {
    ChangeState(PieceState::Collapsed);
    if (auto* physics = FindCondition<ExternalPhysicsCondition>()) physics->OnAffectedByPhysics.Raise();

    GameObject& debris = GameObject::Create(name + " Debris");
    debris.SetLayer(Layer::Debris);
    debris.SetPositionAndRotation(Position(), Owner().Rotation());
    if (const auto* renderer = GetComponent<MeshRenderer>()) {
        debris.AddComponent<MeshRenderer>().SetModel(renderer->GetModel());
    }
    // Only the collider shrinks, a 2 m side to 1.7 m; the model keeps its full size.
    debris.AddComponent<BoxCollider>().SetBox(center, size * DebrisShrink);
    debris.AddComponent<RigidBody>().AddTorque(Random().OnUnitSphere() * DebrisSpin);
    Destroy(&debris, DebrisSeconds);
    Destroy(&Owner());
}

}  // namespace Veldra
