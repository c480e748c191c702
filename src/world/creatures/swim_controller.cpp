/*
 * Adapts a creature to water in three ways: the height of its view, its run speed and the weight
 * of its water animation layer. Events of the water detector drive each of them, OnEnable applies
 * them once, and OnDisable puts them back. Death while swimming hands the view's height over to a
 * tween, and the normal height updates then stand aside.
 */
#include "world/creatures/swim_controller.h"

#include "platform/animation/animator.h"
#include "player/movement/water_detector.h"
#include "world/creatures/enemy_health.h"
#include "world/creatures/enemy_run_speed.h"

namespace Veldra {
namespace {

constexpr float LayerFadeSeconds = 0.25f;
constexpr float SinkSeconds = 1;

}  // namespace

void SwimControllerBase::Describe(Schema<SwimControllerBase>& schema) {
    schema.Link(VELDRA_MEMBER(SwimControllerBase, waterDetector)).Required();
    schema.Link(VELDRA_MEMBER(SwimControllerBase, animator)).Required();
    schema.Field(VELDRA_MEMBER(SwimControllerBase, viewTransform)).Required();
    schema.Link(VELDRA_MEMBER(SwimControllerBase, enemyRunSpeedModificator)).Required();
    schema.Field(VELDRA_MEMBER(SwimControllerBase, swimRunSpeedMultiplier));
    schema.Field(VELDRA_MEMBER(SwimControllerBase, swimDeathOffset));
    schema.Field(VELDRA_MEMBER(SwimControllerBase, swimDeathOffsetDelay));
}

void SwimControllerBase::OnEnable() {
    Listen(waterDetector->OnIsInWaterChanged, this, &SwimControllerBase::UpdateViewHeight);
    Listen(waterDetector->OnCurrentDepthChanged, this, &SwimControllerBase::UpdateViewHeight);
    Listen(waterDetector->OnIsSwimChanged, this, &SwimControllerBase::UpdateSpeed);
    Listen(waterDetector->OnIsSwimChanged, this, &SwimControllerBase::UpdateAnimation);
    Listen(WatchedHealth().OnDeath, this, &SwimControllerBase::SinkIfSwimming);
    // Both indices must be known before UpdateAnimation below, which reads and writes the water
    // layer.
    groundLayer = animator->GetLayerIndex("GroundLayer");
    waterLayer = animator->GetLayerIndex("WaterLayer");
    // The events report only changes, so a creature enabled while already in water needs its state
    // applied here.
    UpdateViewHeight();
    UpdateSpeed();
    UpdateAnimation();
}

void SwimControllerBase::OnDisable() {
    // The tweens go first; left running, they would keep writing the height and the layer weight
    // after the resets below.
    layerTween.Kill();
    deathTween.Kill();
    SetViewHeight(0);
    animator->SetLayerWeight(groundLayer, 1);
    animator->SetLayerWeight(waterLayer, 0);
    // Clears the flag and tests its old value in one step: the multiplier is taken back only if it
    // was added, and the next OnEnable starts unslowed.
    if (std::exchange(isSlowed, false)) enemyRunSpeedModificator->RemoveMultiplier(swimRunSpeedMultiplier);
}

bool SwimControllerBase::IsDeadInDeepWater() const { return waterDetector->IsSwim() && WatchedHealth().IsEmpty(); }

void SwimControllerBase::SetViewHeight(float height) {
    const Vec3 position = viewTransform->LocalPosition();
    viewTransform->SetLocalPosition({position.x, height, position.z});
}

void SwimControllerBase::UpdateViewHeight() {
    // The sinking tween owns the height from here on; a change of depth would otherwise pull the
    // corpse back to its swimming height.
    if (IsDeadInDeepWater()) return;
    // Capped at the swim depth, beyond which the body floats. If that is 1.2, water 0.5 deep
    // lowers the view by 0.5 and water 3 deep by 1.2.
    const float depth = std::min(waterDetector->CurrentDepth(), waterDetector->SwimDepth());
    SetViewHeight(waterDetector->IsInWater() ? -depth : 0);
}

void SwimControllerBase::UpdateSpeed() {
    // Only its own multiplier may be taken back: frost adds an equal one.
    if (isSlowed == waterDetector->IsSwim()) return;
    // The flag and the detector differ here, so flipping the flag makes them agree. Repeated
    // events with the same state never get this far, which keeps adds and removes paired.
    isSlowed = !isSlowed;
    if (isSlowed) {
        enemyRunSpeedModificator->AddMultiplier(swimRunSpeedMultiplier);
    } else {
        enemyRunSpeedModificator->RemoveMultiplier(swimRunSpeedMultiplier);
    }
}

void SwimControllerBase::UpdateAnimation() {
    // Ends a fade still under way, so that two tweens do not write one weight. The new one reads
    // the current weight, so turning back halfway does not jump.
    layerTween.Kill();
    const auto weight = [this] { return animator->GetLayerWeight(waterLayer); };
    const auto setWeight = [this](float value) { animator->SetLayerWeight(waterLayer, value); };
    layerTween = Tweens::To(this, weight, setWeight, waterDetector->IsSwim() ? 1.0f : 0.0f, LayerFadeSeconds);
}

void SwimControllerBase::SinkIfSwimming() {
    // EnemyHealth stores the new value before it raises its death event, so the pool already reads
    // as empty here. A death on land or in shallow water leaves the view alone.
    if (!IsDeadInDeepWater()) return;
    deathTween.Kill();
    // With the default delay the move starts 1 second after death and ends a second later.
    deathTween = Tweens::LocalMoveY(*viewTransform, swimDeathOffset, SinkSeconds).SetDelay(swimDeathOffsetDelay);
}

VELDRA_TYPE(EnemySwimController);

void EnemySwimController::Describe(Schema<EnemySwimController>& schema) {
    schema.Base<SwimControllerBase>();
    schema.Link(VELDRA_MEMBER(EnemySwimController, enemyHealth)).Required();
}

IHealth& EnemySwimController::WatchedHealth() const { return *enemyHealth; }

}  // namespace Veldra
