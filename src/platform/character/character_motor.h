#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/scene/layers.h"

namespace Veldra {

struct Contact;

struct MotorSettings {
    static void Describe(Schema<MotorSettings>& schema);

    float radius = 0.35f;
    float height = 1.8f;
    float maxStepHeight = 0.45f;
    /// The steepest ground that can be walked up, in degrees.
    float slopeLimit = 50;
    /// The gap kept under the feet, so that a ray from them finds what they stand on.
    float colliderSpacing = 0.02f;
    float gravity = 18;
    float groundAcceleration = 45;
    float airAcceleration = 12;
    /// How fast ground beyond the slope limit carries the character down.
    float slideSpeed = 5;
    LayerMask solidLayers;
    /// Surfaces that bear the character without ever standing in its way: it wades and swims on top of them.
    LayerMask waterLayers;
    /// Ground without an underside: a character found below it is lifted out.
    LayerMask terrainLayers;
};

/// Moves an upright body through the colliders of the world.
///
/// The body is a capsule that floats a step's height above the feet and is pushed out of whatever it enters. The feet
/// are rays. Nothing lower than a step is ever touched, so there is no edge to snag on.
class CharacterMotor {
public:
    explicit CharacterMotor(const MotorSettings& settings) : settings(settings) {}

    /// Puts the feet somewhere, at rest. The drop from there to the ground counts as no fall.
    void Place(Vec3 feet);
    /// Shifts the body together with what it stands on.
    void Carry(Vec3 offset);
    void Launch(float upwardSpeed);
    /// Moves on, speeding towards a horizontal velocity. Answers the height of a fall that ended meanwhile.
    std::optional<float> Move(Vec3 wantedVelocity, float deltaTime);

    Vec3 Position() const { return position; }
    Vec3 Velocity() const { return velocity; }
    bool Grounded() const { return grounded; }

private:
    struct Ground {
        /// Where the feet rest on it.
        float height = 0;
        Vec3 normal = Axis::Up;
        bool steep = false;

        Vec3 Downhill() const { return Normalized(Flat(normal)); }
    };

    void Accelerate(Vec3 wantedVelocity, float deltaTime);
    void Advance(float deltaTime);
    void PushOutOfObstacles();
    void PushOut(const Contact& contact);
    void StopMovingAgainst(Vec3 wallNormal);
    void MeetGround();
    void RescueFromBelow();
    std::optional<Ground> FindGround() const;
    std::optional<Ground> FindSolidGround(float reach) const;
    std::optional<Ground> Probe(Vec3 feet, float above, float below, LayerMask layers) const;

    const MotorSettings& settings;
    Vec3 position;
    Vec3 velocity;
    bool grounded = false;
    Ground ground;
    Vec3 lastFooting;
    /// The top of the running jump or fall; nothing on the ground and after being placed.
    std::optional<float> peakHeight;
};

}  // namespace Veldra
