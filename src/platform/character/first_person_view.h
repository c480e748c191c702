#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Veldra {

class CharacterLocomotion;
class PlayerInput;

/// The character's eyes, on the camera's object directly under the character. It turns the character and tilts itself
/// by the look vector, and takes the jolts out of steps and landings.
class FirstPersonView : public Component {
public:
    static void Describe(Schema<FirstPersonView>& schema);

    /// Where the eyes are, from the feet.
    Vec3 LookOffset() const { return lookOffset; }
    void SetLookOffset(Vec3 offset) { lookOffset = offset; }
    /// In degrees, positive downwards.
    float Pitch() const { return pitch; }
    void SetPitch(float degrees);
    /// Turns the character and tilts the view to face a point, at once.
    void LookAt(Vec3 point);

private:
    void OnEnable() override;
    void LateUpdate() override;
    void Snap();
    void Dip(float fallHeight);
    void TrailFeet(float deltaTime);
    void PlaceEyes();

    Vec3 lookOffset{0, 1.65f, 0};
    float pitchLimit = 85;

    Ref<CharacterLocomotion> locomotion;
    Ref<PlayerInput> input;
    float pitch = 0;
    /// How far the eyes lag behind the feet, and how much of a landing's dip is still to come.
    float lag = 0, pendingDip = 0;
    float lastFeetHeight = 0;
    bool wasGrounded = false;
};

}  // namespace Veldra
