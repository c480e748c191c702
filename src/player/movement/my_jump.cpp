/*
 * Adds a look at the ground to the base jump's conditions. It matters only for a grounded
 * character with the slope check on; otherwise the base's answer stands.
 */
#include "player/movement/my_jump.h"

#include "platform/character/character_locomotion.h"
#include "platform/physics/physics.h"

namespace Veldra {

VELDRA_TYPE(MyJump);

bool MyJump::CanStartAbility() const {
    constexpr float ReachBelowFeet = 0.5f;
    if (!Jump::CanStartAbility()) return false;
    const CharacterLocomotion& character = Locomotion();
    if (!character.Grounded() || !PreventSlopeLimitJump()) return true;

    const Vec3 origin =
        character.Position() + character.Up() * (character.MaxStepHeight() - character.ColliderSpacing());
    // Starting above the feet, the ray ends 0.5 plus the collider spacing below them.
    const auto ground = Physics::Raycast(origin, -character.Up(), character.MaxStepHeight() + ReachBelowFeet,
                                         character.SolidObjectLayers(), Triggers::Ignore);
    return ground && Angle(character.Owner().Up(), ground->normal) <= character.SlopeLimit();
}

}  // namespace Veldra
