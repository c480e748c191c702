#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/character/ability.h"
#include "platform/character/character_motor.h"
#include "platform/scene/component.h"

namespace Veldra {

/// Moves its object as a walking character, and runs the character's abilities. The object's origin is at the feet.
class CharacterLocomotion : public Component {
public:
    static void Describe(Schema<CharacterLocomotion>& schema);

    /// The first ability of a class, or none.
    template <std::derived_from<Ability> T>
    T* GetAbility() const {
        for (const auto& ability : abilities) {
            if (auto* match = dynamic_cast<T*>(ability.get())) return match;
        }
        return nullptr;
    }

    /// The ability at a position of the list, if it is of that class.
    template <std::derived_from<Ability> T>
    T* GetAbility(int index) const {
        return index >= 0 && index < std::ssize(abilities) ? dynamic_cast<T*>(abilities[index].get()) : nullptr;
    }

    std::span<const std::unique_ptr<Ability>> Abilities() const { return abilities; }
    /// These answer whether anything changed, and take none for an ability.
    bool TryStartAbility(Ability* ability);
    bool TryStopAbility(Ability* ability);
    bool TrySetAbilityActive(Ability* ability, bool active);

    /// Whether the character tries to walk, or is still coming to a stop.
    bool Moving() const;
    bool Grounded() const { return motor.Grounded(); }
    Vec3 Velocity() const { return motor.Velocity(); }
    Vec3 Up() const { return Axis::Up; }
    float MaxStepHeight() const { return body.maxStepHeight; }
    float SlopeLimit() const { return body.slopeLimit; }
    /// In metres a second, with the stick at full tilt and no ability changing it.
    float WalkSpeed() const { return walkSpeed; }
    float ColliderSpacing() const { return body.colliderSpacing; }
    /// Everything the character can stand on.
    LayerMask SolidObjectLayers() const { return body.solidLayers.With(body.waterLayers); }

    /// The character's own time scale, on top of the game's: 0 freezes it.
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale; }
    float DeltaTime() const;

    /// Puts the character somewhere at once, facing along the rotation's heading. Running abilities go on.
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    void Place(Vec3 position, float newHeading);
    /// In degrees: 0 along +Z, 90 along +X.
    float Heading() const { return heading; }
    void Turn(float degrees);

    /// For abilities: where to walk, in the character's own space, at most 1 long.
    void SetWalkInput(Vec2 input) { walkInput = input; }
    CharacterMotor& Motor() { return motor; }

    /// With the height of the fall, in metres.
    Event<float> OnLand;
    Event<> OnTeleported;

private:
    void Awake() override;
    void Update() override;
    Vec3 WantedVelocity() const;

    MotorSettings body;
    float walkSpeed = 4.5f;
    std::vector<std::unique_ptr<Ability>> abilities;

    CharacterMotor motor{body};
    float heading = 0;
    float timeScale = 1;
    Vec2 walkInput;
};

}  // namespace Veldra
