/*
 * Moves a fish about its box in an endless loop: level out, rest, turn to a random point, swim
 * there. Alongside, `Update` tests at intervals whether the player is near and restarts the loop
 * when a calm fish takes fright. `Init` sets the box and starts the loop, so the fish does not
 * swim until it is called.
 */
#include "world/fishing/fish.h"

#include "framework/items/random_loot_settings.h"
#include "platform/animation/animator.h"
#include "player/leveling/leveling.h"

namespace Veldra {
namespace {

constexpr float ArrivalDistance = 0.1f;

}  // namespace

VELDRA_TYPE(Fish);

void Fish::Describe(Schema<Fish>& schema) {
    schema.Link(VELDRA_MEMBER(Fish, animator)).Required();
    schema.Field(VELDRA_MEMBER(Fish, catchedObjectKey)).Required();
    schema.Field(VELDRA_MEMBER(Fish, randomLootSettings)).Required();
    schema.Field(VELDRA_MEMBER(Fish, catchExperience));
    schema.Field(VELDRA_MEMBER(Fish, normalSpeed));
    schema.Field(VELDRA_MEMBER(Fish, escapeSpeed));
    schema.Field(VELDRA_MEMBER(Fish, idleMinTime));
    schema.Field(VELDRA_MEMBER(Fish, idleMaxTime));
    schema.Field(VELDRA_MEMBER(Fish, rotationSpeed));
    schema.Field(VELDRA_MEMBER(Fish, playerEscapeDistance));
    schema.Field(VELDRA_MEMBER(Fish, updateEscapeTimeRate));
}

void Fish::Init(Vec3 zoneSize, Quat zoneRotation, Vec3 zoneCenter) {
    swimZoneSize = zoneSize;
    swimZoneRotation = zoneRotation;
    startPoint = zoneCenter;
    isEscape = false;
    Restart();
}

void Fish::FishDeath() {
    GameModels().levelingModel->AddExperience(catchExperience);
    // Raised last, because the spawner returns the fish to its pool from within this event.
    OnFishDeath.Raise();
}

void Fish::Update() {
    if (Time::Now() - lastEscapeUpdateTime <= updateEscapeTimeRate) return;
    lastEscapeUpdateTime = Time::Now();
    const bool wasCalm = !isEscape;
    isEscape = Distance(GameModels().playerGO->Position(), Position()) < playerEscapeDistance;
    // Only the turn to flight restarts the loop, to cut a rest or a slow swim short. A fish that
    // calms down finishes a swim under way at escape speed, as `SwimTo` sets the speed once.
    if (wasCalm && isEscape) Restart();
}

void Fish::Restart() {
    StopAllRoutines();
    StartRoutine(Live());
}

Routine Fish::Live() {
    for (;;) {
        // Zeroing the first angle takes out the pitch left from the last swim and keeps the
        // heading.
        co_await TurnTo(FromEuler(ToEuler(Owner().Rotation()) * Vec3(0, 1, 1)));
        co_await Seconds(isEscape ? 0 : Random().Range(idleMinTime, idleMaxTime));
        const Vec3 destination = PickDestination();
        co_await TurnTo(LookRotation(destination - Position()));
        co_await SwimTo(destination);
    }
}

Vec3 Fish::PickDestination() const {
    const Vec3 share{Random().Value(), Random().Value(), Random().Value()};
    // Shares from 0 to 1 become offsets of up to half a side either way: 0.75 on a side of 4 lies
    // 1 from the centre, before the box's rotation.
    return startPoint + swimZoneRotation * ((share - 0.5f) * swimZoneSize);
}

Routine Fish::TurnTo(Quat rotation) {
    animator->SetFloat("Speed", 0);
    // Tracked here and not read back, so that the exact comparison does not rest on how the object
    // stores its rotation.
    Quat turned = Owner().Rotation();
    co_await Until([&] {
        turned = RotateTowards(turned, rotation, rotationSpeed * Time::Delta());
        Owner().SetRotation(turned);
        return turned == rotation;
    });
}

Routine Fish::SwimTo(Vec3 destination) {
    const float speed = isEscape ? escapeSpeed : normalSpeed;
    animator->SetFloat("Speed", speed);
    while (Distance(Position(), destination) > ArrivalDistance) {
        Owner().SetPosition(MoveTowards(Position(), destination, speed * Time::Delta()));
        co_await NextFrame();
    }
}

void Fish::AddItemSources(ItemSources& sources) const { sources.Add(randomLootSettings); }

}  // namespace Veldra
