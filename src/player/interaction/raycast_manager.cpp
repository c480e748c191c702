/*
 * Finds the player's target on every second physics step and writes it to RaycastModel, whose
 * listeners learn of changes from there. A ray along this object's forward axis is tried first,
 * and the box search runs only when that ray yields nothing on a layer of targetMask. When the box
 * holds no candidate either, the model's collider is cleared.
 */
#include "player/interaction/raycast_manager.h"

#include "framework/models/models_holder.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "player/damage/player_damageable.h"
#include "player/damage/target.h"
#include "player/interaction/raycast_model.h"

namespace Veldra {

using Models::RaycastModel;

namespace {

// The box query writes into an array of this size, so at most this many colliders are weighed in
// one search.
constexpr size_t MaxCandidates = 8;

// Keeps the closest collider offered so far. It starts from the largest float, so that a first
// offer at any real distance is taken; on a tie the earlier one stays.
struct NearestToCrosshair {
    void Offer(Collider& candidate, float candidateDistance) {
        if (candidateDistance >= sqrDistance) return;
        collider = &candidate;
        sqrDistance = candidateDistance;
    }

    Collider* collider = nullptr;
    float sqrDistance = std::numeric_limits<float>::max();
};

// Left squared, since only the order matters. On a screen of 1920 by 1080 the middle is (960,
// 540), so a centre drawn at (990, 580) gives 900 + 1600 = 2500.
float SqrPixelsFromCrosshair(Collider& collider) {
    const Vec2 onScreen = GameModels().playerMainCamera->WorldToScreenPoint(collider.WorldBounds().Center());
    const Vec2 offset = onScreen - Engine::Get<Input>().ScreenSize() / 2.0f;
    return glm::dot(offset, offset);
}

/// The creature whose dead body the collider is part of, or none.
const GameObject* BodyOfTheDead(const Collider& collider) {
    const Target* target = collider.Owner().GetComponentInParent<Target>();
    return target && target->Health().IsEmpty() ? &target->Owner() : nullptr;
}

/// A creature that may still fight, not the player's own pet, whose body is no reason to leave the loot.
bool IsLivingEnemy(const Collider& collider) {
    const Target* target = collider.Owner().GetComponentInParent<Target>();
    return target && !target->Health().IsEmpty() && collider.Owner().Tag() == RaycastModel::EnemyTag;
}

}  // namespace

VELDRA_TYPE(RaycastManager);

void RaycastManager::Describe(Schema<RaycastManager>& schema) {
    schema.Field(VELDRA_MEMBER(RaycastManager, rayCastMask));
    schema.Field(VELDRA_MEMBER(RaycastManager, targetMask));
    schema.Field(VELDRA_MEMBER(RaycastManager, distance));
    schema.Field(VELDRA_MEMBER(RaycastManager, overlapBoxCenter));
    schema.Field(VELDRA_MEMBER(RaycastManager, overlapBoxHalfExtents));
}

void RaycastManager::Awake() {
    // Without a damageable the field stays empty, and IsCandidate then rules out nothing by it.
    if (const auto* damageable = GameModels().playerGO->GetComponentInChildren<PlayerDamageable>()) {
        playerHitBoxCollider = damageable->GetComponent<Collider>();
    }
    GameModels().raycastModel->SetRaycastManagerTransform(&Owner());
}

void RaycastManager::FixedUpdate() {
    // The exchange returns the old flag and stores its opposite, so working and idle steps
    // alternate, beginning with a working one.
    if (!std::exchange(isNeedUpdateRaycast, !isNeedUpdateRaycast)) return;
    if (!TargetStraightAhead()) TargetNearby();
}

bool RaycastManager::TargetStraightAhead() {
    const Ray ray{Position(), Owner().Forward()};
    auto hit = Physics::Raycast(ray.origin, ray.direction, distance, rayCastMask);
    // A fallen body is there to be looted, and must not shield an enemy behind it that may still be fighting.
    if (const GameObject* body = hit ? BodyOfTheDead(*hit->collider) : nullptr) {
        const auto behind = Physics::RaycastPast(body, ray, distance, rayCastMask);
        // The body stays the hit unless what lies behind passes both tests; a wall there changes
        // nothing.
        if (behind && IsLivingEnemy(*behind->collider) && targetMask.Contains(behind->collider->Owner().GetLayer()))
            hit = behind;
    }
    // The ray may be stopped by a layer that is in rayCastMask but not in targetMask. Such a thing
    // blocks the view without being a target, and the nearby search gets its turn.
    if (!hit || !targetMask.Contains(hit->collider->Owner().GetLayer())) return false;
    RaycastModel& model = *GameModels().raycastModel;
    model.SetHitCollider(hit->collider);
    model.SetHitDistance(hit->distance);
    model.SetHitPoint(hit->point);
    model.SetIsDirectRaycastHit(true);
    return true;
}

void RaycastManager::TargetNearby() {
    RaycastModel& model = *GameModels().raycastModel;
    model.SetIsDirectRaycastHit(false);
    Collider* target = BestInBox();
    model.SetHitCollider(target);
    model.SetHitPoint(target ? target->ClosestPoint(Position()) : Vec3());
    // Reads back the point stored just above, so the point must be set first. Without a target the
    // distance is 0, which alone doesn't tell a touch from nothing; HasHitObject does.
    model.SetHitDistance(target ? Distance(model.HitPoint(), Position()) : 0);
}

Collider* RaycastManager::BestInBox() const {
    std::array<Collider*, MaxCandidates> overlapColliders;
    const int count = Physics::OverlapBox(Owner().TransformPoint(overlapBoxCenter), overlapBoxHalfExtents,
                                          Owner().Rotation(), overlapColliders, targetMask);
    NearestToCrosshair any, enemy;
    for (Collider* collider : std::span(overlapColliders).first(count)) {
        if (!IsCandidate(*collider)) continue;
        const float sqrDistance = SqrPixelsFromCrosshair(*collider);
        any.Offer(*collider, sqrDistance);
        if (collider->Owner().Tag() == RaycastModel::EnemyTag) enemy.Offer(*collider, sqrDistance);
    }
    // An enemy wins even when something else is closer to the middle: with a crate at 100 and an
    // enemy at 2500, the enemy is returned. When no enemy was offered, the closest candidate is,
    // or null if there was none.
    return enemy.collider && enemy.sqrDistance > any.sqrDistance ? enemy.collider : any.collider;
}

// Used by the box search only. The straight ray goes by layers, so these tags don't keep a thing
// from being targeted when it is aimed at directly.
bool RaycastManager::IsCandidate(const Collider& collider) const {
    const std::string& tag = collider.Owner().Tag();
    return playerHitBoxCollider != &collider && tag != RaycastModel::BuildingTag && tag != RaycastModel::FishTag &&
           tag != RaycastModel::PetTag;
}

}  // namespace Veldra
