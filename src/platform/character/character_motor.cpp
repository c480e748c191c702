/*
 * Moves a body through the world with raycasts and contact tests, keeping its own position and
 * velocity. Move cuts a frame into short strides; each accelerates, advances, pushes the body out
 * of obstacles and then settles the feet. The order matters: ground is sought where the push left
 * the feet, and the next stride's acceleration and gravity depend on whether it was found.
 * `peakHeight` is set only while a fall is being measured, and `lastFooting` is where a character
 * that drops out of the world returns.
 */
#include "platform/character/character_motor.h"

#include "platform/physics/physics.h"

namespace Veldra {
namespace {

/// Well under the body's radius and the step height, so that no wall or floor is ever skipped.
constexpr float LongestStride = 0.15f;
// Time beyond this is dropped, which bounds the number of strides after a long hitch.
constexpr float LongestFrame = 0.25f;
constexpr float TerminalSpeed = 50;
// In a corner, leaving one wall can press the body into another, so a single push may not do. Any
// overlap left after the last push waits for the next stride.
constexpr int MaxPushes = 4;
/// The share of the radius at which the outer feet stand.
constexpr float FootSpread = 0.7f;
constexpr float TallestTerrain = 500;
/// A character this far under its last footing has left the world.
constexpr float BottomlessDrop = 300;

}  // namespace

void MotorSettings::Describe(Schema<MotorSettings>& schema) {
    schema.Field(VELDRA_MEMBER(MotorSettings, radius));
    schema.Field(VELDRA_MEMBER(MotorSettings, height));
    schema.Field(VELDRA_MEMBER(MotorSettings, maxStepHeight));
    schema.Field(VELDRA_MEMBER(MotorSettings, slopeLimit));
    schema.Field(VELDRA_MEMBER(MotorSettings, colliderSpacing));
    schema.Field(VELDRA_MEMBER(MotorSettings, gravity));
    schema.Field(VELDRA_MEMBER(MotorSettings, groundAcceleration));
    schema.Field(VELDRA_MEMBER(MotorSettings, airAcceleration));
    schema.Field(VELDRA_MEMBER(MotorSettings, slideSpeed));
    schema.Field(VELDRA_MEMBER(MotorSettings, solidLayers));
    schema.Field(VELDRA_MEMBER(MotorSettings, waterLayers));
    schema.Field(VELDRA_MEMBER(MotorSettings, terrainLayers));
}

// With no peak set, the drop from here to the ground is not reported as a fall.
void CharacterMotor::Place(Vec3 feet) {
    position = lastFooting = feet;
    velocity = {};
    grounded = false;
    peakHeight.reset();
}

void CharacterMotor::Carry(Vec3 offset) {
    position += offset;
    // The peak moves along, or being carried down would count as falling.
    if (peakHeight) *peakHeight += offset.y;
}

void CharacterMotor::Launch(float upwardSpeed) {
    velocity.y = upwardSpeed;
    grounded = false;
    peakHeight = position.y;
}

std::optional<float> CharacterMotor::Move(Vec3 wantedVelocity, float deltaTime) {
    deltaTime = std::min(deltaTime, LongestFrame);
    const float topSpeed = std::max(glm::length(velocity), glm::length(wantedVelocity)) + settings.gravity * deltaTime;
    // A top speed of 10 over 0.05 s could cover 0.5 m, which takes 4 strides of 0.125 m. The
    // gravity term above allows for speed gained during the frame.
    const int strides = std::max(CeilToInt(topSpeed * deltaTime / LongestStride), 1);

    std::optional<float> fallHeight;
    for (int stride = 0; stride < strides; ++stride) {
        Accelerate(wantedVelocity, deltaTime / strides);
        Advance(deltaTime / strides);
        PushOutOfObstacles();
        MeetGround();
        if (!peakHeight) continue;
        peakHeight = std::max(*peakHeight, position.y);
        if (grounded) {
            // Several landings can fall within one frame; the greatest height is the one reported.
            fallHeight = std::max(fallHeight.value_or(0), *peakHeight - position.y);
            peakHeight.reset();
        }
    }
    if (!grounded) RescueFromBelow();
    return fallHeight;
}

void CharacterMotor::Accelerate(Vec3 wantedVelocity, float deltaTime) {
    if (grounded && ground.steep) {
        const Vec3 downhill = ground.Downhill();
        // Adds just what is missing downhill: with a slide speed of 6, a wish of 2 downhill gains
        // 4, a wish of 2 uphill gains 8, and one faster than 6 gains nothing.
        wantedVelocity += downhill * std::max(settings.slideSpeed - glm::dot(wantedVelocity, downhill), 0.0f);
    }
    const float acceleration = grounded ? settings.groundAcceleration : settings.airAcceleration;
    velocity = MoveTowards(Flat(velocity), wantedVelocity, acceleration * deltaTime) + Axis::Up * velocity.y;
}

void CharacterMotor::Advance(float deltaTime) {
    const Vec3 before = velocity;
    // Grounded feet feel no gravity; MeetGround keeps them down by reaching a step's height below
    // them.
    if (!grounded) velocity.y = std::max(velocity.y - settings.gravity * deltaTime, -TerminalSpeed);
    // The mean of both speeds makes a jump equally high at every frame rate.
    position += (before + velocity) * (deltaTime / 2);
}

void CharacterMotor::PushOutOfObstacles() {
    // The body tested starts a step's height above the feet, so low steps pass beneath it. At
    // height 1.8 and step 0.4 it is 1.4 tall, centred 1.1 above the feet.
    const float bodyHeight = settings.height - settings.maxStepHeight;
    for (int push = 0; push < MaxPushes; ++push) {
        const Vec3 center = position + Axis::Up * (settings.maxStepHeight + bodyHeight / 2);
        const auto contact = Physics::DeepestContact(center, settings.radius, bodyHeight, settings.solidLayers);
        if (!contact) return;
        PushOut(*contact);
    }
}

void CharacterMotor::PushOut(const Contact& contact) {
    constexpr float Clearance = 0.001f;
    constexpr float NearlyLevel = 0.3f;
    const float sideways = glm::length(Flat(contact.normal));
    // Only an airborne body is pushed down by a sloping ceiling. On the ground that would press it
    // into the floor, so it is moved sideways instead.
    const bool hitsHead = !grounded && contact.normal.y < -NearlyLevel;
    if (hitsHead || sideways < NearlyLevel) {
        position += contact.normal * (contact.depth + Clearance);
        // Speed that already leads away from the surface is kept.
        if (velocity.y * contact.normal.y < 0) velocity.y = 0;
        return;
    }
    // Leaning walls push straight out as well, or running at one would climb it.
    const Vec3 wallNormal = Flat(contact.normal) / sideways;
    // Going sideways takes a longer way out: a depth of 0.1 with a sideways share of 0.8 needs
    // 0.125. The share is at least 0.3 here, so the division cannot blow up.
    position += wallNormal * (contact.depth / sideways + Clearance);
    StopMovingAgainst(wallNormal);
}

void CharacterMotor::StopMovingAgainst(Vec3 wallNormal) {
    // Removes only the part that runs into the wall: (3, 0, -2) against a normal of (0, 0, 1)
    // leaves (3, 0, 0). Moving away is untouched.
    velocity -= wallNormal * std::min(glm::dot(velocity, wallNormal), 0.0f);
}

void CharacterMotor::MeetGround() {
    std::optional<Ground> found = FindGround();
    // Without this, walking at a slope that is too steep would lift the feet up it bit by bit.
    if (found && found->steep && found->height > position.y) {
        // Back down the slope to the height the feet came from.
        const float runPerRise = found->normal.y / glm::length(Flat(found->normal));
        position += found->Downhill() * ((found->height - position.y) * runPerRise + settings.colliderSpacing);
        StopMovingAgainst(found->Downhill());
        // The fallback if the second search finds nothing: steep ground at the present height, so
        // the feet stay where they are and slide.
        found->height = position.y;
        found = FindGround().value_or(*found);
    }
    if (!found) {
        // Walking off an edge starts the measurement here; a body already in the air keeps its
        // peak.
        if (grounded) peakHeight = position.y;
        grounded = false;
        return;
    }
    position.y = found->height;
    // A rising body stays airborne, or the ground it has just left would cancel a launch.
    if (velocity.y > 0) return;
    velocity.y = 0;
    grounded = true;
    ground = *found;
    if (!ground.steep) lastFooting = position;
}

void CharacterMotor::RescueFromBelow() {
    const LayerMask surfaces = settings.terrainLayers.With(settings.waterLayers);
    // The ray comes from far above and stops about a step's height over the feet, so it finds only
    // a surface the character has sunk beneath. Anything lower is left to FindGround.
    if (const auto surface = Probe(position, TallestTerrain, -settings.maxStepHeight, surfaces)) {
        Place({position.x, surface->height, position.z});
    } else if (position.y < lastFooting.y - BottomlessDrop) {
        Place(lastFooting);
    }
}

std::optional<CharacterMotor::Ground> CharacterMotor::FindGround() const {
    // Walking feet follow the ground down steps and slopes; feet in the air wait until they reach it.
    const float reach = grounded ? settings.maxStepHeight : 0;
    const auto solid = FindSolidGround(reach);
    // Water is sought from the full body height down, so a submerged character rises to its
    // surface; solid ground only from a step's height. The higher of the two carries the feet.
    const auto water = Probe(position, settings.height, reach, settings.waterLayers);
    return water && (!solid || water->height > solid->height) ? water : solid;
}

std::optional<CharacterMotor::Ground> CharacterMotor::FindSolidGround(float reach) const {
    auto middle = Probe(position, settings.maxStepHeight, reach, settings.solidLayers);
    if (middle && !middle->steep) return middle;

    // The outer feet bridge cracks, hold on to ledges and tell a pebble's flank from a cliff.
    std::optional<Ground> best;
    for (const Vec3 side : {Axis::Right, -Axis::Right, Axis::Forward, -Axis::Forward}) {
        const Vec3 foot = position + side * (settings.radius * FootSpread);
        const auto outer = Probe(foot, settings.maxStepHeight, reach, settings.solidLayers);
        if (outer && !outer->steep && (!best || outer->height > best->height)) best = outer;
    }
    if (!middle) return best;
    // One level outer foot is enough to stand firmly, but the height stays that of the middle.
    middle->steep = !best;
    return middle;
}

std::optional<CharacterMotor::Ground> CharacterMotor::Probe(Vec3 feet, float above, float below,
                                                            LayerMask layers) const {
    // Feet rest `colliderSpacing` above what they stand on, so the ray needs that much extra to
    // touch the floor when `below` is 0.
    const float length = above + below + settings.colliderSpacing;
    const auto hit = Physics::Raycast(feet + Axis::Up * above, -Axis::Up, length, layers, Triggers::Ignore);
    if (!hit) return std::nullopt;
    return Ground{.height = hit->point.y + settings.colliderSpacing,
                  .normal = hit->normal,
                  .steep = Angle(hit->normal, Axis::Up) > settings.slopeLimit};
}

}  // namespace Veldra
