/*
 * Measures water with two downward rays on every second physics step, and keeps the results in
 * three values that raise events on change. The first ray finds a surface near the object, the
 * second the ground under it.
 */
#include "player/movement/water_detector.h"

#include "platform/physics/physics.h"

namespace Veldra {
namespace {

constexpr float DeepestWater = 10;

}  // namespace

VELDRA_TYPE(WaterDetector);

void WaterDetector::Describe(Schema<WaterDetector>& schema) {
    schema.Field(VELDRA_MEMBER(WaterDetector, waterLayerMask));
    schema.Field(VELDRA_MEMBER(WaterDetector, groundLayerMask));
    schema.Field(VELDRA_MEMBER(WaterDetector, swimDepth));
    schema.Field(VELDRA_MEMBER(WaterDetector, raycastStartOffsetUP));
    schema.Field(VELDRA_MEMBER(WaterDetector, waterRaycastLenght));
}

void WaterDetector::SetIsInWater(bool value) { SetAndRaiseIfChanged(isInWater, value, OnIsInWaterChanged); }

void WaterDetector::SetIsSwim(bool value) { SetAndRaiseIfChanged(isSwim, value, OnIsSwimChanged); }

void WaterDetector::SetCurrentDepth(float value) { SetAndRaiseIfChanged(currentDepth, value, OnCurrentDepthChanged); }

void WaterDetector::Awake() {
    // Each detector works in every second step; chance spreads them over both.
    isNeedUpdateRaycast = Random().Chance(0.5f);
}

void WaterDetector::FixedUpdate() {
    if (std::exchange(isNeedUpdateRaycast, !isNeedUpdateRaycast)) Detect();
}

void WaterDetector::Detect() {
    const Vec3 lift = Axis::Up * raycastStartOffsetUP;
    // Cast from above, so that a surface slightly higher than the object is found: a lift of 0.3
    // and a length of 0.5 cover 0.3 above to 0.2 below.
    const auto surface = Physics::Raycast(Position() + lift, -Axis::Up, waterRaycastLenght, waterLayerMask);
    if (!surface) return LeaveWater();

    SetIsInWater(true);
    // The lift is taken off again below: ground hit at 1.5 with a lift of 0.3 is 1.2 deep.
    const auto ground = Physics::Raycast(surface->point + lift, -Axis::Up, DeepestWater, groundLayerMask);
    // Water reaches under its banks, where the ground lies above it.
    const float depth = ground ? std::max(ground->distance - raycastStartOffsetUP, 0.0f) : DeepestWater;
    // Set before the swim flag, so that listeners of OnIsSwimChanged read the new depth.
    SetCurrentDepth(depth);
    SetIsSwim(depth > swimDepth);
}

void WaterDetector::LeaveWater() {
    SetIsInWater(false);
    SetIsSwim(false);
    SetCurrentDepth(0);
}

}  // namespace Veldra
