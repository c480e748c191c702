/*
 * Turns the height of a landing into damage that grows evenly from nothing at MinDamageHeight to
 * the full health at MaxDamageHeight, and goes on growing above that. Falls too low to hurt return
 * before any ray is cast for water.
 */
#include "player/movement/fall_damage.h"

#include "platform/character/character_locomotion.h"
#include "platform/physics/physics.h"
#include "player/damage/player_damageable.h"
#include "player/damage/target.h"
#include "player/movement/water_detector.h"
#include "player/vitals/movement_settings.h"
#include "player/vitals/vitals.h"

namespace Veldra::Controllers {
namespace {

bool LandedInWater(Vec3 feet, const Models::PlayerFallDamageModel& settings) {
    constexpr float Reach = 5;
    const auto water = Physics::Raycast(feet, -Axis::Up, Reach, settings.WaterLayerMask());
    if (!water || water->collider->Owner().Tag() != WaterTag) return false;
    const auto ground = Physics::Raycast(feet, -Axis::Up, Reach, settings.GroundLayerMask());
    // Both rays start at the feet, so the difference is the depth: water at 0.2 and ground at 2.2
    // make 2. No ground within Reach counts as deep enough.
    return !ground || ground->distance - water->distance >= settings.WaterNoDamageDepth();
}

}  // namespace

VELDRA_TYPE(FallDamageController);

void FallDamageController::OnEnable() {
    Listen(GameModels().playerGO->GetComponent<CharacterLocomotion>()->OnLand, this, &FallDamageController::Land);
}

void FallDamageController::Land(float fallHeight) {
    const Models::PlayerFallDamageModel& settings = *GameModels().playerFallDamageModel;
    GameObject& player = *GameModels().playerGO;
    if (fallHeight <= settings.MinDamageHeight() || LandedInWater(player.Position(), settings)) return;

    // With limits of 5 and 15, a fall of 10 gives 0.5, which is half of the full health and not of
    // what is left.
    const float severity =
        (fallHeight - settings.MinDamageHeight()) / (settings.MaxDamageHeight() - settings.MinDamageHeight());
    const float damage = GameModels().playerHealthModel->FullHealth() * severity;
    player.GetComponentInChildren<PlayerDamageable>()->DoDamage({damage, player.GetComponent<Target>()});
}

}  // namespace Veldra::Controllers
