/*
 * Tests the player's position against a box in alternate physics steps and raises an event when
 * the answer changes, without using physics contacts.
 */
#include "world/zones/detect_player_zone.h"

#include "framework/models/models_holder.h"
#include "framework/scenes/scene_transition_model.h"
#include "platform/physics/collider.h"

namespace Veldra {

VELDRA_TYPE(DetectPlayerZone);

void DetectPlayerZone::Describe(Schema<DetectPlayerZone>& schema) {
    schema.Link(VELDRA_MEMBER(DetectPlayerZone, boxCollider)).Required();
    schema.Field(VELDRA_MEMBER(DetectPlayerZone, OnIsPlayerInZoneChanged));
}

void DetectPlayerZone::SetIsPlayerInZone(bool value) {
    SetAndRaiseIfChanged(isPlayerInZone, value, OnIsPlayerInZoneChanged);
}

void DetectPlayerZone::Awake() { isNeedCheck = Random().Chance(0.5f); }

void DetectPlayerZone::FixedUpdate() {
    // Reads the flag and flips it in one go: starting from true, the first, third and fifth steps
    // test.
    if (!std::exchange(isNeedCheck, !isNeedCheck)) return;
    // Until a transition ends, the player's position belongs to the scene they left.
    if (GameModels().sceneTransitionModel->IsSceneTransition()) return;
    SetIsPlayerInZone(Contains(GameModels().playerGO->Position()));
}

bool DetectPlayerZone::Contains(Vec3 point) const {
    // Measured in the collider's local space, so the box may be turned or scaled.
    const Vec3 offset = boxCollider->Owner().InverseTransformPoint(point) - boxCollider->Center();
    // With a size of 4, an offset of 1.9 is inside and one of exactly 2 is outside.
    return glm::all(glm::lessThan(glm::abs(offset), boxCollider->Size() / 2.0f));
}

}  // namespace Veldra
